#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Renders every icon the program carries from the one SVG, desktop/<application id>.svg: the
# hicolor theme's sizes into desktop/icons/<size>x<size>/, the web page's home-screen icon beside
# them, the Windows icon (desktop/<application id>.ico) and the window icon's raw pixels
# (form/window-icon-64.rgba). Run it after editing the SVG; the icons test fails until they all
# match. With a folder argument, renders into that folder, laid out as the tree is (the test does
# so).
set -euo pipefail
cd "$(dirname "$0")/.."

app_id=$(sed -n 's/^set(APP_ID \(.*\))$/\1/p' CMakeLists.txt)
svg=desktop/$app_id.svg
root=${1:-.}
icons=$root/desktop/icons

for size in 16 22 24 32 48 64 128 256; do
    mkdir -p "$icons/${size}x$size"
    rsvg-convert -w "$size" -h "$size" "$svg" -o "$icons/${size}x$size/$app_id.png"
done
# The home-screen icon of an iPhone or iPad (the web page's apple-touch-icon): opaque, as iOS
# fills what is transparent with black, and inset, as it rounds the corners off.
rsvg-convert -w 148 -h 148 --page-width 180 --page-height 180 --left 16 --top 16 \
    -b '#f0f0f0' "$svg" -o "$icons/apple-touch-icon.png"

# The Windows icon, at the sizes Windows shows, the largest kept as PNG.
icotool -c -o "$root/desktop/$app_id.ico" "$icons"/{16x16,24x24,32x32,48x48,64x64}/"$app_id.png" \
    -r "$icons/256x256/$app_id.png"

# The window icon compiled into the program: 64 px as raw pixels, a red, green, blue and alpha
# byte each, so that setting it decodes no image at start-up (window_icon.h). The pixels are what
# follows the PAM header.
mkdir -p "$root/form"
pngtopam -alphapam "$icons/64x64/$app_id.png" | tail -c $((64 * 64 * 4)) >"$root/form/window-icon-64.rgba"
