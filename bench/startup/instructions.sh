#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Where start-up goes, without the machine's noise: the instructions each program runs from exec to
# its first paint (the end of its first QBackingStore::flush), counted by callgrind, for the bare
# Qt window and the calculator on a private Xvfb display. The profiles stay in
# BUILD_DIR/bench/callgrind/ for callgrind_annotate. The calculator is its Qt program, started
# directly: callgrind would stop at the launcher's exec, which adds too little to show here
# (bench/STARTUP.md).
set -euo pipefail
cd "$(dirname "$0")/../.."

build=${BUILD_DIR:-build}
probe=$build/bench/startup-probe
for program in "$probe" "$build/bench/bare-window-qt" "$build/addition-calculator-qt"; do
    [[ -x $program ]] || { echo "missing $program: build with -DBUILD_BENCHMARKS=ON" >&2; exit 2; }
done
command -v valgrind >/dev/null || { echo "valgrind is missing: scripts/install-deps.sh installs it" >&2; exit 2; }

source bench/startup/private_display.sh

profiles=$build/bench/callgrind
mkdir -p "$profiles"

# Callgrind writes a profile part after each flush, so part 1 of the program's process runs from
# exec to its first paint. (Qt forks once to look for a session bus; that child never paints.)
count() { # name program
    rm -f "$profiles/$1".*
    "$probe" 300 valgrind --tool=callgrind --dump-after='QBackingStore::flush*' \
        --callgrind-out-file="$profiles/$1.%p" "$2" >/dev/null 2>"$work/$1.log" ||
        { cat "$work/$1.log" >&2; exit 1; }
    grep -h '^totals:' "$profiles/$1".*.1 | awk '{ print $2 }'
}

bare=$(count bare "$build/bench/bare-window-qt")
calculator=$(count calculator "$build/addition-calculator-qt")
awk -v a="$bare" -v b="$calculator" 'BEGIN {
    printf "Instructions from exec to the first paint (callgrind)\n"
    printf "%-12s %14d\n%-12s %14d\n%-12s %14.3f\n", "bare", a, "calculator", b, "ratio", b / a
}'
echo "Profiles: $profiles/{bare,calculator}.PID.1 (callgrind_annotate --inclusive=yes FILE)"
