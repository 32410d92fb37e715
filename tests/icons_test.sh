#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Every icon the program carries is what scripts/render-icons.sh makes of the SVG now: the hicolor
# PNGs, the web page's home-screen icon, the Windows icon and the window icon's pixels.
set -euo pipefail
cd "$(dirname "$0")/.."
rendered=$(mktemp -d)
trap 'rm -rf "$rendered"' EXIT
bash scripts/render-icons.sh "$rendered"
differ=()
while read -r file; do
    cmp -s "$rendered/$file" "$file" || differ+=("$file")
done < <(cd "$rendered" && find . -type f | sort)
if [[ ${#differ[@]} -gt 0 ]]; then
    echo "FAIL: these differ from the SVG; run scripts/render-icons.sh: ${differ[*]}" >&2
    exit 1
fi
# The hicolor folder holds nothing the script did not make.
diff -rq "$rendered/desktop/icons" desktop/icons >&2
echo "PASS: $(find "$rendered" -type f | wc -l) icons match the SVG"
