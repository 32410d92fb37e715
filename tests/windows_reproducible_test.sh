#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The Windows programs, their installers and their .zip files, each built twice from clean
# checkouts of the last commit in two different places: every pair is the same bytes.
set -euo pipefail
cd "$(dirname "$0")/.."

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
trees=("$work/first" "$work/elsewhere/second")
for tree in "${trees[@]}"; do
    git clone -q . "$tree"
done

for arch in x86 x64; do
    for tree in "${trees[@]}"; do
        (cd "$tree" && cmake --preset "windows-$arch" -DBUILD_TESTING=OFF >/dev/null &&
            cmake --build --preset "windows-$arch" --target windows_packages >/dev/null)
    done
    first=${trees[0]}/build-windows-$arch
    second=${trees[1]}/build-windows-$arch
    for file in "$first"/*.exe "$first"/*.msi "$first"/*.zip; do
        name=$(basename "$file")
        cmp "$file" "$second/$name" || fail "two builds of $name differ"
        echo "PASS: $name: the same $(stat -c %s "$file") bytes ($(sha256sum "$file" | cut -c1-16)…)"
    done
done
