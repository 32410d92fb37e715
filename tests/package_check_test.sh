#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The Debian package as a distribution checks it, built twice from clean checkouts of the last
# commit in two different places: the two .deb files are the same bytes, lintian --pedantic finds
# no error and no warning (info tags would be printed), and hardening-check passes.
set -euo pipefail
cd "$(dirname "$0")/.."

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
git clone -q . "$work/first"
git clone -q . "$work/elsewhere/second"
first=$(bash "$work/first/scripts/build-package.sh")
second=$(bash "$work/elsewhere/second/scripts/build-package.sh")

if ! cmp "$first" "$second"; then
    diff <(dpkg-deb -c "$first") <(dpkg-deb -c "$second") || true
    diff <(dpkg-deb -I "$first") <(dpkg-deb -I "$second") || true
    fail "two builds of the same commit differ"
fi
echo "PASS: two clean builds give the same $(stat -c %s "$first") bytes ($(sha256sum "$first" | cut -c1-16)…)"

lintian --pedantic --info --fail-on error,warning "$first" || fail "lintian finds fault with $first"
echo "PASS: lintian --pedantic finds no error or warning"

dpkg-deb -x "$first" "$work/unpacked"
# Control flow integrity is left out: Debian 12's C library start files carry no CET marking, so
# no executable the distribution builds has it (ls and Qt's own tools report "no" as well).
# The launcher and the Qt program it starts; /usr/bin holds only a link to the launcher.
hardening-check --nocfprotection "$work/unpacked/usr/libexec/addition-calculator/"* ||
    fail "hardening-check finds a protection missing"
echo "PASS: hardening-check: PIE, stack protector, FORTIFY, full RELRO with BIND_NOW"
