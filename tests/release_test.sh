#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# make release as a maintainer runs it, with throwaway keys made here: a GnuPG home of its own with
# a key that has a passphrase, and a self-signed code-signing certificate in a PKCS#12 file with a
# password. Then each signature and checksum is checked as a user checks it (gpgv, sha256sum -c,
# osslsigncode verify), and a copy with one byte changed fails each check. Then make release
# again without keys: the same downloads, unsigned, and it says nothing was signed. Also: a
# version without release notes is refused, the secrets show up in no log and on no command line,
# each download carries the notices of what it holds and nothing more, the bill of materials
# passes the SPDX 2.3 schema and names each download by its checksum, and the tree passes
# reuse lint. The maintainer is a test contact unless CMAKE_ARGS names one.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh release
export CMAKE_ARGS="-DPACKAGE_CONTACT='Package Check <package-check@example.org>' ${CMAKE_ARGS:-}"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

work=$(mktemp -d)
watcher=
trap '[[ -z $watcher ]] || kill "$watcher" 2>/dev/null; rm -rf "$work"' EXIT
commit=$(git rev-parse HEAD)
version=$(sed -n 's/^project(addition-calculator VERSION \([0-9.]*\) .*/\1/p' CMakeLists.txt)
name=addition-calculator-$version
tree=build-release/source

reuse lint >"$work/reuse.log" 2>&1 || fail "reuse lint: $(tail -20 "$work/reuse.log")"
echo "PASS: reuse lint: every file states its licence and copyright"

# A version with no entry in the changelog is refused before anything is built.
git clone -q . "$work/unreleased"
sed -i 's/^\(project(addition-calculator VERSION\) [0-9.]*/\1 9.9.9.9/' \
    "$work/unreleased/CMakeLists.txt"
git -C "$work/unreleased" -c user.name=Test -c user.email=test@example.org commit -qam "9.9.9.9"
if bash "$work/unreleased/scripts/release.sh" >"$work/unreleased.log" 2>&1; then
    fail "a release of 9.9.9.9, which has no changelog entry, was made"
fi
grep -q "version 9.9.9.9 has no entry in desktop/debian/changelog.in" "$work/unreleased.log" ||
    fail "the refusal does not say why: $(cat "$work/unreleased.log")"
[[ ! -e $work/unreleased/build-release ]] || fail "the refused release built something first"
echo "PASS: a version without release notes in the changelog is refused before building"

# Throwaway keys, their secrets random and kept in files only this test reads.
export GNUPGHOME=$work/gnupg
mkdir -m 700 "$GNUPGHOME"
head -c 24 /dev/urandom | base64 >"$work/passphrase"
head -c 24 /dev/urandom | base64 >"$work/password"
gpg --batch --quiet --pinentry-mode loopback --passphrase-file "$work/passphrase" \
    --quick-gen-key "Release Test <release-test@example.org>" ed25519 sign 1d 2>/dev/null
fingerprint=$(gpg --batch --with-colons --list-secret-keys 2>/dev/null |
    awk -F: '/^fpr/ {print $10; exit}')
gpg --batch --export "$fingerprint" >"$work/release-key.gpg" 2>/dev/null
openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj "/CN=Release Test" \
    -addext keyUsage=digitalSignature -addext extendedKeyUsage=codeSigning \
    -keyout "$work/signing.key" -out "$work/signing.pem" 2>/dev/null
openssl pkcs12 -export -inkey "$work/signing.key" -in "$work/signing.pem" \
    -out "$work/signing.p12" -passout "file:$work/password"
rm "$work/signing.key"
cat "$work/passphrase" "$work/password" >"$work/secrets"

# Every command line on the machine, looked at while the release runs, for either secret.
(
    while :; do
        ps -eo args= | grep -F -f "$work/secrets" >>"$work/seen" || true
        sleep 0.2
    done
) &
watcher=$!
RELEASE_GPG_KEY=$fingerprint RELEASE_GPG_PASSPHRASE=$(<"$work/passphrase") \
    RELEASE_PKCS12=$work/signing.p12 RELEASE_PKCS12_PASSWORD_FILE=$work/password \
    make --no-print-directory release >"$work/signed.log" 2>&1 ||
    fail "make release with keys: $(tail -30 "$work/signed.log")"
