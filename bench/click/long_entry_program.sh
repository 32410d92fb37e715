#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A very long entry in the real program, on an X server of its own, as a user makes one: text of
# 1, 2 and 10 MB pasted through the clipboard into the entry with Ctrl+V. For each size, a fresh
# program, and then:
#   fresh_MB     resident memory of the fresh window
#   paste_s      from Ctrl+V until the program is idle again
#   idle_cpu_%   the CPU it takes over 3 s while nothing happens, the entry focused
#   rss_MB       resident memory then
#   key_s        from a typed "7" until the program is idle again, the quickest of three; key_cpu_s
#                the least CPU one took, which a busy machine moves far less than the clock
#   kept         whether copying the entry out gives back every character pasted, and the keys
#   CC_s         from a click on "CC" until idle, CC_cpu_s its CPU; rss_after_CC_MB 1 s after that
# "Idle" is no CPU tick of the program's for 0.5 s; the time is to its last busy tick. Keys are
# typed through XTEST into the focused entry, as a keyboard types.
# Usage: BUILD_DIR=build-bench [SIZES="1 2 10"] bash bench/click/long_entry_program.sh
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${BUILD_DIR:-build-bench}
program=$build/addition-calculator
places=$build/window-places
for tool in "$program" "$places"; do
    [[ -x $tool ]] || { echo "No $tool: build it first (make bench-click)." >&2; exit 1; }
done
# shellcheck source=bench/startup/private_display.sh
source bench/startup/private_display.sh

ticks_per_second=$(getconf CLK_TCK)

cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
cpu_seconds_since() {
    awk -v t="$(($(cpu_ticks "$1") - $2))" -v hz="$ticks_per_second" 'BEGIN { printf "%.2f", t / hz }'
}
resident_mb() { awk '/^VmRSS:/ { printf "%.0f", $2 / 1000 }' "/proc/$1/status"; }
now() { date +%s.%N; }

# Waits until the program has taken no CPU tick for 0.5 s and prints the seconds from $2 to the
# last tick it took, or "<0.01" when it took none. With a third argument, it first waits up to 10 s
# for the program to start working, as a paste waits for the clipboard's owner.
seconds_until_idle() {
    local pid=$1 since=$2 last_busy='' ticks quiet_since current
    ticks=$(cpu_ticks "$pid")
    if [[ $# -gt 2 ]]; then
        while [[ $(cpu_ticks "$pid") == "$ticks" ]] && elapsed_below "$since" 10; do sleep 0.01; done
    fi
    quiet_since=$(now)
    while elapsed_below "$quiet_since" 0.5; do
        sleep 0.01
        current=$(cpu_ticks "$pid")
        if [[ $current != "$ticks" ]]; then
            ticks=$current
            last_busy=$(now)
            quiet_since=$last_busy
        fi
    done
    if [[ -z $last_busy ]]; then
        echo "<0.01"
    else
        awk -v a="$last_busy" -v b="$since" 'BEGIN { printf "%.2f", a - b }'
    fi
}

least() { if [[ -z $1 ]] || awk -v a="$2" -v b="$1" 'BEGIN { exit !(a < b) }'; then echo "$2"; else echo "$1"; fi; }

elapsed_below() { awk -v a="$(now)" -v b="$1" -v limit="$2" 'BEGIN { exit !(a - b < limit) }'; }

# Copies the entry out through the clipboard, as a user would, and prints it.
entry_text() {
    click "$1" txtNumbers
    xdotool key ctrl+a ctrl+c
    seconds_until_idle "$2" "$(now)" >/dev/null
    xclip -o -selection clipboard
}

click() {
    local x y
    read -r x y < <("$places" "$2")
    xdotool mousemove --window "$1" "$x" "$y" click 1
}

columns='%-6s %8s %8s %10s %7s %6s %9s %5s %6s %8s %15s\n'
# shellcheck disable=SC2059
printf "$columns" size fresh_MB paste_s idle_cpu_% rss_MB key_s key_cpu_s kept CC_s CC_cpu_s \
    rss_after_CC_MB
for megabytes in ${SIZES:-1 2 10}; do
    characters=$((megabytes * 1000000))
    "$program" &
    pid=$!
    window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Addition Calculator$' | head -1)
    sleep 1.5
    fresh=$(resident_mb "$pid")

    head -c "$characters" /dev/zero | tr '\0' '7' | xclip -selection clipboard -i
    click "$window" txtNumbers
    xdotool key ctrl+a
    start=$(now)
    xdotool key ctrl+v
    paste=$(seconds_until_idle "$pid" "$start" started)

    before=$(cpu_ticks "$pid")
    sleep 3
    idle=$(awk -v t="$(($(cpu_ticks "$pid") - before))" -v hz="$ticks_per_second" \
        'BEGIN { printf "%.1f", 100 * t / hz / 3 }')
    rss=$(resident_mb "$pid")

    # The quickest of three keys, so that a moment when the machine is busy elsewhere counts less.
    key=
    key_cpu=
    for _ in 1 2 3; do
        start=$(now)
        before=$(cpu_ticks "$pid")
        xdotool key 7
        clock=$(seconds_until_idle "$pid" "$start")
        cpu=$(cpu_seconds_since "$pid" "$before")
        key=$(least "$key" "$clock")
        key_cpu=$(least "$key_cpu" "$cpu")
    done

    entry_text "$window" "$pid" >"$work/entry"
    kept=no
    [[ $(tr -d '7' <"$work/entry" | wc -c) == 0 && $(wc -c <"$work/entry") == $((characters + 3)) ]] &&
        kept=yes
    # The copy made the program the clipboard's owner, holding the whole text; another owner
    # takes that back, so the memory after "CC" is the entry's alone.
    printf 0 | xclip -selection clipboard -i

    start=$(now)
    before=$(cpu_ticks "$pid")
    click "$window" cmdCC
    cc=$(seconds_until_idle "$pid" "$start")
    cc_cpu=$(cpu_seconds_since "$pid" "$before")
    sleep 1
    after=$(resident_mb "$pid")
    [[ $(entry_text "$window" "$pid") == 0 ]] || cc="$cc (not cleared)"

    # shellcheck disable=SC2059
    printf "$columns" "$megabytes MB" "$fresh" "$paste" "$idle" "$rss" "$key" "$key_cpu" "$kept" \
        "$cc" "$cc_cpu" "$after"
    kill -TERM "$pid"
    wait "$pid" || true
done
