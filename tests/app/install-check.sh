#!/usr/bin/env bash
# Installs the build into an empty prefix and checks what a desktop needs there: the
# program, which shows its version without a display, its desktop entry, AppStream
# description and icons (checked by their validators where installed), the language
# file and the licence.
#   install-check.sh BUILD_DIR
set -euo pipefail
build="$1"
prefix="$(mktemp -d)"
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

id=org.example.Rivalkit
status=0
need() {
  if [ ! -s "$prefix/$1" ]; then
    echo "missing: $1"
    status=1
  fi
}
need bin/rivalkit
need share/applications/$id.desktop
need share/metainfo/$id.metainfo.xml
need share/rivalkit/rivalkit.ini
need share/doc/rivalkit/copyright
need share/doc/rivalkit/changelog.gz
need share/icons/hicolor/scalable/apps/$id.svg
for size in 16 22 24 32 48 64 128 256; do
  icon="share/icons/hicolor/${size}x${size}/apps/$id.png"
  need "$icon"
  # A PNG of that size: the signature, then the header's width and height.
  if [ -s "$prefix/$icon" ]; then
    read -r width height < <(od -An -tu1 -j16 -N8 "$prefix/$icon" |
      awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
    if [ "$width" != "$size" ] || [ "$height" != "$size" ]; then
      echo "$icon is ${width}x${height}"
      status=1
    fi
  fi
done

version="$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$prefix/bin/rivalkit" --version)"
case "$version" in
  "Rivalkit "*) ;;
  *) echo "rivalkit --version printed: $version"; status=1 ;;
esac
grep -q '^Exec=rivalkit --from-desktop$' "$prefix/share/applications/$id.desktop" ||
  { echo "the desktop entry does not start rivalkit --from-desktop"; status=1; }

if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$prefix/share/applications/$id.desktop" || status=1
else
  echo "desktop-file-validate not installed; entry not validated"
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" >/dev/null || {
    appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml"
    status=1
  }
else
  echo "appstreamcli not installed; metainfo not validated"
fi
[ "$status" -eq 0 ] && echo "installed and checked in an empty prefix"
exit "$status"