kill "$watcher"
watcher=
[[ ! -s $work/seen ]] || fail "a secret was on a command line while the release ran"
grep -q -r -F -f "$work/secrets" "$work/signed.log" "dist/$version" &&
    fail "a secret is in the release's log or its files"
echo "PASS: the passphrase and password appear on no command line, in no log and in no file"

signed=$work/signed
cp -r "dist/$version" "$signed"
expected=("$name.tar.gz" "addition-calculator_${version}_$(dpkg --print-architecture).deb"
    "$name-windows-x86.msi" "$name-windows-x86.zip" "$name-windows-x64.msi" "$name-windows-x64.zip"
    "$name-web.tar.gz" "$name-source.spdx" "$name.spdx.json")
listed() { printf '%s\n' "$@" | LC_ALL=C sort; }
[[ $(ls "$signed") == "$(listed "${expected[@]}" SHA256SUMS SHA256SUMS.asc)" ]] ||
    fail "the release holds $(ls "$signed" | tr '\n' ' ')"
[[ $(cut -c67- "$signed/SHA256SUMS" | LC_ALL=C sort) == "$(listed "${expected[@]}")" ]] ||
    fail "SHA256SUMS does not list every download: $(cat "$signed/SHA256SUMS")"
(cd "$signed" && sha256sum --quiet -c SHA256SUMS) || fail "sha256sum -c fails on the release"
gpgv --keyring "$work/release-key.gpg" "$signed/SHA256SUMS.asc" "$signed/SHA256SUMS" 2>/dev/null ||
    fail "gpgv does not accept SHA256SUMS.asc"
echo "PASS: ${#expected[@]} downloads, all in SHA256SUMS, which gpgv accepts with the release key"

# flip FILE OFFSET: one byte of the file changed.
flip() {
    local byte
    byte=$(od -An -tu1 -j "$2" -N1 "$1" | tr -d ' ')
    printf "$(printf '\\%03o' $(((byte + 1) % 256)))" |
        dd of="$1" bs=1 seek="$2" conv=notrunc status=none
}

# The Authenticode signatures, on each MSI and on the program in each .zip and each MSI.
for arch in x86 x64; do
    msi=$signed/$name-windows-$arch.msi
    unzip -q -o "$signed/$name-windows-$arch.zip" -d "$work/zip-$arch"
    msiextract -C "$work/msi-$arch" "$msi" >/dev/null
    from_msi=$(find "$work/msi-$arch" -name addition-calculator.exe)
    for file in "$msi" "$work/zip-$arch/$name-windows-$arch/addition-calculator.exe" "$from_msi"; do
        osslsigncode verify -CAfile "$work/signing.pem" -in "$file" >"$work/verify.log" 2>&1 ||
            fail "osslsigncode verify: $file: $(tail -5 "$work/verify.log")"
    done
    cmp -s "$from_msi" "$work/zip-$arch/$name-windows-$arch/addition-calculator.exe" ||
        fail "the .zip and the MSI for $arch hold different programs"

    # Without its signature, the program is the unsigned build's, byte for byte.
    osslsigncode remove-signature -in "$from_msi" -out "$work/unsigned-$arch.exe" >/dev/null
    cmp "$work/unsigned-$arch.exe" "$tree/build-windows-$arch/addition-calculator.exe" ||
        fail "the $arch program without its signature is not the unsigned build"

    # One byte changed in the program's code, or in the MSI's cabinet, and the check fails.
    cp "$from_msi" "$work/tampered.exe"
    flip "$work/tampered.exe" 4096
    cp "$msi" "$work/tampered.msi"
    flip "$work/tampered.msi" $(($(grep -obUaP 'MSCF\x00' "$msi" | head -1 | cut -d: -f1) + 200))
    for file in "$work/tampered.exe" "$work/tampered.msi"; do
        if osslsigncode verify -CAfile "$work/signing.pem" -in "$file" >/dev/null 2>&1; then
            fail "osslsigncode verify accepts $(basename "$file") with a byte changed ($arch)"
        fi
    done
    echo "PASS: $arch: the MSI and the program in it and in the .zip carry valid signatures;" \
        "without it the program is the unsigned build; a byte changed fails the check"
