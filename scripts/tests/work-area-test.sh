#!/usr/bin/env bash
# The interface layer's work-area suite on a real X display of its own: 1280x800, its root window
# carrying the work area a window manager publishes (_NET_WORKAREA, which Qt's X11 platform reads)
# for a panel of 30 px on the left and one of 100 px at the top, set before the suite starts. The
# server is kept from resetting when the setting client leaves, which would clear the property.
# Arguments: the test program, then its arguments.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
source "$root/scripts/sanitizer-options.sh"
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
export XDG_RUNTIME_DIR=$runtime

xvfb-run --auto-servernum --server-args="-screen 0 1280x800x24 -nolisten tcp -noreset" bash -c '
/usr/bin/python3 - <<PYTHON
from Xlib import Xatom, display
screen = display.Display()
root = screen.screen().root
root.change_property(screen.intern_atom("_NET_WORKAREA"), Xatom.CARDINAL, 32, [30, 100, 1250, 700])
screen.sync()
PYTHON
exec "$0" -platform xcb "$@"' "$@"
