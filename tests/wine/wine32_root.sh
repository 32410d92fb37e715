#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A Wine that runs the 32-bit Windows program on a machine whose kernel runs no 32-bit code at all.
# Debian 12's Wine, both halves, lives in a root file system of its own, so the host's packages and
# its 64-bit Wine stay as they are (a 32-bit Wine installed beside the host's wants some 90 of the
# host's packages upgraded). The 64-bit half of that Wine (wineserver, its services, the tests'
# driver) runs natively; every i386 program, Wine's 32-bit loader and the calculator, is handed to
# qemu-user by a binfmt_misc handler. The flag F opens qemu once, as the handler is registered, so
# it runs inside the root too. qemu is Debian 13's static qemu-i386, fetched with apt from Debian's
# own archive and checked against its keyring: Debian 12's takes over a minute to start each
# 32-bit Wine process, Debian 13's a second or two.
#
# The root and qemu are kept in FOLDER and reused by the next run; only a change to what goes into
# them builds them again. The handler is the one thing registered machine-wide, and remove takes
# it away again (and binfmt_misc's file system too, where make mounted it). Each program runs in a
# mount namespace of its own: /dev, /proc, /tmp (the X server's socket) and the BIND folders
# appear inside the root at their own paths, and nothing stays mounted when the program ends. It
# starts in the folder it was started from, where the root shows that folder, so that a relative
# path names the same file inside. Needs root.
#   wine32_root.sh make FOLDER BIND...  build or reuse the root, register the handler, and write
#                                       FOLDER/bin/wine64 and FOLDER/bin/wineserver, which run
#                                       Wine's programs inside the root
#   wine32_root.sh run FOLDER COMMAND [ARG...]
#   wine32_root.sh remove FOLDER
set -euo pipefail
action=$1 folder=$(realpath -m "$2")
shift 2

root=$folder/root
binfmt=/proc/sys/fs/binfmt_misc
# A name of this folder's own, so that two build folders can each have their handler at once.
handler=addcalc-i386-$(printf %s "$folder" | md5sum | cut -c1-8)
suite=bookworm
packages=wine,wine64,wine32:i386,fonts-wine
qemu_suite=trixie
recipe="$suite $packages; qemu-user from $qemu_suite"

# qemu-i386 from the qemu-user package of Debian 13, through apt with lists of its own, so that the
# host's sources and lists stay as they are.
fetch_qemu() {
    local apt=$folder/qemu-apt
    rm -rf "$apt"
    mkdir -p "$apt/lists/partial" "$apt/cache/archives/partial" "$apt/etc/apt.conf.d" \
        "$apt/etc/preferences.d" "$apt/etc/sources.list.d" "$apt/download"
    touch "$apt/status"
    echo "deb [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian $qemu_suite main" \
        >"$apt/etc/sources.list"
    local options=(-qq -o "Dir::Etc=$apt/etc" -o "Dir::State::Lists=$apt/lists"
        -o "Dir::State::status=$apt/status" -o "Dir::Cache=$apt/cache" -o APT::Architecture=amd64
        -o APT::Sandbox::User=root)
    apt-get "${options[@]}" update
    (cd "$apt/download" && apt-get "${options[@]}" download qemu-user)
    dpkg-deb --fsys-tarfile "$apt"/download/qemu-user_*.deb | tar -x -O ./usr/bin/qemu-i386 \
        >"$folder/qemu-i386.new"
    chmod 755 "$folder/qemu-i386.new"
    mv "$folder/qemu-i386.new" "$folder/qemu-i386"
    rm -rf "$apt"
}

build() {
    rm -rf "$root" "$folder/qemu-i386" "$folder/recipe"
    mkdir -p "$folder"
    fetch_qemu
    mmdebstrap --quiet --mode=root --variant=apt --architectures=amd64,i386 \
        --include="$packages" "$suite" "$root" http://deb.debian.org/debian \
        "deb http://deb.debian.org/debian $suite-updates main" \
        "deb http://deb.debian.org/debian-security $suite-security main"
    echo "$recipe" >"$folder/recipe"
}

register() {
    if ! mountpoint -q "$binfmt"; then
        mount -t binfmt_misc binfmt_misc "$binfmt"
        touch "$folder/binfmt-mounted"
    fi
    [[ -e $binfmt/$handler ]] && echo -1 >"$binfmt/$handler"
    # Any i386 executable, as qemu's own list of handlers describes it.
    local magic='\x7fELF\x01\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x02\x00\x03\x00'
    local mask='\xff\xff\xff\xff\xff\xfe\xfe\x00\xff\xff\xff\xff\xff\xff\xff\xff\xfe\xff\xff\xff'
    echo ":$handler:M::$magic:$mask:$folder/qemu-i386:F" >"$binfmt/register"
}

# A command that runs one of Wine's programs inside the root, as the Wine tests start them.
write_command() {
    local name=$1
    {
        echo '#!/bin/sh'
        printf 'exec %q run %q /usr/lib/wine/%s "$@"\n' "$(realpath "$0")" "$folder" "$name"
    } >"$folder/bin/$name"
    chmod 755 "$folder/bin/$name"
}

case $action in
make)
    [[ $(id -u) -eq 0 ]] || { echo "wine32_root.sh: needs root" >&2; exit 1; }
    if [[ ! -x $folder/qemu-i386 || $(cat "$folder/recipe" 2>/dev/null) != "$recipe" ]]; then
        echo "Building the 32-bit Wine's root in $root"
        build
    fi
    register
    mkdir -p "$folder/bin"
    printf '%s\n' "$@" >"$folder/binds"
    write_command wine64
    write_command wineserver
    ;;
run)
    exec unshare --mount --propagation private -- bash -c '
        set -e
        root=$1 binds=$2
        shift 2
        mount --rbind /dev "$root/dev"
        mount -t proc proc "$root/proc"
        mount --bind /tmp "$root/tmp"
        while IFS= read -r bind; do
            mkdir -p "$root$bind"
            mount --bind "$bind" "$root$bind"
        done <"$binds"
        folder=/
        [[ -d $root$PWD ]] && folder=$PWD
        exec chroot "$root" env --chdir="$folder" "$@"' bash "$root" "$folder/binds" "$@"
    ;;
remove)
    [[ -e $binfmt/$handler ]] && echo -1 >"$binfmt/$handler"
    if [[ -e $folder/binfmt-mounted ]]; then
        # Only where no other handler came meanwhile.
        if [[ $(ls "$binfmt") == $'register\nstatus' ]]; then
            umount "$binfmt"
        fi
        rm "$folder/binfmt-mounted"
    fi
    ;;
*)
    echo "usage: $0 make FOLDER BIND... | run FOLDER COMMAND [ARG...] | remove FOLDER" >&2
    exit 2
    ;;
esac
