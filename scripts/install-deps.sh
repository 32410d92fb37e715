#!/usr/bin/env bash
# Installs the Debian packages a task needs, and only those missing. The groups add up: "run" is
# what building, installing and running the program need, its manual page included, "test" adds
# the tools of the test suite, benchmarks and fuzzers, the Windows cross-build and the web page,
# "package" adds what building and checking the Debian package need, "windows" alone is what
# cross-building the Windows programs needs, "web" alone what building the web page and testing it
# in a browser need, and "release" what every download of a release and its signing and checks
# need.
#   install-deps.sh run | test | package | windows | web | release | all     (no argument: all)
set -euo pipefail

run=(
    build-essential cmake python3 libfast-float-dev libfmt-dev
    qt6-base-dev qt6-base-dev-tools libgl-dev qt6-l10n-tools
    qt6-translations-l10n fonts-dejavu-core scdoc
)
test=(
    clang-format
    xvfb xauth xdotool xclip libx11-dev x11-utils imagemagick
    weston qt6-wayland
    at-spi2-core dbus-daemon python3-pyatspi
    orca speech-dispatcher espeak-ng dbus-x11 openbox libglib2.0-bin dconf-gsettings-backend
    firefox-esr
    desktop-file-utils appstream librsvg2-bin icoutils netpbm
    clang libclang-rt-14-dev
    libbenchmark-dev libxdamage-dev valgrind
    g++-i686-linux-gnu qemu-user mmdebstrap
    wine64 fonts-wine
)
package=(
    dpkg-dev lintian devscripts man-db
)
windows=(
    cmake g++-mingw-w64-i686-posix g++-mingw-w64-x86-64-posix wixl msitools faketime zip python3
)
# node and npm run the browser tests' drivers, installed by npm from tests/web/package-lock.json;
# Debian's npm only where no npm came with node already. The page is tested in three engines, each
# speaking the user's language as a user's does: chromium and firefox-esr with their German
# language packs, WebKitGTK's MiniBrowser (under webkit2gtk-driver) from the process's locale, so
# every locale is installed; WebKit runs full-screen under openbox on an X server of its own.
web=(
    cmake libfast-float-dev libfmt-dev emscripten nodejs chromium chromium-l10n fonts-dejavu-core
    firefox-esr firefox-esr-l10n-de webkit2gtk-driver locales-all xvfb openbox
)
command -v npm >/dev/null || web+=(npm)
# A release: the licences checked, the bill of materials checked against its schema, the signing
# tools and what the release test unpacks.
release=(
    reuse python3-jsonschema gnupg osslsigncode openssl unzip
)

case ${1:-all} in
run) packages=("${run[@]}") ;;
test) packages=("${run[@]}" "${test[@]}" "${windows[@]}" "${web[@]}") ;;
package) packages=("${run[@]}" "${package[@]}") ;;
windows) packages=("${windows[@]}") ;;
web) packages=("${web[@]}") ;;
release) packages=("${run[@]}" "${package[@]}" "${windows[@]}" "${web[@]}" "${release[@]}") ;;
all) packages=("${run[@]}" "${test[@]}" "${package[@]}" "${windows[@]}" "${web[@]}" "${release[@]}") ;;
*)
    echo "usage: $0 [run|test|package|windows|web|release|all]" >&2
    exit 2
    ;;
esac

missing=()
for package in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
    [[ $status == "install ok installed" ]] || missing+=("$package")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing: ${missing[*]}"
as_root=()
[[ $(id -u) -eq 0 ]] || as_root=(sudo)
"${as_root[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
