#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The web page as `make web` builds it, in Debian's Firefox under Orca (orca_test.sh), served by
# desktop/web/serve.mjs.
# Usage: orca_page_test.sh SOURCE_DIR BUILD_DIR [CMAKE_ARG...]
set -euo pipefail
source_dir=$1 build_dir=$2
shift 2

cmake -S "$source_dir" -B "$build_dir" --toolchain "$source_dir/cmake/emscripten.cmake" \
    -DCMAKE_BUILD_TYPE=Release "$@" >/dev/null
cmake --build "$build_dir" -j2 --target addition-calculator-web web-page precache-tool \
    -- --no-print-directory >/dev/null
site=$build_dir/orca-site
rm -rf "$site"
cmake --install "$build_dir" --prefix "$site" >/dev/null
bash "$source_dir/tests/orca_test.sh" orca_hears_page.py "$source_dir/desktop/web/serve.mjs" "$site"
