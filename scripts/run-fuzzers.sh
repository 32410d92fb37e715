#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each for the given number of seconds (default 60).
# New inputs go to build-fuzz/corpus/<target>/, which persists between runs; the committed seeds
# in fuzz/corpus/ are only read. Exits non-zero if any target finds a fault; the input that
# caused it is left in build-fuzz/artifacts/.
set -uo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
targets=(text_to_number number_to_text keys)

bash scripts/install-deps.sh test
cmake --preset fuzz ${CMAKE_ARGS:-} >/dev/null || exit 1
cmake --build --preset fuzz || exit 1

mkdir -p build-fuzz/artifacts
failed=()
summary=()
for target in "${targets[@]}"; do
    work=build-fuzz/corpus/$target
    log=build-fuzz/fuzz_$target.log
    mkdir -p "$work"
    echo "fuzz_$target: ${seconds} s"
    # libFuzzer writes new inputs to the first folder only.
    if build-fuzz/fuzz/fuzz_$target -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix=build-fuzz/artifacts/ \
        "$work" "fuzz/corpus/$target" >"$log" 2>&1; then
        summary+=("fuzz_$target: $(grep -o 'Done [0-9]* runs in [0-9]* second(s)' "$log")")
    else
        tail -n 40 "$log"
        failed+=("fuzz_$target")
        summary+=("fuzz_$target: FAILED, see $log")
    fi
done

printf '%s\n' "${summary[@]}"
if [[ ${#failed[@]} -gt 0 ]]; then
    echo "Faults found by: ${failed[*]}" >&2
    exit 1
fi
