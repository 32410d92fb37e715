#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The Debian package as a user meets it: apt installs it with its manual page and its icons at
# every size, the program answers --version and, under de_DE, --help in German, it opens its window
# under Xvfb with the icon and the window class its launcher entry names, "Off" ends it with
# status 0, and apt removes the package again. Needs root, or sudo.
set -euo pipefail
cd "$(dirname "$0")/.."

export app_id=org.addcalc.AdditionCalculator
as_root=()
[[ $(id -u) -eq 0 ]] || as_root=(sudo)

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

remove_package() {
    DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get -o DPkg::Lock::Timeout=600 remove -y -qq addition-calculator
}

# Runs inside Xvfb: starts the installed program, looks at its window and presses "Off", whose
# middle it is given as "x y".
run_installed_program() {
    local off_x off_y
    read -r off_x off_y <<<"$1"
    /usr/bin/addition-calculator &
    program_pid=$!
    trap 'kill -KILL $program_pid 2>/dev/null || true' EXIT

    local window
    window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Addition Calculator$' | head -1) || true
    [[ -n $window ]] || fail "no window named \"Addition Calculator\" appeared"

    # WM_CLASS holds the instance name, then the class that a desktop matches to StartupWMClass.
    local wm_class expected_class
    wm_class=$(xprop -id "$window" WM_CLASS)
    expected_class=$(sed -n 's/^StartupWMClass=//p' "/usr/share/applications/$app_id.desktop")
    [[ $wm_class == *", \"$expected_class\"" ]] ||
        fail "window class $wm_class does not match StartupWMClass=$expected_class"
    xprop -id "$window" -notype 32c _NET_WM_ICON | grep -q '^_NET_WM_ICON = 64, 64,' ||
        fail "the window carries no 64 px icon"

    xdotool mousemove --window "$window" "$off_x" "$off_y" click 1
    timeout 10 tail --pid="$program_pid" -f /dev/null || fail "\"Off\" did not end the program"
    local status=0
    wait "$program_pid" || status=$?
    [[ $status -eq 0 ]] || fail "the program ended with status $status"
}

make package CMAKE_ARGS="-DPACKAGE_CONTACT='Package Check <package-check@example.org>' ${CMAKE_ARGS:-}"
package=$(ls -t build-package/addition-calculator_*.deb | head -1)
off_centre=$(build-package/window-places cmdOff)
dpkg-deb -f "$package" Depends | grep -q libqt6widgets6 ||
    fail "$package does not depend on the Qt libraries the program links"

trap 'remove_package >/dev/null 2>&1 || true' EXIT
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get -o DPkg::Lock::Timeout=600 install -y -qq "./$package"
for file in /usr/bin/addition-calculator /usr/libexec/addition-calculator/addition-calculator{,-qt} \
    "/usr/share/applications/$app_id.desktop" \
    "/usr/share/icons/hicolor/scalable/apps/$app_id.svg" "/usr/share/metainfo/$app_id.metainfo.xml" \
    /usr/share/doc/addition-calculator/{copyright,changelog.gz} \
    /usr/share/icons/hicolor/{16,22,24,32,48,64,128,256}x*/apps/$app_id.png; do
    [[ -f $file ]] || fail "the package did not install $file"
done
man -P cat addition-calculator 2>/dev/null | grep -q '^SYNOPSIS' || fail "man addition-calculator finds no page"
[[ $(env -u DISPLAY -u WAYLAND_DISPLAY addition-calculator --version) == "addition-calculator $(dpkg-deb -f "$package" Version)" ]] ||
    fail "addition-calculator --version does not give the package's version"
[[ $(LC_ALL=de_DE.UTF-8 addition-calculator --help | head -1) == "Aufruf: addition-calculator [Option]" ]] ||
    fail "the installed program does not speak German under de_DE"

# xvfb-run is a POSIX shell script that drops exported functions, so they go in as text.
xvfb-run -a -s "-screen 0 1024x768x24" \
    bash -c "set -euo pipefail; $(declare -f fail run_installed_program); run_installed_program '$off_centre'"

remove_package
[[ ! -L /usr/bin/addition-calculator && ! -e /usr/libexec/addition-calculator ]] ||
    fail "removing the package left the program behind"
echo "PASS: $package installs, runs under Xvfb, and is removed"
