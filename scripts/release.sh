#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# make release: every download of the last commit, built from a clean checkout of it into
# dist/<version>/: the source tarball, the Debian package, both Windows installers and .zip files,
# the web page as one archive, the bill of materials, and SHA256SUMS over them all. The builds are
# the ones the other targets make, reproducible, so two runs give the same bytes but for the
# signatures.
#
# Signing is the maintainer's, with keys only they hold; without them nothing is signed, and the
# release says so.
#   RELEASE_GPG_KEY            the OpenPGP key that signs SHA256SUMS (SHA256SUMS.asc), from gpg's
#                              keyring (GNUPGHOME as gpg reads it)
#   RELEASE_GPG_PASSPHRASE     its passphrase, if it has one and gpg's agent is not to ask
#   RELEASE_PKCS12             the code-signing certificate and key, a PKCS#12 file, that signs both
#                              .exe files (before they are packed) and both MSIs (Authenticode)
#   RELEASE_PKCS12_PASSWORD    its password
#   RELEASE_TIMESTAMP_URL      a timestamp server for the Authenticode signatures (optional)
# A secret can come from a file instead, RELEASE_GPG_PASSPHRASE_FILE or
# RELEASE_PKCS12_PASSWORD_FILE (/dev/fd/3 for a descriptor). Either way it reaches gpg and
# osslsigncode through a pipe, never on a command line, and no other program started here
# inherits it.
# CMAKE_ARGS as for make package: PACKAGE_CONTACT names the package's maintainer.
set -euo pipefail
cd "$(dirname "$0")/.."
umask 022
source_dir=$(pwd -P)

fail() {
    echo "release: $*" >&2
    exit 1
}

# secret NAME: the value of NAME, or of the file NAME_FILE names.
secret() {
    local file_variable=${1}_FILE
    if [[ -n ${!file_variable:-} ]]; then
        cat -- "${!file_variable}"
    else
        printf '%s' "${!1:-}"
    fi
}
gpg_passphrase=$(secret RELEASE_GPG_PASSPHRASE)
pkcs12_password=$(secret RELEASE_PKCS12_PASSWORD)
unset RELEASE_GPG_PASSPHRASE RELEASE_GPG_PASSPHRASE_FILE RELEASE_PKCS12_PASSWORD \
    RELEASE_PKCS12_PASSWORD_FILE
gpg_key=${RELEASE_GPG_KEY:-}
pkcs12=${RELEASE_PKCS12:-}
timestamp_url=${RELEASE_TIMESTAMP_URL:-}

commit=$(git rev-parse --verify HEAD)
version=$(git show "$commit:CMakeLists.txt" |
    sed -n 's/^project(addition-calculator VERSION \([0-9.]*\) .*/\1/p')
[[ -n $version ]] || fail "no version in CMakeLists.txt's project()"
# The changelog is the release notes: the package's changelog and the metainfo's releases.
git show "$commit:desktop/debian/changelog.in" | grep -q "^addition-calculator ($version) " ||
    fail "version $version has no entry in desktop/debian/changelog.in;" \
        "add its release notes there first"
[[ -z $(git status --porcelain --untracked-files=no) ]] ||
    echo "release: the work tree has changes that are not committed;" \
        "the release is of $commit alone" >&2

# Before minutes of building: the keys are there and open.
if [[ -n $gpg_key ]]; then
    gpg --batch --list-secret-keys -- "$gpg_key" >/dev/null 2>&1 ||
        fail "RELEASE_GPG_KEY $gpg_key is not a secret key in gpg's keyring"
fi
if [[ -n $pkcs12 ]]; then
    [[ -r $pkcs12 ]] || fail "RELEASE_PKCS12 $pkcs12 cannot be read"
    pkcs12=$(realpath -- "$pkcs12")
fi

# One clean checkout of the commit, kept between runs of the same commit so a second run (another
# key, say) builds nothing again.
work=$source_dir/build-release
tree=$work/source
if [[ ! -d $tree/.git || $(git -C "$tree" rev-parse HEAD 2>/dev/null) != "$commit" ||
    -n $(git -C "$tree" status --porcelain --untracked-files=no) ]]; then
    rm -rf "$tree"
    git clone -q --no-checkout . "$tree"
    git -C "$tree" checkout -q --detach "$commit"
fi
SOURCE_DATE_EPOCH=$(git log -1 --format=%ct "$commit")
export SOURCE_DATE_EPOCH

dist=$source_dir/dist/$version
rm -rf "$dist"
mkdir -p "$dist"
name=addition-calculator-$version

