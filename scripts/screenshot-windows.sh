#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Takes docs/using.md's picture of the 64-bit Windows program under Wine, frame and all: Wine draws
# the frame itself, as Windows would, since the test prefix leaves windows unmanaged. 127 + 45 are
# keyed in by real clicks through the Wine tests' driver.
# Usage: scripts/screenshot-windows.sh [path/to/build-windows-x64]
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build-windows-x64}
program=$build/addition-calculator.exe
driver=$build/tests/wine/wine_driver.exe
for file in "$program" "$driver"; do
    [[ -f $file ]] || { echo "No $file: run 'make windows' first." >&2; exit 1; }
done
wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver)

work=$(mktemp -d)
trap 'WINEPREFIX=$work/prefix "$wineserver" --kill 2>/dev/null || true; rm -rf "$work"' EXIT
bash tests/wine/prepare_prefix.sh "$work" "$wine" "$wineserver" >/dev/null 2>&1

# Runs inside Xvfb: keys in 127 + 45 and takes the picture of the window with its frame.
take_screenshot() {
    local wine=$1 program=$2 driver=$3 file=$4
    "$wine" "$program" &
    local pid=$!
    printf '%s\n' window "click 1" "click 2" "click 7" "click +" "click 4" "click 5" |
        "$wine" "$driver" | grep -v '^ok' && { kill "$pid"; return 1; }
    xdotool mousemove 0 0 # no key stays lit by the pointer
    sleep 0.5
    local window
    window=$(xdotool search --onlyvisible --name '^Addition Calculator$' | head -1)
    import -window "$window" "$file"
    printf '%s\n' window "click Off" gone | "$wine" "$driver" >/dev/null
    wait "$pid"
}

mkdir -p docs/screenshots
HOME=$work/home WINEPREFIX=$work/prefix WINEDEBUG=-all LC_ALL=C.UTF-8 \
    WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree=d;mshtml=d" \
    xvfb-run -a -s "-screen 0 1024x768x24 -dpi 96" bash -c "set -euo pipefail
        $(declare -f take_screenshot)
        take_screenshot '$wine' '$program' '$driver' docs/screenshots/calculator-windows.png"
ls -l docs/screenshots/calculator-windows.png
