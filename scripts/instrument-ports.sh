# Sourced by run.sh: the serial ports where an instrument may be plugged in, as the program's port
# list sees them: USB serial adapters (ttyUSB*, ttyACM*) whose device has a USB vendor in sysfs.

# Prints /dev/NAME for each such port, one a line. The tty class folder is an argument so that
# tests can hand a made-up one.
instrument_ports_list() {
    local tty_class=${1:-/sys/class/tty}
    local entry device
    for entry in "$tty_class"/ttyUSB* "$tty_class"/ttyACM*; do
        [[ -e $entry/device ]] || continue
        device=$(readlink -f "$entry/device")
        while [[ $device == /* && $device != / ]]; do
            if [[ -e $device/idVendor ]]; then
                echo "/dev/${entry##*/}"
                break
            fi
            device=${device%/*}
        done
    done
}
