#!/usr/bin/env bash
# The program on a real X display, under the sanitizers' options the test suite runs with (in the
# ThreadSanitizer build ctest hands it that tool's): it starts without a settings file and without
# an instrument, shows its device selection, and ends without a report once that is closed by its
# close box. The interface tests run on the offscreen platform, which loads none of the X libraries.
# Argument: the program.
set -euo pipefail
program=$1
root=$(cd "$(dirname "$0")/../.." && pwd)
# As ./test.sh runs the suite: the suppressions hold with these options alone.
source "$root/scripts/sanitizer-options.sh"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Where it has got to: a run ctest stops at its time limit says no more than this.
step() {
    echo "$(date +%T.%N | cut -c1-12) $*" >&2
}

source "$root/scripts/tests/own-display.sh"
displayStart 1280x800
step "display $DISPLAY takes clients"

# A first start: no settings, English texts, no simulated instrument.
export HOME=$scratch/home XDG_RUNTIME_DIR=$scratch/run LANG=C.UTF-8
unset XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME LC_ALL LANGUAGE TELMOLAB_EXTRA_PORTS
mkdir -p "$HOME" && mkdir -m 700 "$XDG_RUNTIME_DIR"

"$program" -platform xcb >"$scratch/program.log" 2>&1 &
program_pid=$!
started_pids+=("$program_pid")
step "program started ($program_pid)"
# Its output as it comes, before any step it may hang at.
tail -n +1 -f --pid="$program_pid" "$scratch/program.log" | sed -u 's/^/  program: /' >&2 &
started_pids+=($!)
caption='^Please connect the device'
xdotool search --sync --all --onlyvisible --pid "$program_pid" --name "$caption" >"$scratch/window" 2>/dev/null &
search_pid=$!
started_pids+=("$search_pid")
# Whichever comes first: the device selection shown, or the program's end.
ended=
wait -n -p ended "$program_pid" "$search_pid" || true
if [[ $ended == "$program_pid" ]]; then
    program_pid=
    fail "the program ended before its device selection showed"
fi
search_pid=
window=$(head -n 1 "$scratch/window")
[[ -n $window ]] || fail "no device selection window"
step "device selection shown ($window)"

# The close box: the window manager's request, sent as a window manager would (by Debian's own
# Python, which python3-xlib serves).
/usr/bin/python3 - "$window" <<'PYTHON'
import sys
from Xlib import X, display, protocol
screen = display.Display()
window = screen.create_resource_object("window", int(sys.argv[1]))
request = protocol.event.ClientMessage(
    window=window, client_type=screen.intern_atom("WM_PROTOCOLS"),
    data=(32, [screen.intern_atom("WM_DELETE_WINDOW"), X.CurrentTime, 0, 0, 0]))
window.send_event(request)
# A round trip before it goes: a client that leaves with its request still unread may be closed
# down by a busy server without the request being carried out.
screen.sync()
PYTHON
step "close box sent"

status=0
wait "$program_pid" || status=$?
program_pid=
[[ $status -eq 0 ]] || fail "the program ended with $status"
step "program ended"
if grep -qE 'ERROR: (Address|Leak)Sanitizer|WARNING: ThreadSanitizer|runtime error:' "$scratch/program.log"; then
    fail "a sanitizer report"
fi