done

tampered=$work/tampered
cp -r "$signed" "$tampered"
flip "$tampered/SHA256SUMS" 0
if gpgv --keyring "$work/release-key.gpg" "$tampered/SHA256SUMS.asc" "$tampered/SHA256SUMS" \
    2>/dev/null; then
    fail "gpgv accepts a changed SHA256SUMS"
fi
cp "$signed/SHA256SUMS" "$tampered/SHA256SUMS"
flip "$tampered/${expected[1]}" 1000
if (cd "$tampered" && sha256sum --quiet -c SHA256SUMS >/dev/null 2>&1); then
    fail "sha256sum -c accepts a changed .deb"
fi
echo "PASS: a byte changed in SHA256SUMS fails gpgv, and in a download fails sha256sum -c"

# What each download says of the code of others in it: its notices, and none of another's. A
# notice that no longer matches what the installed toolchain ships fails too.
unzip -p "$signed/$name-windows-x64.zip" "$name-windows-x64/LICENSE.txt" >"$work/zip-notices"
cp "$(find "$work/msi-x64" -name LICENSE.txt)" "$work/msi-notices"
tar -xzf "$signed/$name-web.tar.gz" -C "$work"
dpkg-deb --fsys-tarfile "$signed/${expected[1]}" |
    tar -xO ./usr/share/doc/addition-calculator/copyright >"$work/deb-notices"
web_site=$work/$name-web
grep -q '"licenses": "licenses.txt"' "$web_site/manifest.webmanifest" ||
    fail "the page's manifest does not name licenses.txt"
while IFS='|' read -r file holds lacks; do
    IFS=';' read -r -a holds <<<"$holds"
    IFS=';' read -r -a lacks <<<"$lacks"
    for text in "${holds[@]}"; do
        grep -qF "$text" "$file" || fail "$(basename "$file") lacks \"$text\""
    done
    for text in "${lacks[@]}"; do
        ! grep -qF "$text" "$file" || fail "$(basename "$file") holds \"$text\""
    done
done <<EOF
$work/zip-notices|The Addition Calculator developers;the mingw-w64 project;Lockless Inc.;Lucent Technologies|Emscripten;Rich Felker;Google LLC
$work/msi-notices|The Addition Calculator developers;the mingw-w64 project;Lockless Inc.;Lucent Technologies|Emscripten;Rich Felker;Google LLC
$web_site/licenses.txt|The Addition Calculator developers;The Emscripten Authors;Rich Felker;Google LLC|mingw-w64;Lockless
$work/deb-notices|The Addition Calculator developers;fast_float;GCC Runtime Library|mingw-w64;Emscripten;Google LLC
EOF
cmp -s desktop/notices/musl.txt /usr/share/emscripten/system/lib/libc/musl/COPYRIGHT ||
    fail "desktop/notices/musl.txt is not the installed emscripten's musl COPYRIGHT"
cmp -s <(tail -n +4 desktop/notices/workbox.txt) \
    "$tree/build-wasm/desktop/web/precache/node_modules/workbox-core/LICENSE" ||
    fail "desktop/notices/workbox.txt is not workbox-core's LICENSE"
for line in "Copyright: 2009-2016 the mingw-w64 project" "Copyright: 2011-2016 mingw-w64 project" \
    "Copyright: 2010 Lockless Inc." "Copyright: 1997-2001 Lucent Technologies"; do
    grep -qF "$line" /usr/share/doc/mingw-w64-common/copyright ||
        fail "mingw-w64's copyright no longer says \"$line\": its notices need a look"
