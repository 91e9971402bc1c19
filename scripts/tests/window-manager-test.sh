#!/usr/bin/env bash
# A suite of the main window on a real X display of its own, managed by a window manager that
# frames, maximises and minimises the window as a desktop's does: the offscreen platform's windows
# have no frame. Each window manager does these in its own order, so the suite runs under several.
# The suite starts once the window manager manages the screen (it has published its check window),
# and fails once the window manager has ended before that on three displays in turn.
# Arguments: the window manager (openbox, xfwm4, icewm, metacity, fluxbox), the screen's size
# (WIDTHxHEIGHT, or WIDTHxHEIGHT@SCALE for a screen scaled as QT_SCALE_FACTOR scales it, or two
# monitors as own-display.sh takes them), the test program, then its arguments.
# TELMOLAB_WINDOW_MANAGER tells the suite which window manager it runs under.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
source "$root/scripts/sanitizer-options.sh"
manager=$1
size=${2%@*}
if [[ $2 == *@* ]]; then
    export QT_SCALE_FACTOR=${2#*@}
fi
shift 2

fail() {
    echo "FAIL: $*" >&2
    exit 1
}
source "$root/scripts/tests/own-display.sh"

export XDG_RUNTIME_DIR=$scratch XDG_CONFIG_HOME=$scratch/config XDG_CACHE_HOME=$scratch/cache HOME=$scratch
chmod 700 "$scratch"

# Each with its own defaults, no user's; the compositor off, which would only slow the suite.
# openbox's minimise and restore animation is off too: it moves the frame, and the window in it,
# in steps it tells no window of, and a place read in its midst is neither the old one nor the new.
case $manager in
openbox)
    sed 's|<animateIconify>yes</animateIconify>|<animateIconify>no</animateIconify>|' /etc/xdg/openbox/rc.xml \
        >"$scratch/openbox-rc.xml"
    # A configuration written otherwise would leave the animation on without a word.
    grep -q '<animateIconify>no</animateIconify>' "$scratch/openbox-rc.xml" ||
        fail "openbox's configuration has no animateIconify to turn off"
    command=(openbox --sm-disable --config-file "$scratch/openbox-rc.xml")
    ;;
xfwm4) command=(dbus-run-session -- xfwm4 --compositor=off --sm-client-disable) ;;
icewm) command=(icewm) ;;
metacity) command=(metacity --sm-disable --no-composite) ;;
fluxbox) command=(fluxbox) ;;
*) fail "no such window manager: $manager" ;;
esac

# A window manager that manages the screen names its check window on the root window.
managing() {
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" &&
        xprop -root _NET_WORKAREA 2>/dev/null | grep -q "= "
}

# True once it manages the screen; false as soon as it ends.
managerStart() {
    "${command[@]}" >"$scratch/manager.log" 2>&1 &
    started_pids+=($!)
    until managing; do
        kill -0 "${started_pids[-1]}" 2>/dev/null || return 1
        sleep 0.05
    done
}

# Under load a display number just given up by another suite's server may be handed out while
# that server is still going: the window manager then loses its display as it starts, and the
# next try, on a new display, is the suite's. The display tried is kept till the end, or the
# next try would be handed the same number.
for try in 1 2 3; do
    displayStart "$size"
    managerStart && break
    echo "$manager ended as it started on $DISPLAY: $(cat "$scratch/manager.log")" >&2
    [ "$try" -eq 3 ] && fail "$manager did not start"
done

export TELMOLAB_WINDOW_MANAGER=$manager
program=$1
shift
status=0
"$program" -platform xcb "$@" || status=$?

# The display goes first, the window manager ending as it loses it: told to end by a signal,
# fluxbox may take it in the midst of an allocation and wait on its own lock for ever.
manager_pid=${started_pids[-1]}
display_pid=${started_pids[-2]}
kill "$display_pid" 2>/dev/null || true
wait "$display_pid" 2>/dev/null || true
wait "$manager_pid" 2>/dev/null || true
exit "$status"
