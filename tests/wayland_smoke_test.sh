#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The calculator as a native Wayland client: under a headless compositor it maps a toplevel with
# its caption and application id, stays up, and ends with status 0 when asked to close.
# Usage: wayland_smoke_test.sh path/to/addition-calculator
set -euo pipefail

program=$1
runtime_dir=$(mktemp -d) # mode 0700, as Wayland wants its runtime directory
socket=wayland-smoke-$$
weston_pid=
program_pid=

cleanup() {
    [[ -n $program_pid ]] && kill -KILL "$program_pid" 2>/dev/null
    [[ -n $weston_pid ]] && kill "$weston_pid" 2>/dev/null && wait "$weston_pid" 2>/dev/null
    rm -rf "$runtime_dir"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    [[ -s $runtime_dir/client.log ]] && grep -v '^\[' "$runtime_dir/client.log" >&2
    exit 1
}

# Waits up to ten seconds for the command to succeed; fails early once the program is gone.
wait_for() {
    for _ in $(seq 100); do
        "$@" && return 0
        [[ -n $program_pid ]] && ! kill -0 "$program_pid" 2>/dev/null && return 1
        sleep 0.1
    done
    return 1
}

protocol_log_has() {
    grep -q -- "$1" "$runtime_dir/client.log"
}

export XDG_RUNTIME_DIR=$runtime_dir
weston --backend=headless-backend.so --socket="$socket" --idle-time=0 --no-config \
    --log="$runtime_dir/weston.log" &
weston_pid=$!
wait_for test -S "$runtime_dir/$socket" || fail "weston did not open its socket"

WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=1 \
    "$program" 2>"$runtime_dir/client.log" &
program_pid=$!

wait_for protocol_log_has 'xdg_toplevel@[0-9]*\.set_title("Addition Calculator")' ||
    fail "no toplevel titled \"Addition Calculator\""
wait_for protocol_log_has 'xdg_toplevel@[0-9]*\.set_app_id("org\.addcalc\.AdditionCalculator")' ||
    fail "the toplevel does not carry the application id"
# The compositor configured the toplevel, the client acknowledged it and drew into a buffer.
wait_for protocol_log_has 'xdg_surface@[0-9]*\.ack_configure' || fail "the toplevel was never configured"
wait_for protocol_log_has 'wl_surface@[0-9]*\.attach(wl_buffer@' || fail "the window never drew itself"

sleep 2
kill -0 "$program_pid" 2>/dev/null || fail "the program did not stay up"

kill -TERM "$program_pid"
status=0
timeout 10 tail --pid="$program_pid" -f /dev/null || fail "the program did not end after SIGTERM"
wait "$program_pid" || status=$?
program_pid=
[[ $status -eq 0 ]] || fail "the program ended with status $status"
echo "PASS: mapped under weston, stayed up, closed with status 0"
