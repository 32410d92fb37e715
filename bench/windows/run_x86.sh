#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The 32-bit Windows program's start-up against the bare window built beside it (run.sh), both in
# the 32-bit Wine of the tests (tests/wine/wine32_root.sh), where every 32-bit process runs under
# qemu-user: only the ratio of the two means anything. Needs root; the root file system is the one
# the tests keep in build/wine32, built there first where it is not.
# Environment: as run.sh's, WINDOWS_BUILD_DIR defaulting to build-windows-x86.
set -euo pipefail
cd "$(dirname "$0")/../.."

folder=$PWD/build/wine32
export WINDOWS_BUILD_DIR=${WINDOWS_BUILD_DIR:-build-windows-x86}
bash tests/wine/wine32_root.sh make "$folder" "$PWD"
trap 'bash tests/wine/wine32_root.sh remove "$folder"' EXIT
WINE64=$folder/bin/wine64 WINESERVER=$folder/bin/wineserver bash bench/windows/run.sh
