#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it. Without an instrument plugged in,
# a simulated one is started beside the program and stopped when the program ends.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/instrument-ports.sh

usage() {
    cat <<'TEXT'
Usage: ./run.sh [options] [program arguments]
Builds and starts TelmoLab. When no instrument is plugged in, a simulated one is used.

Options:
  --family px420|telmoone  the family of the simulated instrument (default: px420)
  --no-simulator           never start the simulated instrument
  --help                   show this text
Other arguments are passed to the program (for example a data file to open).
TEXT
}

family=px420
simulator=yes
program_arguments=()
while (($#)); do
    case $1 in
    --help) usage; exit 0 ;;
    --no-simulator) simulator=no ;;
    --family)
        family=${2:-}
        [[ $family == px420 || $family == telmoone ]] || { usage >&2; exit 2; }
        shift ;;
    *) program_arguments+=("$1") ;;
    esac
    shift
done

simulated=no
if [[ $simulator == yes && -z $(instrument_ports_list) ]]; then
    simulated=yes
fi
declare -A model_names=([px420]=PX420 [telmoone]="TELMO ONE")
if [[ $simulated == yes ]]; then
    echo "No instrument is plugged in: TelmoLab starts with a simulated ${model_names[$family]}."
fi

./scripts/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DOV_TESTS=OFF
cmake --build build/release -j "$(nproc)" --target telmolab telmolab-sim telmolab_examples

program=build/release/app/telmolab
if [[ $simulated == no ]]; then
    exec "$program" "${program_arguments[@]}"
fi

# The simulator prints its pseudo-terminal's path on its first line, then answers until stopped.
coproc SIMULATOR { exec build/release/tools/simulator/telmolab-sim "$family" demo; }
simulator_pid=$SIMULATOR_PID
trap 'kill "$simulator_pid" 2>/dev/null; wait "$simulator_pid" 2>/dev/null || true' EXIT
read -r port <&"${SIMULATOR[0]}"
echo "The simulated ${model_names[$family]} answers on $port."
TELMOLAB_EXTRA_PORTS="$port=${model_names[$family]}" "$program" "${program_arguments[@]}"
