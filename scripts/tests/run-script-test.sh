#!/usr/bin/env bash
# The run command's options and its search for a plugged-in instrument, without building anything.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

help=$("$root/run.sh" --help) || fail "--help exits with an error"
for option in "--family px420|telmoone" "--no-simulator" "--help"; do
    grep -qF -- "$option" <<<"$help" || fail "--help does not list $option"
done
if "$root/run.sh" --family geiger >/dev/null 2>&1; then
    fail "an unknown family is accepted"
fi

# A made-up sysfs: tty class entries link to their devices, as the kernel's do.
sys=$(mktemp -d)
trap 'rm -rf "$sys"' EXIT
usb=$sys/devices/usb1/1-1
mkdir -p "$usb/1-1:1.0/ttyUSB0" "$usb/1-1:1.1/ttyACM0" "$usb/1-1:1.2/ttyS4" \
         "$sys/devices/platform/serial8250/ttyUSB1" "$sys/class/tty/ttyUSB2" "$sys/class/tty/ttyACM1"
touch "$usb/idVendor"
mkdir -p "$sys/class/tty/ttyUSB0" "$sys/class/tty/ttyACM0" "$sys/class/tty/ttyS4" "$sys/class/tty/ttyUSB1"
ln -s "$usb/1-1:1.0/ttyUSB0" "$sys/class/tty/ttyUSB0/device"
ln -s "$usb/1-1:1.1/ttyACM0" "$sys/class/tty/ttyACM0/device"
ln -s "$usb/1-1:1.2/ttyS4" "$sys/class/tty/ttyS4/device"
ln -s "$sys/devices/platform/serial8250/ttyUSB1" "$sys/class/tty/ttyUSB1/device"
ln -s "$sys/devices/gone" "$sys/class/tty/ttyACM1/device"

source "$root/scripts/instrument-ports.sh"
# USB adapters are found; a non-USB device, a dangling link, a port without a device and
# other tty names are not.
found=$(instrument_ports_list "$sys/class/tty" | sort | tr '\n' ' ')
[[ $found == "/dev/ttyACM0 /dev/ttyUSB0 " ]] || fail "ports found: '$found'"
empty=$(instrument_ports_list "$sys/nothing")
[[ -z $empty ]] || fail "a missing tty folder lists '$empty'"

exit $((failures > 0))
