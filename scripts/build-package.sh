#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Debian package into build-package/ from the program alone, with the distribution's
# hardening flags, and reproducibly: every date in it is the last commit's (SOURCE_DATE_EPOCH), or
# in a tree without git history, such as a release tarball, the newest changelog entry's; the same
# sources give the same bytes wherever they are built. Prints the .deb's path.
# CMake options go in CMAKE_ARGS: PACKAGE_CONTACT, the maintainer, is needed; PROJECT_HOMEPAGE and
# SCREENSHOT_URL are optional.
#
# dpkg-deb packs a staging install rather than CPack: it clamps the archive's timestamps to
# SOURCE_DATE_EPOCH, and every control field and file is ours to write, lintian's way.
set -euo pipefail
cd "$(dirname "$0")/.."
# The modes of what is packed are set below, but dpkg-deb also checks the folders made after that;
# dpkg-buildpackage sets the same umask for the same reason.
umask 022
source_dir=$(pwd -P)
build=$source_dir/build-package

if [[ -z ${SOURCE_DATE_EPOCH:-} ]]; then
    # Only this tree's own history: a tarball unpacked inside another checkout is not that commit.
    if [[ $(git rev-parse --show-toplevel 2>/dev/null) == "$source_dir" ]]; then
        SOURCE_DATE_EPOCH=$(git log -1 --format=%ct)
    else
        changelog_date=$(sed -n 's/^ -- .*  //p' desktop/debian/changelog.in | head -1)
        SOURCE_DATE_EPOCH=$(date -d "$changelog_date" +%s)
        echo "No git history here: the package's dates are the newest changelog entry's," \
            "$changelog_date" >&2
    fi
fi
export SOURCE_DATE_EPOCH
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
# The paths of this tree stay out of the binary, so another checkout builds the same bytes. CMake
# hands the flags to a shell, so a path with a space stays one argument in quotes.
prefix_map="'-ffile-prefix-map=$source_dir=.' '-ffile-prefix-map=$build=.'"
CXXFLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS) $prefix_map"
# Debian 12's dpkg leaves out stack clash protection, which its successor turns on for amd64.
if [[ $(dpkg --print-architecture) == amd64 ]]; then
    CXXFLAGS+=" -fstack-clash-protection"
fi
LDFLAGS=$(dpkg-buildflags --get LDFLAGS)
export CXXFLAGS LDFLAGS

# CMAKE_ARGS is split as a shell would split it, so a value in quotes stays one argument.
eval "cmake_args=(${CMAKE_ARGS:-})"
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
    -DCMAKE_INSTALL_PREFIX=/usr "${cmake_args[@]}" >/dev/null
# Before the build, which takes minutes: a package names a maintainer who can be reached, and only
# the packager knows who that is.
grep -q '^Maintainer: .*<.*@.*>$' "$build/debian/control" || {
    echo "The package needs a maintainer: make package CMAKE_ARGS=\"-DPACKAGE_CONTACT='Name <address>'\"" >&2
    exit 1
}
cmake --build "$build" -j2 >/dev/null

staging=$build/staging
rm -rf "$staging"
DESTDIR=$staging cmake --install "$build" >/dev/null

# Stripped as Debian's own tools strip, and every file compressible compressed without a
# timestamp; ownership is root's (dpkg-deb --root-owner-group) and modes are the usual ones.
# The command in /usr/bin is a link to the launcher, which starts the Qt program beside it.
programs=("$staging"/usr/libexec/addition-calculator/addition-calculator{,-qt})
strip --remove-section=.comment --remove-section=.note --strip-unneeded "${programs[@]}"
doc=$staging/usr/share/doc/addition-calculator
gzip -9n -c "$build/debian/changelog" >"$doc/changelog.gz"
gzip -9n "$staging/usr/share/man/man1/addition-calculator.1"
find "$staging" -type d -exec chmod 0755 {} +
find "$staging" -type f -exec chmod 0644 {} +
chmod 0755 "${programs[@]}"

mkdir -p "$staging/DEBIAN"
control=$staging/DEBIAN/control
# dpkg-shlibdeps reads the package's name from a control file in a debian/ folder beside it.
work=$build/shlibdeps
mkdir -p "$work/debian"
printf 'Source: addition-calculator\n\nPackage: addition-calculator\nArchitecture: any\n' \
    >"$work/debian/control"
depends=$(cd "$work" && dpkg-shlibdeps -O "${programs[@]}" |
    sed -n 's/^shlibs:Depends=//p')
{
    sed '/^Description:/,$d' "$build/debian/control"
    echo "Architecture: $(dpkg --print-architecture)"
    echo "Installed-Size: $(du -sk --apparent-size "$staging/usr" | cut -f1)"
    echo "Depends: $depends"
    sed -n '/^Description:/,$p' "$build/debian/control"
} >"$control"
(cd "$staging" && find usr -type f -print0 | LC_ALL=C sort -z | xargs -0 md5sum) \
    >"$staging/DEBIAN/md5sums"
chmod 0644 "$control" "$staging/DEBIAN/md5sums"

version=$(sed -n 's/^Version: //p' "$control")
package=$build/addition-calculator_${version}_$(dpkg --print-architecture).deb
dpkg-deb --root-owner-group -Zxz --build "$staging" "$package" >/dev/null
echo "$package"
