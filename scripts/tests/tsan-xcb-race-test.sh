#!/usr/bin/env bash
# The ThreadSanitizer build's suppressions (cmake/tsan.supp, handed in by ctest) on a real X
# display of its own: Qt's hand-over of each event to the main thread, where a native event filter
# reads it, is left out, while two threads of the program racing on an event, or a native event
# filter racing with another thread on the program's own memory, are still reported. So are a
# function queued to the main thread racing there with another thread, its hand-over through Qt's
# queue left out, and QList's copy of memory another thread writes; while a function that
# invokeMethod runs at once and Qt Core's copies of such memory go unreported, as the file says.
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
# Runs one case that must be reported, as the race in raceWrite named.
probeReported() {
    probeRun "$1" 66 "$2 was not reported"
    grep -q 'in raceWrite' "$scratch/probe.log" || fail "a report other than $2"
}

probeRun handover 0 "Qt's hand-over of the events reported"
probeReported race "the race on the event"
probeReported filter "the race in the native event filter"
probeReported queued "the race in the queued function"
[[ $(grep -c 'WARNING: ThreadSanitizer' "$scratch/probe.log") -eq 1 ]] ||
    fail "Qt's hand-over of the queued function reported"
probeReported listed "the race on the word QList copied"
# Left out along with what the suppressions must leave out: once reported, what cmake/tsan.supp
# says of them is out of date.
probeRun direct 0 "the race in the function invokeMethod ran at once reported"
probeRun copied 0 "the race on the word Qt Core copied into a QByteArray reported"
probeRun detached 0 "the race on the word Qt Core copied as a QString over it detached reported"
