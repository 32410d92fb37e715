#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Takes the pictures of the error message in Japanese and in Arabic that docs/using.md shows: the
# built program under Xvfb, letters typed into the entry and "+" clicked. The Japanese words need
# a Japanese font (Debian's fonts-ipafont-gothic, for instance); DejaVu has the Arabic ones.
# Usage: scripts/screenshot-languages.sh [path/to/addition-calculator]
set -euo pipefail
cd "$(dirname "$0")/.."

program=${1:-build/addition-calculator}
[[ -x $program ]] || { echo "No program at $program: run 'make build' first." >&2; exit 1; }
places=$(dirname "$program")/window-places
[[ -x $places ]] || { echo "No $places: run 'make build' first." >&2; exit 1; }
fc-list :lang=ja | grep -q . || { echo "No Japanese font: install fonts-ipafont-gothic." >&2; exit 1; }

# Runs inside Xvfb: types "abc", clicks "+", and takes the picture of the message box.
take_screenshot() {
    local program=$1 places=$2 locale=$3 file=$4
    LC_ALL=$locale LANGUAGE= "$program" &
    local pid=$!
    local window
    window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Addition Calculator$' | head -1)

    local x y
    read -r x y < <("$places" txtNumbers)
    xdotool mousemove --window "$window" "$x" "$y" click --repeat 3 1 type abc
    read -r x y < <("$places" cmdAdd)
    xdotool mousemove --window "$window" "$x" "$y" click 1
    xdotool mousemove 0 0
    sleep 1
    # The message box is the window of that name that came second.
    local box
    box=$(xdotool search --onlyvisible --name '^Addition Calculator$' | grep -vx "$window" | head -1)
    import -window "$box" "$file"
    kill -TERM "$pid"
    wait "$pid" || true
}

mkdir -p docs/screenshots
xvfb-run -a -s "-screen 0 1024x768x24" bash -c "set -euo pipefail; $(declare -f take_screenshot)
    take_screenshot '$program' '$places' ja_JP.UTF-8 docs/screenshots/error-ja.png
    take_screenshot '$program' '$places' ar_EG.UTF-8 docs/screenshots/error-ar.png"
ls -l docs/screenshots/error-*.png
