# Sourced by the tests that run on an X display of their own: a scratch folder, removed at the end
# with the processes started for the test stopped, the last started first; and displayStart,
# which starts Xvfb on a free display number, exports DISPLAY and returns once it takes clients.
# The sourcing test defines fail.
scratch=$(mktemp -d)
started_pids=()
startedStop() {
    local i
    for ((i = ${#started_pids[@]} - 1; i >= 0; i--)); do
        kill "${started_pids[i]}" 2>/dev/null || true
        wait "${started_pids[i]}" 2>/dev/null || true
    done
    # A process a stopped one started (xfwm4's session bus) may still be writing there a moment.
    rm -rf "$scratch" 2>/dev/null || { sleep 0.5; rm -rf "$scratch"; } || true
}
trap startedStop EXIT

# Argument: the screen's size (WIDTHxHEIGHT). The server takes a free number and writes it once
# it listens. It does not reset as its last client goes: the probe below is its first client,
# and a client started just after it could be refused while the server resets.
displayStart() {
    rm -f "$scratch/display"
    mkfifo "$scratch/display"
    Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp -noreset 3>"$scratch/display" 2>"$scratch/server.log" &
    started_pids+=($!)
    local number
    read -r number <"$scratch/display" || fail "Xvfb did not start: $(cat "$scratch/server.log")"
    export DISPLAY=:$number
    # Under load a client may still be refused just after the number is written.
    until xprop -root >/dev/null 2>&1; do
        kill -0 "${started_pids[-1]}" 2>/dev/null || fail "Xvfb ended as it started: $(cat "$scratch/server.log")"
        sleep 0.05
    done
}
