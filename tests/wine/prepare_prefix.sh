#!/usr/bin/env bash
# A Wine prefix and home of the tests' own, made once per test run: wineboot takes tens of seconds.
# Windows are left unmanaged, so that with no window manager Wine does not wait for one on every
# close, and Wine draws their frames; no menu entries are made on the host, and no Mono or Gecko is
# offered. Wine's own fonts (fonts-wine) go into the prefix's Fonts folder, where Debian's Wine
# looks for them: Marlett draws the frame's buttons, and MS Sans Serif is there as on Windows. The
# prefix claims Windows 10, the least the program and its installers accept; Wine's own default is
# Windows 7.
# Usage: prepare_prefix.sh FOLDER WINE64 WINESERVER
set -euo pipefail
folder=$1 wine=$2 wineserver=$3

rm -rf "$folder"
mkdir -p "$folder/home"
export HOME=$folder/home WINEPREFIX=$folder/prefix WINEDEBUG=-all LC_ALL=C.UTF-8
export WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree=d;mshtml=d"
unset DISPLAY WAYLAND_DISPLAY
"$wine" wineboot --init
"$wine" winecfg -v win10
cp /usr/share/wine/fonts/*.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
"$wine" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f
"$wineserver" --wait
