#!/usr/bin/env bash
# Installs what is missing, builds everything, and runs every test under the sanitizers.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh

jobs=$(nproc)
cmake -S . -B build/check -G Ninja -DCMAKE_BUILD_TYPE=Debug -DOV_SANITIZE=ON -DOV_TESTS=ON -DOV_BENCH=OFF
cmake --build build/check -j "$jobs"

# Benchmarks are compiled, optimised and without sanitizers, but not run here.
cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DOV_TESTS=OFF -DOV_BENCH=ON
cmake --build build/bench -j "$jobs" --target benchmarks

source scripts/sanitizer-options.sh
# Twice the cores: much of a test's time goes on waiting for a simulated instrument.
ctest --test-dir build/check --output-on-failure --timeout 300 -j "$((2 * jobs))"
