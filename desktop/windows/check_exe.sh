#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Checks a Windows program as a file, on the machine that built it, without running it:
#   imports    it loads no DLL beyond those every Windows has, so the .exe runs on its own
#   machine    32-bit x86 (PE32, i386) or 64-bit x86 (PE32+, x86-64), a GUI program
#   resources  its version record, its manifest and its icon are inside it
#   hardening  what a hardening check looks for on Linux, in Windows' terms: ASLR (with
#              high-entropy addresses on x64), NX, no section both writable and executable, stack
#              protector and FORTIFY; and, for Windows, OS and subsystem 10.0, Terminal Services
#              awareness, no SEH handlers on x86, and no link time
# Usage: check_exe.sh imports|machine|resources|hardening OBJDUMP WINDRES EXE i386|x86-64
set -euo pipefail
check=$1 objdump=$2 windres=$3 exe=$4 machine=$5

fail() {
    echo "FAIL: $exe: $*" >&2
    exit 1
}

# Each with the reason it is needed; any other import fails the check.
allowed_imports=(
    kernel32.dll # processes, memory, locale
    user32.dll   # windows, messages, the message box
    gdi32.dll    # fonts and text measurement
    comctl32.dll # the common controls that draw the standard classes in the visual style
    advapi32.dll # the random canary of the stack protector (libssp), and the registry
    msvcrt.dll   # the C runtime mingw-w64 builds on, part of every Windows since 2000
)

expect() {
    local text=$1 pattern=$2 what=$3
    grep -qE -- "$pattern" <<<"$text" || fail "$what (no match for $pattern)"
}

case $check in
imports)
    mapfile -t imports < <("$objdump" -p "$exe" | sed -n 's/^[[:space:]]*DLL Name: //p')
    [[ ${#imports[@]} -gt 0 ]] || fail "no import table found"
    for dll in "${imports[@]}"; do
        lower=${dll,,}
        [[ " ${allowed_imports[*]} " == *" $lower "* ]] || fail "imports $dll, which Windows does not ship"
    done
    echo "imports: ${imports[*]}"
    ;;
machine)
    headers=$("$objdump" -f -p "$exe")
    if [[ $machine == i386 ]]; then
        expect "$headers" 'file format pei-i386$' "not a PE32 i386 file"
        expect "$headers" '^Magic[[:space:]]+010b' "no PE32 optional header"
    else
        expect "$headers" 'file format pei-x86-64$' "not a PE32+ x86-64 file"
        expect "$headers" '^Magic[[:space:]]+020b' "no PE32+ optional header"
    fi
    expect "$headers" '^Subsystem[[:space:]]+00000002' "not a Windows GUI program"
    ;;
resources)
    resources=$("$windres" --input-format=coff -i "$exe" -O rc)
    expect "$resources" '^ FILEVERSION 1, 0, 0, 0$' "file version is not 1.0.0.0"
    expect "$resources" '^ PRODUCTVERSION 1, 0, 0, 0$' "product version is not 1.0.0.0"
    expect "$resources" 'BLOCK "040904B0"' "no U.S. English Unicode string table"
    expect "$resources" 'VALUE "Translation", 0x409, 1200' "translation is not U.S. English, Unicode"
    expect "$resources" 'VALUE "FileVersion", "1\.00"' "file version text is not 1.00"
    expect "$resources" 'VALUE "ProductVersion", "1\.00"' "product version text is not 1.00"
    expect "$resources" 'VALUE "ProductName", "Addition Calculator"' "no product name"
    expect "$resources" '^1 24 /\* RT_MANIFEST \*/' "no application manifest"
    expect "$resources" 'Microsoft\.Windows\.Common-Controls"" version=""6\.0\.0\.0' "manifest lacks the common controls 6"
    expect "$resources" '>PerMonitorV2' "manifest lacks per-monitor DPI awareness v2"
    expect "$resources" '>true/pm<' "manifest lacks the older per-monitor DPI awareness"
    expect "$resources" 'Has 6 elements' "the icon does not hold its six sizes"
    ;;
hardening)
    headers=$("$objdump" -p "$exe")
    flags=$(sed -n '/^DllCharacteristics/,/^SizeOfStackReserve/p' <<<"$headers")
    wanted=(DYNAMIC_BASE NX_COMPAT TERMINAL_SERVICE_AWARE)
    if [[ $machine == i386 ]]; then
        wanted+=(NO_SEH)
    else
        wanted+=(HIGH_ENTROPY_VA)
    fi
    for flag in "${wanted[@]}"; do
        expect "$flags" "^[[:space:]]+$flag\$" "no $flag"
    done
    expect "$headers" '^MajorOSystemVersion[[:space:]]+10$' "OS version is not 10"
    expect "$headers" '^MinorOSystemVersion[[:space:]]+0$' "OS version is not 10.0"
    expect "$headers" '^MajorSubsystemVersion[[:space:]]+10$' "subsystem version is not 10"
    expect "$headers" '^MinorSubsystemVersion[[:space:]]+0$' "subsystem version is not 10.0"
    expect "$headers" '^Time/Date[[:space:]]+Thu Jan  1 00:00:00 1970$' "the header carries a link time"
    # objdump lists each section's flags on a line of their own.
    writable_code=$("$objdump" -h "$exe" | grep -E '\bCODE\b' | grep -v READONLY || true)
    [[ -z $writable_code ]] || fail "a section is both writable and executable: $writable_code"
    # The program is stripped; what libssp's checks print when they end it is there only if
    # compiled code calls them.
    strings=$(strings -a "$exe")
    expect "$strings" 'stack smashing detected' "no stack protector"
    expect "$strings" 'buffer overflow detected' "no FORTIFY checks"
    ;;
*)
    fail "unknown check $check"
    ;;
esac
