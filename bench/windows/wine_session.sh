# SPDX-License-Identifier: MIT
# Sourced by the Windows benchmarks: a private Xvfb display (bench/startup/private_display.sh) and
# a Wine prefix of their own (their own HOME and WINEPREFIX in the scratch folder) claiming
# Windows 10, the display's DPI set through LogPixels (DPI, default 96), and one persistent Wine
# server for the whole run, as a desktop session has, so that no start waits for one. All of it
# goes when the script ends. WINE64 and WINESERVER name another Wine than the host's, such as the
# 32-bit one of bench/windows/run_x86.sh.
wine=${WINE64:-$(command -v wine64 || echo /usr/lib/wine/wine64)}
wineserver=${WINESERVER:-$(command -v wineserver || echo /usr/lib/wine/wineserver)}
[[ -x $wine ]] || { echo "missing wine64: make bench-windows installs it" >&2; exit 2; }

source bench/startup/private_display.sh

export HOME=$work/home WINEPREFIX=$work/prefix WINEDEBUG=-all LC_ALL=C.UTF-8
export WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree=d;mshtml=d"
mkdir -p "$HOME" "$WINEPREFIX"
"$wineserver" --persistent
stop_wine() {
    "$wineserver" --kill 2>/dev/null || true
    cleanup
}
trap stop_wine EXIT
echo "Making a Wine prefix in $WINEPREFIX" >&2
"$wine" wineboot --init 2>/dev/null
"$wine" winecfg -v win10 2>/dev/null
"$wine" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "${DPI:-96}" /f \
    >/dev/null 2>&1
