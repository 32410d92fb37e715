#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The 64-bit Windows program under Wine, side by side with a bare Win32 window (bare_window.cpp),
# on a private Xvfb display and in a Wine prefix of its own: the .exe sizes, the DLLs each loads,
# and the time from exec to the window painted, alternating runs so that load on the machine
# weighs on both alike. The figure that counts is the ratio of the medians.
#
# Environment: WINDOWS_BUILD_DIR (default build-windows-x64, built with BUILD_BENCHMARKS=ON),
# PROBE (default build-bench/bench/startup-probe), RUNS per program (default 20), DPI of the
# Windows display (default 96).
set -euo pipefail
cd "$(dirname "$0")/../.."

windows_build=${WINDOWS_BUILD_DIR:-build-windows-x64}
probe=${PROBE:-build-bench/bench/startup-probe}
runs=${RUNS:-20}
bare=$windows_build/bench/bare-window-win32.exe
calculator=$windows_build/addition-calculator.exe
for file in "$probe" "$bare" "$calculator"; do
    [[ -x $file ]] || { echo "missing $file: make bench-windows builds it" >&2; exit 2; }
done

source bench/startup/medians.sh
source bench/windows/wine_session.sh

echo ".exe sizes (bytes):"
printf '  %-24s %8d\n' "bare window" "$(stat -c %s "$bare")" \
    "calculator" "$(stat -c %s "$calculator")"

# Every DLL a program loads, by its Windows path; any outside the system's folders (system32, and
# winsxs for the common controls with visual styles) is reported.
loaded_dlls() { # program
    local log=$work/loaddll.log
    WINEDEBUG=+loaddll timeout 10 "$wine" "$1" 2>"$log" >/dev/null &
    local pid=$!
    sleep 3
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    grep -o 'Loaded L"[^"]*"' "$log" | cut -d'"' -f2 | sed 's/\\\\/\\/g' | tr 'A-Z' 'a-z' |
        grep -v '\.exe$' | sort -u
}
echo "DLLs loaded:"
for program in "$bare" "$calculator"; do
    dlls=$(loaded_dlls "$program")
    echo "  $(basename "$program"): $(echo "$dlls" | sed 's|.*\\||' | tr '\n' ' ')"
    outside=$(echo "$dlls" | grep -v -F -e 'c:\windows\system32\' -e 'c:\windows\winsxs\' || true)
    [[ -z $outside ]] || echo "  NOT THE SYSTEM'S: $outside"
done

measure() { # name program
    "$probe" 0 "$wine" "$2" >>"$work/$1"
}
measure warmup "$bare"
measure warmup "$calculator"
for i in $(seq "$runs"); do
    printf '\rrun %d of %d' "$i" "$runs" >&2
    measure bare "$bare"
    measure calculator "$calculator"
done
echo >&2

echo "Medians of $runs alternating runs each under $("$wine" --version) on $DISPLAY ($(nproc) cores)"
printf '%-26s %10s %10s %-3s %7s\n' "" "bare" "calculator" "" "ratio"
row "exec to window mapped" map_ms ms -
row "exec to window painted" paint_ms ms 1.10
row "CPU time to painted" cpu_ms ms -
