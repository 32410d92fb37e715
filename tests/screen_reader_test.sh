#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The real program as a screen reader meets it: on a private X server and session bus with the
# accessibility bus running, read and used over AT-SPI by each script in tests/screen_reader/, on
# a program of its own: read_and_use.py finds and uses the controls, hear_total.py listens for the
# total as keys are pressed from the keyboard, entry_renewed.py for the entry the window replaces
# after a long text.
# Usage: screen_reader_test.sh path/to/addition-calculator
set -euo pipefail

program=$1
readers=$(dirname "$0")/screen_reader

# Runs inside the private X server and session bus.
read_and_use() {
    local program=$1 reader=$2
    /usr/libexec/at-spi-bus-launcher --launch-immediately &
    bus_pid=$!
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" &
    program_pid=$!
    trap 'kill "$program_pid" "$bus_pid" 2>/dev/null || true' EXIT
    timeout 20 xdotool search --sync --onlyvisible --name '^Addition Calculator$' >/dev/null
    # The system's Python, where python3-pyatspi lives.
    /usr/bin/python3 "$reader"
}

for reader in "$readers/read_and_use.py" "$readers/hear_total.py" "$readers/entry_renewed.py"; do
    timeout 60 xvfb-run -a dbus-run-session -- \
        bash -c "set -euo pipefail; $(declare -f read_and_use); read_and_use \"\$@\"" \
        _ "$program" "$reader"
done
