#!/bin/bash
# Installs the Debian packages that building, running and testing need, and
# only those that are missing. Usage: deps.sh build|test
set -eu

# The program loads Qt's Portuguese translations at run time, and its tests
# check that it does: qt6-translations-l10n comes with the build.
build_packages=(g++ cmake ninja-build pkg-config qt6-base-dev libgl-dev libxcb1-dev fonts-liberation
                fonts-liberation2 fonts-dejavu-core qt6-translations-l10n)
# Orca is the screen reader the tests listen through; it runs with no speech
# server and no sound device.
test_packages=(xvfb xauth openbox xdotool x11-utils xclip libbenchmark-dev desktop-file-utils appstream dpkg-dev file strace dbus-daemon at-spi2-core python3-pyatspi
               orca clang-format)

wanted=("${build_packages[@]}")
[ "${1:-build}" = test ] && wanted+=("${test_packages[@]}")

missing=()
for package in "${wanted[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