done
echo "PASS: the .zip, the MSI, the page and the package each carry their notices and no other's"

# The bill of materials: valid SPDX 2.3 by its schema, each download by its checksum, the versions
# as installed.
/usr/bin/python3 - "$signed/$name.spdx.json" tests/release/spdx-schema-2.3.json "$signed" \
    "$(dpkg-query -W -f='${Version}' emscripten)" \
    "$(node -p "require('./desktop/web/package-lock.json').packages['node_modules/workbox-core'].version")" <<'EOF' ||
import hashlib, json, sys
from pathlib import Path
import jsonschema
document, schema = (json.loads(Path(p).read_text()) for p in sys.argv[1:3])
dist, emscripten, workbox = Path(sys.argv[3]), sys.argv[4], sys.argv[5]
errors = [e.message for e in jsonschema.Draft7Validator(schema).iter_errors(document)]
assert not errors, errors
packages = {p["SPDXID"]: p for p in document["packages"]}
downloads = [p for p in packages.values() if "packageFileName" in p]
names = {p["packageFileName"] for p in downloads}
expected = {f.name for f in dist.iterdir()} - {"SHA256SUMS", "SHA256SUMS.asc"} - {
    f.name for f in dist.glob("*.spdx*")}
assert names == expected, (names, expected)
for p in downloads:
    digest = hashlib.sha256((dist / p["packageFileName"]).read_bytes()).hexdigest()
    assert p["checksums"] == [{"algorithm": "SHA256", "checksumValue": digest}], p["name"]
inside = {}
for r in document["relationships"]:
    if r["relationshipType"] == "CONTAINS":
        inside.setdefault(packages[r["spdxElementId"]]["packageFileName"], set()).add(
            (packages[r["relatedSpdxElement"]]["name"], packages[r["relatedSpdxElement"]]["versionInfo"]))
web = next(n for n in names if n.endswith("-web.tar.gz"))
assert ("Emscripten run-time", emscripten) in inside[web], inside[web]
assert ("workbox-core", workbox) in inside[web], inside[web]
assert all(any(c[0].startswith("winpthreads") for c in inside[n]) for n in names
           if "-windows-" in n), inside
assert not any("mingw" in c[0] for n in names if n.endswith(".deb") for c in inside[n]), inside
EOF
    fail "the bill of materials"
echo "PASS: the bill of materials is valid SPDX 2.3 and names every download by its SHA-256," \
    "with Emscripten $(dpkg-query -W -f='${Version}' emscripten) and Workbox as installed"

# Without keys: the same downloads, unsigned, with their checksums, and it says so.
make --no-print-directory release >"$work/unsigned.log" 2>&1 ||
    fail "make release without keys: $(tail -30 "$work/unsigned.log")"
grep -q "nothing was signed" "$work/unsigned.log" || fail "make release without keys does not say so"
[[ ! -e dist/$version/SHA256SUMS.asc ]] || fail "a release without keys has SHA256SUMS.asc"
(cd "dist/$version" && sha256sum --quiet -c SHA256SUMS) || fail "sha256sum -c fails without keys"
for file in "${expected[0]}" "${expected[1]}" "$name-web.tar.gz" "$name-source.spdx"; do
    cmp "dist/$version/$file" "$signed/$file" || fail "$file differs from the first release's"
done
for arch in x86 x64; do
    for package in "$name-windows-$arch".{msi,zip}; do
        cmp "dist/$version/$package" "$tree/build-windows-$arch/$package" ||
            fail "$package is not the unsigned build's"
    done
    unzip -p "dist/$version/$name-windows-$arch.zip" "$name-windows-$arch/addition-calculator.exe" \
        >"$work/unsigned.exe"
    for file in "dist/$version/$name-windows-$arch.msi" "$work/unsigned.exe"; do
        if osslsigncode verify -in "$file" >/dev/null 2>&1; then
            fail "$(basename "$file") ($arch) is signed without a key"
        fi
    done
done
echo "PASS: without keys, the same downloads unsigned, with checksums, and it says nothing was signed"
