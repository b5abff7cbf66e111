#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a scratch tree, validates the desktop entries and the AppStream
# file, makes the Debian package, unpacks it into a clean folder tree and starts both
# programs from there, headless, in a fresh lesson folder.
# Usage: package_test.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
source_dir="$1"
build_dir="$2"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build_dir" --prefix "$scratch/prefix" >/dev/null
for f in bin/vesno bin/vesno-settings share/applications/bg.vesno.Vesno.desktop \
         share/applications/bg.vesno.Settings.desktop \
         share/icons/hicolor/scalable/apps/bg.vesno.Vesno.svg \
         share/metainfo/bg.vesno.Vesno.metainfo.xml; do
    [ -e "$scratch/prefix/$f" ] || fail "cmake --install did not put $f"
done
desktop-file-validate "$scratch"/prefix/share/applications/*.desktop || fail "desktop entries"
appstreamcli validate --no-net "$scratch/prefix/share/metainfo/bg.vesno.Vesno.metainfo.xml" ||
    fail "AppStream file"

(cd "$scratch" && cpack -G DEB --config "$build_dir/CPackConfig.cmake" -B "$scratch/deb" >/dev/null)
deb="$(ls "$scratch"/deb/*.deb)"
depends="$(dpkg-deb -f "$deb" Depends)"
echo "Depends: $depends"
for needed in libqt6widgets6 libqt6gui6 libqt6core6 qt6-qpa-plugins qt6-translations-l10n \
    fonts-liberation; do
    grep -q "$needed" <<<"$depends" || fail "the package does not depend on $needed"
done
# The teacher's check needs the sandbox and the compiler, which a classroom may leave out.
recommends="$(dpkg-deb -f "$deb" Recommends)"
for needed in bubblewrap g++; do
    grep -q "$needed" <<<"$recommends" || fail "the package does not recommend $needed"
done
contents="$(dpkg-deb -c "$deb")"
grep -q './usr/bin/vesno$' <<<"$contents" || fail "the package has no /usr/bin/vesno"
grep -q './usr/share/doc/vesno/copyright$' <<<"$contents" || fail "the package has no licence"

# Every source file of the tree names its licence.
sources="$(cd "$source_dir" && find . -path './build*' -prune -o -path './.git' -prune -o \
    -type f \( -name '*.cpp' -o -name '*.h' -o -name '*.sh' -o -name '*.py' -o -name '*.cmake' \
    -o -name CMakeLists.txt \) -print)"
[ -n "$sources" ] || fail "no source files found in $source_dir"
unlicensed="$(cd "$source_dir" && while read -r f; do
    head -n 3 "$f" | grep -q 'SPDX-License-Identifier:' || echo "$f"; done <<<"$sources")"
[ -z "$unlicensed" ] || fail "these files have no SPDX line: $unlicensed"

dpkg -x "$deb" "$scratch/root"
lesson="$scratch/lesson"
mkdir "$lesson"
(cd "$lesson" && "$scratch/root/usr/bin/vesno-settings" write --preset open >/dev/null) ||
    fail "the packaged settings tool did not write a configuration"
ls "$lesson"/*.VFG >/dev/null || fail "no configuration was written"
# The lesson runs until its own exit: still running after 3 s means it started.
status=0
(cd "$lesson" && QT_QPA_PLATFORM=offscreen timeout 3 "$scratch/root/usr/bin/vesno") || status=$?
[ "$status" -eq 124 ] || fail "the packaged lesson ended with status $status instead of running"
echo "package installs and starts"
