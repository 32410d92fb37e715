#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Start-up time and idle memory of the calculator side by side with a bare Qt Widgets window, on a
# private Xvfb display. Runs alternate (bare, calculator, bare, calculator, ...) so that whatever
# else the machine is doing weighs on both alike; the figures that count are the ratios of the
# medians. The calculator is started as a user starts it, through its launcher; the Qt program
# started directly runs in the same rounds, to show what the launcher's exec costs.
#
# Environment: BUILD_DIR (default build), RUNS per program (default 20), IDLE_MS between the
# first paint and the memory reading (default 1500).
set -euo pipefail
cd "$(dirname "$0")/../.."

build=${BUILD_DIR:-build}
runs=${RUNS:-20}
idle_ms=${IDLE_MS:-1500}
probe=$build/bench/startup-probe
bare=$build/bench/bare-window-qt
calculator=$build/addition-calculator
direct=$build/addition-calculator-qt
for program in "$probe" "$bare" "$calculator" "$direct"; do
    [[ -x $program ]] || { echo "missing $program: build with -DBUILD_BENCHMARKS=ON" >&2; exit 2; }
done

source bench/startup/private_display.sh
source bench/startup/medians.sh

measure() { # name program
    "$probe" "$idle_ms" "$2" >>"$work/$1"
}

# One run of each first, so that both start from a warm file cache.
measure warmup "$bare"
measure warmup "$calculator"
for i in $(seq "$runs"); do
    printf '\rrun %d of %d' "$i" "$runs" >&2
    measure bare "$bare"
    measure calculator "$calculator"
    measure direct "$direct"
done
echo >&2

echo "Medians of $runs alternating runs each on $DISPLAY ($(nproc) cores, idle ${idle_ms} ms)"
printf '%-26s %10s %10s %-3s %7s\n' "" "bare" "calculator" "" "ratio"
row "exec to window mapped" map_ms ms -
row "exec to window painted" paint_ms ms 1.05
row "CPU time to painted" cpu_ms ms -
row "idle resident (VmRSS)" rss_kb kB 1.05
row "idle proportional (Pss)" pss_kb kB -
echo "The Qt program started directly, without the launcher:"
row "exec to window painted" paint_ms ms - direct
row "CPU time to painted" cpu_ms ms - direct
