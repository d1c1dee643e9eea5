#!/usr/bin/env bash
# The program's metadata agrees with itself: the newest release the AppStream metainfo
# names is the newest heading of CHANGELOG.md, with the same date; its screenshots are the
# README's pictures; the desktop entry ties the window to itself.
set -uo pipefail
root="$1"
metainfo="$root/resources/linux/org.example.Rivalkit.metainfo.xml"
desktop="$root/resources/linux/org.example.Rivalkit.desktop"
status=0

release="$(sed -n 's/.*<release version="\([^"]*\)" date="\([^"]*\)".*/\1 \2/p' "$metainfo" | head -n 1)"
heading="$(sed -n 's/^## \([0-9][0-9.]*\) - \([0-9-]*\)$/\1 \2/p' "$root/CHANGELOG.md" | head -n 1)"
[ -n "$release" ] && [ "$release" = "$heading" ] ||
  { echo "metainfo release '$release', CHANGELOG.md '$heading'"; status=1; }
version="$(sed -n 's/^project(Rivalkit VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")"
[ "${release%% *}" = "$version" ] || { echo "release '$release', project version '$version'"; status=1; }

for picture in $(sed -n 's|.*<image>.*/\(docs/[^<]*\)</image>.*|\1|p' "$metainfo"); do
  [ -f "$root/$picture" ] || { echo "screenshot $picture is missing"; status=1; }
  grep -q "$picture" "$root/README.md" || { echo "the README does not show $picture"; status=1; }
done
grep -q '^StartupWMClass=rivalkit$' "$desktop" || { echo "no StartupWMClass in $desktop"; status=1; }
grep -q 'setDesktopFileName(QStringLiteral("org.example.Rivalkit"))' "$root/src/app/main.cpp" ||
  { echo "the program does not name its desktop file"; status=1; }
exit "$status"
