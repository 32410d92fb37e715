#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A very long entry in the 64-bit Windows program under Wine, as a user makes one: N copies of "7"
# put on the clipboard and pasted over the entry with Ctrl+V, by the driver the Wine tests use
# (tests/wine/wine_driver.cpp). The same paste goes into the system's edit alone in a window
# (bare_edit.cpp), so that what the edit itself costs under Wine and what the calculator adds can be
# told apart. For each program and length, a fresh program, and then:
#   paste_s     from Ctrl+V until the entry holds every character
#   idle_cpu_%  the CPU it takes over 3 s while nothing happens, once it has settled
#   MB          its resident memory, fresh and then with the long entry
#   key_s       a "7" typed at the end until the entry holds it, the quickest of three
#   kept        whether the entry holds every character pasted and typed
#   CC_s        (calculator) a click on "CC" until the key is let go; "ok" after it when the entry
#               then shows 0 and the keys add again ("7 +" gives "Total: 7")
# A step that outlasts the driver's wait (CAP seconds for the paste, 20 s for the rest) is shown
# as ">" and the wait, and the program is ended there.
# Usage: [LENGTHS="10000 50000 100000 1000000 10000000"] [CAP=300] bash bench/windows/long_entry.sh
set -euo pipefail
cd "$(dirname "$0")/../.."

windows_build=${WINDOWS_BUILD_DIR:-build-windows-x64}
cap=${CAP:-300}
driver_program=$windows_build/tests/wine/wine_driver.exe
bare_edit=$windows_build/bench/bare-edit-win32.exe
calculator=$windows_build/addition-calculator.exe
for file in "$driver_program" "$bare_edit" "$calculator"; do
    [[ -x $file ]] || { echo "missing $file: make bench-windows-long-entry builds it" >&2; exit 2; }
done

source bench/windows/wine_session.sh

ticks_per_second=$(getconf CLK_TCK)
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
resident_mb() { awk '/^VmRSS:/ { printf "%.0f", $2 / 1000 }' "/proc/$1/status"; }
now() { date +%s.%N; }
seconds_since() { awk -v a="$(now)" -v b="$1" 'BEGIN { printf "%.2f", a - b }'; }
milliseconds_as_seconds() { awk -v ms="$1" 'BEGIN { printf "%.2f", ms / 1000 }'; }

# Until the program has taken no CPU tick for 0.5 s, or 60 s have gone.
settle() {
    local ticks quiet_since start
    start=$(now)
    ticks=$(cpu_ticks "$1")
    quiet_since=$(now)
    while awk -v a="$(now)" -v q="$quiet_since" -v s="$start" 'BEGIN { exit !(a - q < 0.5 && a - s < 60) }'; do
        sleep 0.05
        if [[ $(cpu_ticks "$1") != "$ticks" ]]; then
            ticks=$(cpu_ticks "$1")
            quiet_since=$(now)
        fi
    done
}

coproc DRIVER { "$wine" "$driver_program" 2>/dev/null; }
# One command to the driver; its answer after "ok" in $answer, or the status 1.
ask() {
    echo "$1" >&"${DRIVER[1]}"
    local line
    IFS= read -r line <&"${DRIVER[0]}"
    answer=${line#ok}
    answer=${answer# }
    [[ $line == ok* ]]
}

columns='%-11s %9s %8s %7s %10s %7s %8s %5s %9s\n'
# shellcheck disable=SC2059
printf "$columns" program length fresh_MB paste_s idle_cpu_% MB key_s kept CC_s
for length in ${LENGTHS:-10000 50000 100000 1000000 10000000}; do
    for program in "$bare_edit" "$calculator"; do
        name=bare_edit
        title="Bare Edit"
        if [[ $program == "$calculator" ]]; then
            name=calculator
            title="Addition Calculator"
        fi
        "$wine" "$program" &
        pid=$!
        ask "window $title"
        sleep 1.5
        fresh=$(resident_mb "$pid")
        paste=">$cap" idle=- rss=- key=- kept=- cc=-
        if ask "paste $length 7 $cap"; then
            paste=$(milliseconds_as_seconds "$answer")
            settle "$pid"
            before=$(cpu_ticks "$pid")
            sleep 3
            idle=$(awk -v t="$(($(cpu_ticks "$pid") - before))" -v hz="$ticks_per_second" \
                'BEGIN { printf "%.1f", 100 * t / hz / 3 }')
            rss=$(resident_mb "$pid")
            key=
            for _ in 1 2 3; do
                if ! ask "append 7"; then
                    key=">20"
                    break
                fi
                key=$(awk -v a="$(milliseconds_as_seconds "$answer")" -v b="$key" \
                    'BEGIN { print (b == "" || a < b) ? a : b }')
            done
        fi
        if [[ $key != ">20" && $paste != ">"* ]]; then
            # The driver reads nothing from a window that has not answered for 5 s, as Windows
            # calls it hung, so it waits for the edit to finish drawing first.
            settle "$pid"
            ask "count 7" && [[ $answer == "$((length + 3)) $((length + 3))" ]] && kept=yes || kept=no
            if [[ $name == calculator ]]; then
                start=$(now)
                if ask "click CC"; then
                    cc=$(seconds_since "$start")
                    ask entry && [[ $answer == 0 ]] && ask "click 7" && ask "click +" &&
                        ask total && [[ $answer == "Total: 7" ]] && cc="$cc ok" || cc="$cc (keys not adding)"
                else
                    cc=">20"
                fi
            fi
        fi
        # shellcheck disable=SC2059
        printf "$columns" "$name" "$length" "$fresh" "$paste" "$idle" "$rss" "$key" "$kept" "$cc"
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
        ask gone || true
    done
done
