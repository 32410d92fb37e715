#!/usr/bin/env bash
# The core built for 32-bit x86 Linux (the project's own flags for that processor), run under
# qemu-i386: it passes its seed corpus checks, and its answers to the corpora are the native
# build's byte for byte.
# Usage: x86_32_test.sh SOURCE_DIR BUILD_DIR NATIVE_CORPUS_ANSWERS [CMAKE_ARG...]
set -euo pipefail
source_dir=$1 build_dir=$2 native_answers=$3
shift 3

cmake -S "$source_dir" -B "$build_dir" --toolchain "$source_dir/cmake/i686-linux-gnu.cmake" \
    -DCORE_ONLY=ON -DCMAKE_BUILD_TYPE=Release "$@" >/dev/null
cmake --build "$build_dir" -j2 -- --no-print-directory >/dev/null
readelf -h "$build_dir/fuzz/corpus_answers" | grep -q 'Machine: *Intel 80386'

corpus=$source_dir/fuzz/corpus
for subject in text_to_number number_to_text keys; do
    qemu-i386 "$build_dir/fuzz/replay_$subject" "$corpus/$subject"
done
"$native_answers" "$corpus"/* >"$build_dir/answers-native.txt"
qemu-i386 "$build_dir/fuzz/corpus_answers" "$corpus"/* >"$build_dir/answers-x86_32.txt"
diff "$build_dir/answers-native.txt" "$build_dir/answers-x86_32.txt"
echo "$(wc -l <"$build_dir/answers-native.txt") lines of answers alike"
