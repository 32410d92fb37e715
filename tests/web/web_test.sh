#!/usr/bin/env bash
# The web page in a browser engine, in two steps that ctest runs as tests of their own:
#   web_test.sh build SOURCE_DIR BUILD_DIR [CMAKE_ARG...]
#       builds the page with emscripten and installs it as `make web` does, into BUILD_DIR/site,
#       and the tests' drivers as tests/web/package-lock.json pins them;
#   web_test.sh run ENGINE SOURCE_DIR BUILD_DIR WINDOW_PLACES
#       drives that page in ENGINE (chromium, firefox or webkit: tests/web/engines.mjs) with every
#       test file of tests/web/.
set -euo pipefail
step=$1 source_dir=$3 build_dir=$4
case $step in
build)
    source_dir=$2 build_dir=$3
    shift 3
    cmake -S "$source_dir" -B "$build_dir" --toolchain "$source_dir/cmake/emscripten.cmake" \
        -DCMAKE_BUILD_TYPE=Release "$@" >/dev/null
    cmake --build "$build_dir" -j2 --target addition-calculator-web web-page precache-tool \
        -- --no-print-directory >/dev/null
    rm -rf "$build_dir/site"
    cmake --install "$build_dir" --prefix "$build_dir/site" >/dev/null
    npm ci --prefix "$source_dir/tests/web" --no-audit --no-fund --silent
    ;;
run)
    version=$(sed -n 's/^project([^ ]* VERSION \([0-9.]*\) .*/\1/p' "$source_dir/CMakeLists.txt")
    ENGINE=$2 SITE=$build_dir/site PRECACHE=$build_dir/desktop/web/precache/precache.mjs \
        PROJECT_VERSION=$version KEY_CASES=$source_dir/tests/key_cases.txt \
        TRANSLATIONS=$source_dir/translations WINDOW_PLACES=$5 \
        node --test --test-concurrency=1 "$source_dir/tests/web/"
    ;;
esac
