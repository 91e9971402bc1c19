#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need; does nothing when all are present.
set -euo pipefail

packages=(
  g++ lld cmake ninja-build pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  zlib1g-dev libpugixml-dev libxml2-utils gettext
  qt6-base-dev libxcb1-dev qt6-svg-dev qt6-translations-l10n libqcustomplot-dev fonts-dejavu-core
  libfreexl-dev python3-xlrd python3-olefile libspreadsheet-parseexcel-perl
  libcurl4-openssl-dev python3 openssl desktop-file-utils
  xvfb openbox xfwm4 icewm metacity fluxbox dbus x11-utils xdotool python3-xlib
  xserver-xorg-core xserver-xorg-video-dummy x11-xserver-utils
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
"${sudo_cmd[@]}" apt-get update
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
