#!/usr/bin/env bash
# The ThreadSanitizer build's suppressions (cmake/tsan.supp, handed in by ctest) on a real X
# display of its own: Qt's hand-over of each event to the main thread, where a native event filter
# reads it, is left out, while two threads of the program racing on an event, or a native event
# filter racing with another thread on the program's own memory, are still reported.
# Argument: the probe program (tools/tsan-probe).
set -euo pipefail
probe=$1
scratch=$(mktemp -d)
server_pid=
stop() {
    [[ -n $server_pid ]] && { kill "$server_pid" 2>/dev/null || true; wait "$server_pid" 2>/dev/null || true; }
    rm -rf "$scratch"
}
trap stop EXIT
fail() {
    echo "FAIL: $*" >&2
    sed 's/^/  probe: /' "$scratch/probe.log" >&2 2>/dev/null || true
    exit 1
}

mkfifo "$scratch/display"
Xvfb -displayfd 3 -screen 0 640x480x24 -nolisten tcp 3>"$scratch/display" 2>"$scratch/server.log" &
server_pid=$!
read -r number <"$scratch/display" || fail "Xvfb did not start: $(cat "$scratch/server.log")"
export DISPLAY=:$number XDG_RUNTIME_DIR=$scratch QT_QPA_PLATFORM=xcb
chmod 700 "$scratch"

# Runs one case of the probe and fails unless it ends with the status given.
probeRun() {
    local status=0
    "$probe" "$1" >"$scratch/probe.log" 2>&1 || status=$?
    [[ $status -eq $2 ]] || fail "$3 (exit $status)"
}

probeRun handover 0 "Qt's hand-over of the events reported"
probeRun race 66 "the race on the event was not reported"
grep -q 'in raceWrite' "$scratch/probe.log" || fail "a report other than the race on the event"
probeRun filter 66 "the race in the native event filter was not reported"
grep -q 'in raceWrite' "$scratch/probe.log" || fail "a report other than the race in the filter"
