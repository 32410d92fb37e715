# SPDX-License-Identifier: MIT
# Sourced by the start-up scripts: each run appends "field=value" lines to a file in $work named
# after its series, and these print the medians side by side.

median() { # field series
    grep -o "$1=[0-9.]*" "$work/$2" | cut -d= -f2 | sort -g |
        awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

row() { # label field unit target(or -) [series against bare, default calculator]
    local a b
    a=$(median "$2" bare)
    b=$(median "$2" "${5:-calculator}")
    awk -v label="$1" -v a="$a" -v b="$b" -v unit="$3" -v target="$4" 'BEGIN {
        ratio = b / a
        verdict = (target == "-") ? "" : (ratio <= target ? "met (<= " target ")" : "MISSED (> " target ")")
        printf "%-26s %10.1f %10.1f %-3s %7.3f  %s\n", label, a, b, unit, ratio, verdict
    }'
}
