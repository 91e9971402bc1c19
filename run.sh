#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DOV_TESTS=OFF
cmake --build build/release -j "$(nproc)" --target telmolab
exec build/release/app/telmolab "$@"
