#!/usr/bin/env bash
# The web page built with emscripten, installed as `make web` installs it, and driven in Debian's
# chromium by tests/web/page.test.mjs, with playwright-core as tests/web/package-lock.json pins it.
# Usage: web_test.sh SOURCE_DIR BUILD_DIR WINDOW_PLACES [CMAKE_ARG...]
set -euo pipefail
source_dir=$1 build_dir=$2 window_places=$3
shift 3

cmake -S "$source_dir" -B "$build_dir" --toolchain "$source_dir/cmake/emscripten.cmake" \
    -DCMAKE_BUILD_TYPE=Release "$@" >/dev/null
cmake --build "$build_dir" -j2 --target addition-calculator-web web-page precache-tool \
    -- --no-print-directory >/dev/null
site=$build_dir/site
rm -rf "$site"
cmake --install "$build_dir" --prefix "$site" >/dev/null

npm ci --prefix "$source_dir/tests/web" --no-audit --no-fund --silent
version=$(sed -n 's/^project([^ ]* VERSION \([0-9.]*\) .*/\1/p' "$source_dir/CMakeLists.txt")
SITE=$site PRECACHE=$build_dir/desktop/web/precache/precache.mjs PROJECT_VERSION=$version \
    KEY_CASES=$source_dir/tests/key_cases.txt TRANSLATIONS=$source_dir/translations \
    WINDOW_PLACES=$window_places node --test "$source_dir/tests/web/"
