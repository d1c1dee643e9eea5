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
grep -q 'setDesktopFileName(QStringLiteral("org.example.Rivalkit"))' "$root/src/app/LinuxStart.cpp" ||
  { echo "the program does not name its desktop file"; status=1; }
# Rivalkit.exe's icon: 16, 32, 48 and 256 pixels (256 is written as 0), the 32-pixel
# image the design's own picture.
ico="$root/resources/rivalkit.ico"
count="$(od -An -tu2 -j4 -N2 "$ico" | tr -d ' ')"
widths=""
for ((i = 0; i < count; i++)); do
  widths+="$(od -An -tu1 -j$((6 + 16 * i)) -N1 "$ico" | tr -d ' ') "
done
[ "$widths" = "16 32 48 0 " ] || { echo "the exe's icon holds widths: $widths"; status=1; }
design="$root/resources/icons/rivalkit-32-design.ico"
design_size="$(od -An -tu4 -j14 -N4 "$design" | tr -d ' ')"
design_offset="$(od -An -tu4 -j18 -N4 "$design" | tr -d ' ')"
offset="$(od -An -tu4 -j$((6 + 16 + 12)) -N4 "$ico" | tr -d ' ')"
cmp -s <(tail -c +$((design_offset + 1)) "$design" | head -c "$design_size") \
  <(tail -c +$((offset + 1)) "$ico" | head -c "$design_size") ||
  { echo "the exe's 32-pixel icon is not the design's picture"; status=1; }
exit "$status"
