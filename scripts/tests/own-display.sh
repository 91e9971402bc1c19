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

# Argument: the screen's size (WIDTHxHEIGHT), or two monitors, the first the primary one:
# WIDTHxHEIGHT+WIDTHxHEIGHT puts the second to the first's right, their tops aligned, and a layout
# after a comma puts it otherwise: bottom (to the right, their bottoms aligned), left (to the left,
# their tops aligned) or below (under it, their left edges aligned). The server takes a free number
# and writes it once it listens. It does not reset as its last client goes: the probe below is its
# first client, and a client started just after it could be refused while the server resets.
displayStart() {
    rm -f "$scratch/display"
    mkfifo "$scratch/display"
    local first second layout=right
    if [[ $1 == *+* ]]; then
        first=${1%+*}
        second=${1#*+}
        [[ $second == *,* ]] && layout=${second#*,}
        second=${second%,*}
        case $layout in right | bottom | left | below) ;; *) fail "no such layout of two monitors: $layout" ;; esac
        monitorsServerStart "$first" "$second" "$layout"
    else
        Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp -noreset 3>"$scratch/display" 2>"$scratch/server.log" &
    fi
    started_pids+=($!)
    local number
    read -r number <"$scratch/display" || fail "the X server did not start: $(cat "$scratch/server.log")"
    export DISPLAY=:$number
    # Under load a client may still be refused just after the number is written.
    until xprop -root >/dev/null 2>&1; do
        kill -0 "${started_pids[-1]}" 2>/dev/null || fail "the X server ended as it started: $(cat "$scratch/server.log")"
        sleep 0.05
    done
    if [[ $1 == *+* ]]; then
        monitorsSet "$first" "$second" "$layout"
    fi
}

# Xvfb has one monitor and takes no other: two come from Xorg's dummy driver, whose outputs
# xrandr sets once the server listens. Arguments: the two monitors' sizes and their layout.
# The driver may start with a screen smaller than its virtual size and tell xrandr it has that
# size, which xrandr then does not set: the virtual size is a pixel larger than the one set.
monitorsServerStart() {
    cat >"$scratch/xorg.conf" <<CONF
Section "ServerFlags"
    Option "AutoAddDevices" "false"
    Option "DontVTSwitch" "true"
EndSection
Section "Device"
    Identifier "dummy"
    Driver "dummy"
    VideoRam 256000
EndSection
Section "Monitor"
    Identifier "dummy"
    HorizSync 5.0-1000.0
    VertRefresh 5.0-200.0
EndSection
Section "Screen"
    Identifier "dummy"
    Device "dummy"
    Monitor "dummy"
    DefaultDepth 24
    SubSection "Display"
        Depth 24
        Virtual $(($(monitorsWidth "$@") + 1)) $(($(monitorsHeight "$@") + 1))
    EndSubSection
EndSection
CONF
    Xorg -displayfd 3 -config "$scratch/xorg.conf" -logfile "$scratch/server.log" -nolisten tcp -noreset \
        -novtswitch -sharevts 3>"$scratch/display" 2>/dev/null &
}

larger() {
    echo $(($1 > $2 ? $1 : $2))
}

# Arguments, here and below: the two monitors' sizes and their layout.
monitorsWidth() {
    if [ "$3" = below ]; then
        larger "${1%x*}" "${2%x*}"
    else
        echo $((${1%x*} + ${2%x*}))
    fi
}

monitorsHeight() {
    if [ "$3" = below ]; then
        echo $((${1#*x} + ${2#*x}))
    else
        larger "${1#*x}" "${2#*x}"
    fi
}

# A mode of the given size for the dummy outputs, which show nothing: any timing does. Named anew,
# as the driver has modes of its own named by their sizes.
modeAdd() {
    local width=${1%x*} height=${1#*x}
    xrandr --newmode "monitor$1" $(((width + 32) * (height + 8) * 60 / 1000000 + 1)) \
        "$width" $((width + 8)) $((width + 16)) $((width + 32)) \
        "$height" $((height + 2)) $((height + 4)) $((height + 8))
}

monitorsSet() {
    local first_at=0x0 second_at
    case $3 in
    right) second_at=${1%x*}x0 ;;
    bottom) second_at=${1%x*}x$((${1#*x} - ${2#*x})) ;;
    left) first_at=${2%x*}x0 second_at=0x0 ;;
    below) second_at=0x${1#*x} ;;
    esac
    modeAdd "$1"
    [ "$2" = "$1" ] || modeAdd "$2"
    xrandr --addmode DUMMY0 "monitor$1"
    xrandr --addmode DUMMY1 "monitor$2"
    xrandr --fb "$(monitorsWidth "$@")x$(monitorsHeight "$@")" \
        --output DUMMY0 --mode "monitor$1" --pos "$first_at" --primary --output DUMMY1 --mode "monitor$2" --pos "$second_at" ||
        fail "the monitors were not set: $(xrandr 2>&1)"
}
