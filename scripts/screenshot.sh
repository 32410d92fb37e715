#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Takes the pictures of the window that the README and the metainfo show: the built program under
# Xvfb at 100 % and at 200 % (QT_SCALE_FACTOR=2), with a total and an entry keyed in by mouse.
# Usage: scripts/screenshot.sh [path/to/addition-calculator]
set -euo pipefail
cd "$(dirname "$0")/.."

program=${1:-build/addition-calculator}
[[ -x $program ]] || { echo "No program at $program: run 'make build' first." >&2; exit 1; }

# Runs inside Xvfb: keys in 127 + 45 and takes the window's picture at the given scale.
take_screenshot() {
    local program=$1 scale=$2 file=$3
    QT_SCALE_FACTOR=$scale "$program" &
    local pid=$!
    local window
    window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Addition Calculator$' | head -1)

    # Left, top, width and height of each key in twips; 15 twips make a pixel at 100 %.
    local -A keys=([1]="720 2730 615 495" [2]="1320 2730 615 495" [7]="720 1740 615 495"
        [4]="720 2235 615 495" [5]="1320 2235 615 495" [+]="1320 3225 1215 495")
    local key left top width height
    for key in 1 2 7 + 4 5; do
        read -r left top width height <<<"${keys[$key]}"
        xdotool mousemove --window "$window" $(((2 * left + width) * scale / 30)) \
            $(((2 * top + height) * scale / 30)) click 1
    done
    xdotool mousemove 0 0 # no key stays lit by the pointer
    sleep 0.5
    import -window "$window" "$file"
    kill -TERM "$pid"
    wait "$pid"
}

mkdir -p docs/screenshots
xvfb-run -a -s "-screen 0 1024x768x24" bash -c "set -euo pipefail; $(declare -f take_screenshot)
    take_screenshot '$program' 1 docs/screenshots/calculator-100.png
    take_screenshot '$program' 2 docs/screenshots/calculator-200.png"
ls -l docs/screenshots
