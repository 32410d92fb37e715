#!/usr/bin/env bash
# The core built for another target (the project's own flags for it) and run there: it passes its
# seed corpus checks, and its answers to the corpora are the native build's byte for byte.
# Usage: cross_core_test.sh SOURCE_DIR BUILD_DIR NATIVE_CORPUS_ANSWERS TOOLCHAIN RUNNER [CMAKE_ARG...]
# RUNNER runs a program built for the target: qemu-i386 for 32-bit x86 Linux, node for
# WebAssembly (whose programs end in .js).
set -euo pipefail
source_dir=$1 build_dir=$2 native_answers=$3 toolchain=$4 runner=$5
shift 5

cmake -S "$source_dir" -B "$build_dir" --toolchain "$source_dir/cmake/$toolchain" \
    -DCMAKE_BUILD_TYPE=Release "$@" >/dev/null
cmake --build "$build_dir" -j2 -- --no-print-directory >/dev/null
suffix=
[[ $runner == node ]] && suffix=.js

corpus=$source_dir/fuzz/corpus
for subject in text_to_number number_to_text keys; do
    "$runner" "$build_dir/fuzz/replay_$subject$suffix" "$corpus/$subject"
done
"$native_answers" "$corpus"/* >"$build_dir/answers-native.txt"
"$runner" "$build_dir/fuzz/corpus_answers$suffix" "$corpus"/* >"$build_dir/answers-target.txt"
diff "$build_dir/answers-native.txt" "$build_dir/answers-target.txt"
echo "$(wc -l <"$build_dir/answers-native.txt") lines of answers alike"
