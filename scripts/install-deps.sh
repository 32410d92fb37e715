#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need, and only those missing.
set -euo pipefail

packages=(
    build-essential cmake clang-format
    qt6-base-dev qt6-base-dev-tools libgl-dev
    fonts-dejavu-core
    xvfb xauth xdotool xclip libx11-dev
    weston qt6-wayland
    desktop-file-utils appstream dpkg-dev
    x11-utils imagemagick
    clang libclang-rt-14-dev
    libbenchmark-dev libxdamage-dev valgrind
)

missing=()
for package in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
    [[ $status == "install ok installed" ]] || missing+=("$package")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing: ${missing[*]}"
as_root=()
[[ $(id -u) -eq 0 ]] || as_root=(sudo)
"${as_root[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
