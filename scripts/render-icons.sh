#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Renders the one icon, desktop/org.addcalc.AdditionCalculator.svg, at the hicolor theme's usual
# sizes into desktop/icons/<size>x<size>/, and the web page's home-screen icon beside them. Run it
# after editing the SVG; the icons test fails until the PNGs match. With a directory argument,
# renders there instead (the test does so).
set -euo pipefail
cd "$(dirname "$0")/.."

app_id=org.addcalc.AdditionCalculator
out=${1:-desktop/icons}
for size in 16 22 24 32 48 64 128 256; do
    mkdir -p "$out/${size}x$size"
    rsvg-convert -w "$size" -h "$size" "desktop/$app_id.svg" -o "$out/${size}x$size/$app_id.png"
done
# The home-screen icon of an iPhone or iPad (the web page's apple-touch-icon): opaque, as iOS
# fills what is transparent with black, and inset, as it rounds the corners off.
rsvg-convert -w 148 -h 148 --page-width 180 --page-height 180 --left 16 --top 16 \
    -b '#f0f0f0' "desktop/$app_id.svg" -o "$out/apple-touch-icon.png"
