#!/usr/bin/env bash
# Runs the whole suite on a busy machine: ctest at twice the core count beside as many busy
# processes, several runs in a row, in the sanitizer build that ./test.sh makes and in a plain
# optimised build. A test that waits for a time tuned to a quiet machine fails here first.
# Not run by CI: it takes the machine for a long while.
#
# Usage: scripts/suite-under-load.sh [runs]   (default 3; ./test.sh must have run once)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/sanitizer-options.sh

runs=${1:-3}
cores=$(nproc)
jobs=$((2 * cores))
logs=build/load-logs

if [[ ! -f build/check/CTestTestfile.cmake ]]; then
    echo "Run ./test.sh once first: it configures the sanitizer build." >&2
    exit 2
fi
cmake --build build/check -j "$cores"
cmake -S . -B build/plain -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DOV_TESTS=ON -DOV_BENCH=OFF
cmake --build build/plain -j "$cores"

busy_pids=()
busy_stop() {
    ((${#busy_pids[@]})) && kill "${busy_pids[@]}" 2>/dev/null
    busy_pids=()
}
trap busy_stop EXIT
for _ in $(seq "$cores"); do
    (while :; do :; done) &
    busy_pids+=($!)
done

mkdir -p "$logs"
failed=0
for build in check plain; do
    for run in $(seq "$runs"); do
        log=$logs/$build-$run.log
        started=$SECONDS
        if ctest --test-dir "build/$build" --output-on-failure --timeout 300 -j "$jobs" >"$log" 2>&1; then
            echo "$build run $run: passed in $((SECONDS - started)) s ($(grep -m1 'tests passed' "$log"))"
        else
            failed=1
            echo "$build run $run: FAILED in $((SECONDS - started)) s, log $log"
            sed -n '/The following tests FAILED/,$p' "$log"
        fi
    done
done
exit "$failed"
