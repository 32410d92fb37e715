#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Takes the pictures of the window that the README, docs/using.md and the metainfo show: the built
# program under Xvfb at 100 % and at 200 % (QT_SCALE_FACTOR=2), with a total and an entry keyed in
# by mouse.
# Usage: scripts/screenshot.sh [path/to/addition-calculator]
set -euo pipefail
cd "$(dirname "$0")/.."

program=${1:-build/addition-calculator}
[[ -x $program ]] || { echo "No program at $program: run 'make build' first." >&2; exit 1; }
# Built beside the program: where each key stands, from the design.
places=$(dirname "$program")/window-places
[[ -x $places ]] || { echo "No $places: run 'make build' first." >&2; exit 1; }

# Runs inside Xvfb: keys in 127 + 45 and takes the window's picture at the given scale.
take_screenshot() {
    local program=$1 places=$2 scale=$3 file=$4
    QT_SCALE_FACTOR=$scale "$program" &
    local pid=$!
    local window
    window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Addition Calculator$' | head -1)

    local key x y
    for key in cmd1 cmd2 cmd7 cmdAdd cmd4 cmd5; do
        read -r x y < <("$places" "$key" "$scale")
        xdotool mousemove --window "$window" "$x" "$y" click 1
    done
    xdotool mousemove 0 0 # no key stays lit by the pointer
    sleep 0.5
    import -window "$window" "$file"
    kill -TERM "$pid"
    wait "$pid"
}

mkdir -p docs/screenshots
xvfb-run -a -s "-screen 0 1024x768x24" bash -c "set -euo pipefail; $(declare -f take_screenshot)
    take_screenshot '$program' '$places' 1 docs/screenshots/calculator-100.png
    take_screenshot '$program' '$places' 2 docs/screenshots/calculator-200.png"
ls -l docs/screenshots
