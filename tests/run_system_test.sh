#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs a system test if what it needs is there (cmake/system_test.cmake).
# Usage: run_system_test.sh NEED... -- COMMAND [ARG...]
# A NEED is a program on the PATH, a file by its full path, or "root" for running as root.
set -euo pipefail

missing=()
while [[ $1 != -- ]]; do
    if [[ $1 == root ]]; then
        [[ $(id -u) -eq 0 ]] || missing+=("root")
    elif [[ $1 == */* ]]; then
        [[ -e $1 ]] || missing+=("$1")
    else
        command -v "$1" >/dev/null || missing+=("$1")
    fi
    shift
done
shift

if [[ ${#missing[@]} -gt 0 ]]; then
    if [[ ${CI:-} == true ]]; then
        echo "FAIL: missing ${missing[*]}, and under CI every test must run" >&2
        exit 1
    fi
    echo "Not run: missing what it needs: ${missing[*]}" \
        "(scripts/install-deps.sh test installs the tools, make windows builds the Windows programs)"
    exit 0
fi
exec "$@"
