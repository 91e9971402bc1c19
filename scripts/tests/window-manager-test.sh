#!/usr/bin/env bash
# A suite of the main window on a real X display of its own, managed by a window manager that
# frames, maximises and minimises the window as a desktop's does (openbox): the offscreen
# platform's windows have no frame. The suite starts once the window manager manages the screen.
# Arguments: the screen's size (WIDTHxHEIGHT), the test program, then its arguments.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
source "$root/scripts/sanitizer-options.sh"
size=$1
shift

fail() {
    echo "FAIL: $*" >&2
    exit 1
}
source "$root/scripts/tests/own-display.sh"

mkfifo "$scratch/managing"
displayStart "$size"
export XDG_RUNTIME_DIR=$scratch XDG_CONFIG_HOME=$scratch/config XDG_CACHE_HOME=$scratch/cache
chmod 700 "$scratch"

# Openbox runs its start-up command once it manages the screen; its own defaults, no user's.
openbox --sm-disable --startup "sh -c 'echo >$scratch/managing'" 2>"$scratch/manager.log" &
started_pids+=($!)
read -r <"$scratch/managing" || fail "openbox did not start: $(cat "$scratch/manager.log")"

program=$1
shift
"$program" -platform xcb "$@"