echo "release: $name from $commit into dist/$version/"
git archive --format=tar --prefix="$name/" "$commit" | gzip -9n >"$dist/$name.tar.gz"

deb=$(CMAKE_ARGS="${CMAKE_ARGS:-}" bash "$tree/scripts/build-package.sh")
cp "$deb" "$dist/"

# sign_authenticode IN OUT: the file signed with the maintainer's certificate, the password on a
# pipe.
sign_authenticode() {
    local timestamp=()
    [[ -z $timestamp_url ]] || timestamp=(-ts "$timestamp_url")
    rm -f "$2"
    osslsigncode sign -pkcs12 "$pkcs12" -readpass /dev/fd/3 -h sha256 \
        -n "Addition Calculator" "${timestamp[@]}" -in "$1" -out "$2" \
        3< <(printf '%s' "$pkcs12_password") >/dev/null ||
        fail "osslsigncode could not sign $(basename "$1")"
}

for arch in x86 x64; do
    (cd "$tree" && cmake --preset "windows-$arch" -DBUILD_TESTING=OFF >/dev/null &&
        cmake --build --preset "windows-$arch" --target windows_packages >/dev/null)
    build=$tree/build-windows-$arch
    packages=("$build/$name-windows-$arch".{msi,zip})
    if [[ -n $pkcs12 ]]; then
        # The program is signed before it is packed, so the installed and unpacked .exe carry the
        # signature too; the installer is signed last.
        mkdir -p "$build/signed"
        sign_authenticode "$build/addition-calculator.exe" "$build/signed/addition-calculator.exe"
        (cd "$tree" && cmake --build --preset "windows-$arch" --target signed_windows_packages \
            >/dev/null)
        sign_authenticode "$build/signed/$name-windows-$arch.msi" "$dist/$name-windows-$arch.msi"
        cp "$build/signed/$name-windows-$arch.zip" "$dist/"
    else
        cp "${packages[@]}" "$dist/"
    fi
done

(cd "$tree" && cmake --preset web >/dev/null && cmake --build --preset web >/dev/null)
site=$work/$name-web
rm -rf "$site"
cmake --install "$tree/build-wasm" --prefix "$site" >/dev/null
find "$site" -exec touch -h -d "@$SOURCE_DATE_EPOCH" {} +
tar -C "$work" --sort=name --owner=0 --group=0 --numeric-owner --mode=u+rwX,go+rX,go-w \
    -c "$name-web" | gzip -9n >"$dist/$name-web.tar.gz"

# reuse names the document by a random UUID and the time it runs; named by the commit and dated by
# it instead, the document is the same in every run.
namespace=https://spdx.org/spdxdocs/$name-source-$commit
(cd "$tree" && reuse spdx) | sed -e "s|^DocumentName: .*|DocumentName: $name-source|" \
    -e "s|^DocumentNamespace: .*|DocumentNamespace: $namespace|" \
    -e "s|^Created: .*|Created: $(date -u -d "@$SOURCE_DATE_EPOCH" +%FT%TZ)|" \
    >"$dist/$name-source.spdx"
python3 "$tree/scripts/release_sbom.py" "$tree" "$dist" "$name" "$commit"

(cd "$dist" && sha256sum -- * >SHA256SUMS)

signed=()
if [[ -n $pkcs12 ]]; then
    signed+=("both .exe files and both MSIs (Authenticode)")
fi
if [[ -n $gpg_key ]]; then
    # Without a passphrase given, gpg's agent asks for one as it always does.
    passphrase_options=()
    [[ -z $gpg_passphrase ]] || passphrase_options=(--pinentry-mode loopback --passphrase-fd 3)
    gpg --batch --yes "${passphrase_options[@]}" --local-user "$gpg_key" --armor --detach-sign \
        --output "$dist/SHA256SUMS.asc" "$dist/SHA256SUMS" 3< <(printf '%s' "$gpg_passphrase") \
        2>"$work/gpg.log" || fail "gpg could not sign SHA256SUMS: $(cat "$work/gpg.log")"
    signed+=("SHA256SUMS (SHA256SUMS.asc)")
fi

ls -l "$dist"
if [[ ${#signed[@]} -eq 0 ]]; then
    echo "release: nothing was signed (no RELEASE_GPG_KEY, no RELEASE_PKCS12):" \
        "the downloads can be checked against SHA256SUMS only"
else
    printf 'release: signed %s\n' "${signed[@]}"
    [[ -n $gpg_key ]] || echo "release: SHA256SUMS is not signed (no RELEASE_GPG_KEY)"
    [[ -n $pkcs12 ]] || echo "release: the Windows programs are not signed (no RELEASE_PKCS12)"
fi
