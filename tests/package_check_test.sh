#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The Debian package as packagers build it and a distribution checks it. Two clean copies of the
# last commit, one in a plain folder and one in a path with spaces under umask 077, build the same
# bytes; lintian --pedantic finds no error and no warning (info tags would be printed), and
# hardening-check passes. A release tarball made by git archive, without git history, builds too,
# dated by its changelog, and `make program` there builds everything `cmake --install` installs.
# The maintainer is a test contact unless CMAKE_ARGS names one.
set -euo pipefail
cd "$(dirname "$0")/.."
export CMAKE_ARGS="-DPACKAGE_CONTACT='Package Check <package-check@example.org>' ${CMAKE_ARGS:-}"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

in_git_tree=false
[[ $(git rev-parse --show-toplevel 2>/dev/null) == "$(pwd -P)" ]] && in_git_tree=true

# A clean copy of the last commit, or in a tree without history (a release tarball) of the tree
# as it is, its build folders left out.
clean_copy() {
    if $in_git_tree; then
        git clone -q . "$1"
    else
        mkdir -p "$1"
        tar -c --exclude=./build --exclude='./build-*' . | tar -x -C "$1"
    fi
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
clean_copy "$work/first"
clean_copy "$work/a path with spaces/second"
first=$(bash "$work/first/scripts/build-package.sh")
second=$(umask 077 && bash "$work/a path with spaces/second/scripts/build-package.sh")

if ! cmp "$first" "$second"; then
    diff <(dpkg-deb -c "$first") <(dpkg-deb -c "$second") || true
    diff <(dpkg-deb -I "$first") <(dpkg-deb -I "$second") || true
    fail "two builds of the same sources differ"
fi
echo "PASS: two clean builds, the second under umask 077 in a path with spaces, give the same" \
    "$(stat -c %s "$first") bytes ($(sha256sum "$first" | cut -c1-16)…)"

lintian --pedantic --info --fail-on error,warning "$first" || fail "lintian finds fault with $first"
echo "PASS: lintian --pedantic finds no error or warning"

dpkg-deb -x "$first" "$work/unpacked"
# Control flow integrity is left out: Debian 12's C library start files carry no CET marking, so
# no executable the distribution builds has it (ls and Qt's own tools report "no" as well).
# The launcher and the Qt program it starts; /usr/bin holds only a link to the launcher.
hardening-check --nocfprotection "$work/unpacked/usr/libexec/addition-calculator/"* ||
    fail "hardening-check finds a protection missing"
echo "PASS: hardening-check: PIE, stack protector, FORTIFY, full RELRO with BIND_NOW"

$in_git_tree || exit 0
release="$work/release tarball/addition-calculator"
mkdir -p "$release"
git archive HEAD | (umask 077 && tar -x -C "$release")
from_release=$(umask 077 && bash "$release/scripts/build-package.sh" 2>"$work/release.log") ||
    fail "the release tarball does not build: $(cat "$work/release.log")"
changelog_date=$(sed -n 's/^ -- .*  //p' "$release/desktop/debian/changelog.in" | head -1)
grep -q "dates are the newest changelog entry's, $changelog_date" "$work/release.log" ||
    fail "the release tarball's build does not say where its date comes from"
expected_time=$(TZ=UTC date -d "$changelog_date" '+%F %T')
packed_times=$(dpkg-deb --fsys-tarfile "$from_release" | TZ=UTC tar -tv --full-time |
    awk '{print $4 " " $5}' | sort | tail -1)
[[ $packed_times == "$expected_time" ]] ||
    fail "the release tarball's package is dated $packed_times, not $expected_time"
echo "PASS: a release tarball without git history builds, dated by its changelog ($expected_time)"

make -C "$release" program >"$work/program.log" 2>&1 || fail "make program: $(tail "$work/program.log")"
cmake --install "$release/build" --prefix "$work/installed" >/dev/null ||
    fail "cmake --install after make program installs only part of the program"
[[ -f $work/installed/share/man/man1/addition-calculator.1 ]] ||
    fail "cmake --install after make program leaves out the manual page"
echo "PASS: cmake --install after make program installs the program and its manual page"
