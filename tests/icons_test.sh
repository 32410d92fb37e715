#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The hicolor PNGs beside the SVG are what scripts/render-icons.sh makes of it now, at every size.
set -euo pipefail
cd "$(dirname "$0")/.."
rendered=$(mktemp -d)
trap 'rm -rf "$rendered"' EXIT
bash scripts/render-icons.sh "$rendered"
diff -r "$rendered" desktop/icons || {
    echo "FAIL: the PNG icons differ from the SVG; run scripts/render-icons.sh" >&2
    exit 1
}
echo "PASS: $(find "$rendered" -name '*.png' | wc -l) icons match the SVG"
