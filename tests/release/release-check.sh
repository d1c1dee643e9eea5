#!/usr/bin/env bash
# Checks a release made by scripts/release.sh (its dist/ folder given) as a player gets it:
#   - SHA256SUMS verifies the three files;
#   - the zip holds the five files; unpacked into a copy of the demo game folder in a
#     fresh Wine prefix (or the one given, made on first use and kept), Rivalkit.exe opens it and, closed, writes what the Linux build
#     writes on opening and closing (tests/tuning/golden/demo-unchanged);
#   - the portable bundle takes from the system only what every desktop Linux has, needs no
#     glibc newer than 2.35, and runs from where it is unpacked: its version, a tuning
#     applied, its window on a virtual display with its own xcb plugin;
#   - the .deb holds the program, its desktop files, icons, language file and copyright
#     file under /usr, depends on Qt, passes lintian without errors, and its rivalkit
#     prints its version from an unpacked copy.
#
#   tests/release/release-check.sh DIST [WINE_PREFIX] [BUNDLE_ROOT]
#
# BUNDLE_ROOT: where the minimal Debian the bundle is tried on is kept (made with debootstrap
# on first use, which takes root and the Debian mirror); without it, or without root, that
# part is left out and said so.
set -euo pipefail
dist="$(cd "$1" && pwd)"
bundle_root="${3:-}"
root="$(cd "$(dirname "$0")/../.." && pwd)"
. "$root/scripts/common.sh"
version="$(sed -n 's/^project(Rivalkit VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")"
zip_file="$dist/Rivalkit-$version-windows-x64.zip"
deb="$dist/rivalkit_${version}_amd64.deb"
bundle="$dist/rivalkit-$version-linux-x86_64.tar.gz"
scratch="$(mktemp -d)"
xvfb_pid=""
mounted=()
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do umount "${mounted[$i]}" 2>/dev/null || true; done
  rm -rf "$scratch"
}
trap cleanup EXIT
fail() { echo "release check: $*" >&2; exit 1; }
# Whether the window, titled "Rivalkit <version>", shows on the display within 20 seconds.
window_shows() {
  for _ in $(seq 100); do
    xdotool search --onlyvisible --name '^Rivalkit [0-9.]+$' >/dev/null 2>&1 && return 0
    sleep 0.2
  done
  return 1
}

(cd "$dist" && sha256sum --check --quiet SHA256SUMS) || fail "SHA256SUMS does not verify"

# The zip.
listed="$(unzip -Z1 "$zip_file" | LC_ALL=C sort | tr '\n' ' ')"
expected="Rivalkit-LICENSE.txt Rivalkit-README.txt Rivalkit-THIRD-PARTY-NOTICES.txt "
expected+="Rivalkit-tunings/calmer-traffic.tuning Rivalkit-tunings/faster-helicopter.tuning "
expected+="Rivalkit-tunings/fiercer-opponents.tuning Rivalkit.exe rivalkit.ini "
[ "$listed" = "$expected" ] ||
  fail "the zip holds: $listed"
game="$scratch/game"
cp -R "$root/examples/demo-game" "$game"
unzip -q "$zip_file" -d "$game"
grep -q $'\r$' "$game/Rivalkit-README.txt" || fail "Rivalkit-README.txt lacks CR LF line ends"

export WINEPREFIX="${2:-$scratch/prefix}" WINEDEBUG=-all
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  mkdir -p "$WINEPREFIX"
  WINEDLLOVERRIDES="mscoree=;mshtml=" wineboot -i >/dev/null 2>&1
  wineserver -w
fi
display="$(free_display 95)"
Xvfb ":$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
export DISPLAY=":$display"
(cd "$game" && exec wine Rivalkit.exe) >/dev/null 2>&1 &
exe_pid=$!
window_shows ||
  fail "Rivalkit.exe showed no window"
# Closed as a player closes it: WM_CLOSE, so the window saves.
wine taskkill /IM Rivalkit.exe >/dev/null 2>&1
for _ in $(seq 100); do kill -0 "$exe_pid" 2>/dev/null || break; sleep 0.2; done
kill -0 "$exe_pid" 2>/dev/null && fail "Rivalkit.exe did not end when closed"
wineserver -k 2>/dev/null || true
for file in AIRacers.ini racetune.ini; do
  cmp -s "$game/AI/$file" "$root/tests/tuning/golden/demo-unchanged/$file" ||
    fail "Rivalkit.exe from the zip wrote another AI/$file than the Linux build"
done

# The Debian package.
contents="$(dpkg-deb -c "$deb" | awk '{print $6}')"
for path in ./usr/bin/rivalkit ./usr/share/applications/org.example.Rivalkit.desktop \
  ./usr/share/metainfo/org.example.Rivalkit.metainfo.xml \
  ./usr/share/icons/hicolor/256x256/apps/org.example.Rivalkit.png \
  ./usr/share/icons/hicolor/scalable/apps/org.example.Rivalkit.svg \
  ./usr/share/rivalkit/rivalkit.ini ./usr/share/doc/rivalkit/copyright \
  ./usr/share/doc/rivalkit/changelog.gz \
  ./usr/share/doc/rivalkit/examples/tunings/calmer-traffic.tuning; do
  grep -qx -- "$path" <<<"$contents" || fail "the package lacks $path"
done
dpkg-deb -f "$deb" Depends | grep -q 'libqt6widgets6' || fail "the package does not depend on Qt"
dpkg-deb -x "$deb" "$scratch/deb"
env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$scratch/deb/usr/bin/rivalkit" --version |
  grep -q "^Rivalkit " || fail "the packaged rivalkit does not print its version"
if command -v lintian >/dev/null; then
  errors="$(lintian --tag-display-limit 0 "$deb" | grep '^E:' || true)"
  [ -z "$errors" ] || fail "lintian: $errors"
fi
# The portable bundle: the libraries it takes from the system are only those every desktop
# Linux has, no file asks for a glibc newer than 2.35 (Ubuntu 22.04, SteamOS), and it
# runs from where it is unpacked, with nothing of the build's environment.
tar -xzf "$bundle" -C "$scratch"
top="$scratch/rivalkit-$version-linux-x86_64"
for path in bin/rivalkit bin/qt.conf rivalkit lib/libQt6Widgets.so.6 plugins/platforms/libqxcb.so \
  share/rivalkit/rivalkit.ini share/rivalkit/org.example.Rivalkit.desktop add-to-menu.sh \
  remove-from-menu.sh LICENSE THIRD-PARTY-NOTICES.txt; do
  [ -e "$top/$path" ] || fail "the bundle lacks $path"
done
system_library() {
  case "$1" in
    ld-linux-x86-64.so.* | libc.so.* | libm.so.* | libdl.so.* | libpthread.so.* | librt.so.* | \
      libstdc++.so.* | libgcc_s.so.* | libexpat.so.* | libz.so.* | libfontconfig.so.* | \
      libfreetype.so.*) return 0 ;;
  esac
  return 1
}
while IFS= read -r -d '' elf; do
  [ "$(head -c 4 "$elf" | od -An -tx1 | tr -d ' \n')" = 7f454c46 ] || continue  # ELF files
  # A file of data alone (ICU's) asks for no glibc at all.
  newest="$(objdump -T "$elf" | { grep -o 'GLIBC_[0-9][0-9.]*' || true; } | sed 's/GLIBC_//' |
    sort -V | tail -1)"
  [ -z "$newest" ] || [ "$(printf '%s\n2.35\n' "$newest" | sort -V | tail -1)" = 2.35 ] ||
    fail "${elf#"$top/"} needs glibc $newest"
  for needed in $(objdump -p "$elf" | awk '$1 == "NEEDED" {print $2}'); do
    system_library "$needed" || [ -e "$top/lib/$needed" ] ||
      fail "${elf#"$top/"} needs $needed, which the bundle lacks and a desktop may lack too"
  done
done < <(find "$top" -type f -print0)
env -i "$top/rivalkit" --version | grep -q "^Rivalkit " || fail "the bundle does not print its version"
bundle_game="$scratch/bundle-game"
cp -R "$root/examples/demo-game" "$bundle_game"
printf 'helicopter_top_speed = 199\n' >"$scratch/heli.tuning"
env -i HOME="$scratch/home" "$top/rivalkit" --apply "$scratch/heli.tuning" "$bundle_game" >/dev/null ||
  fail "the bundle's --apply failed"
grep -q 'maxspeed=199.0f' "$bundle_game/AI/AIRacers.ini" || fail "the bundle's --apply wrote nothing"
# The window, on the virtual display, drawn by the bundle's own Qt and its xcb plugin.
env -i HOME="$scratch/home" DISPLAY="$DISPLAY" "$top/rivalkit" "$bundle_game" >/dev/null 2>&1 &
bundle_pid=$!
window_shows ||
  fail "the bundle showed no window"
grep -q "$top/plugins/platforms/libqxcb.so" "/proc/$bundle_pid/maps" ||
  fail "the bundle's window did not take its own xcb plugin"
kill "$bundle_pid" 2>/dev/null || true
# Its menu entry, on request, for this account only, pointing at the folder; taken away again.
menu="$scratch/data"
XDG_DATA_HOME="$menu" "$top/add-to-menu.sh" >/dev/null
grep -qx "Exec=\"$top/bin/rivalkit\" --from-desktop" "$menu/applications/org.example.Rivalkit.desktop" ||
  fail "add-to-menu.sh wrote no entry that starts the bundle"
[ -f "$menu/icons/hicolor/256x256/apps/org.example.Rivalkit.png" ] || fail "add-to-menu.sh put no icon"
XDG_DATA_HOME="$menu" "$top/remove-from-menu.sh" >/dev/null
# The desktop's own cache of the entries (update-desktop-database) is not the bundle's.
left="$(find "$menu" -type f ! -name mimeinfo.cache)"
[ -z "$left" ] || fail "remove-from-menu.sh left: $left"

# The bundle on a system that has none of its libraries: a minimal Debian with only the
# libraries a desktop has (expat, zlib, fontconfig, freetype) and one font, the window on
# this Xvfb through its socket.
tried_alone="left out (no root, or no folder for it)"
if [ -n "$bundle_root" ] && [ "$(id -u)" = 0 ]; then
  if [ ! -x "$bundle_root/bin/sh" ]; then
    rm -rf "$bundle_root"
    debootstrap --variant=minbase \
      --include=libexpat1,zlib1g,libfontconfig1,libfreetype6,fonts-dejavu-core bookworm \
      "$bundle_root.new" http://deb.debian.org/debian >/dev/null ||
      fail "debootstrap could not make the minimal Debian"
    mv "$bundle_root.new" "$bundle_root"
  fi
  ls "$bundle_root"/usr/lib/x86_64-linux-gnu | grep -q '^libQt6\|^libxcb\.so' &&
    fail "the minimal Debian in $bundle_root holds Qt or xcb"
  inside="$bundle_root/tried"
  rm -rf "$inside"
  mkdir -p "$inside" "$bundle_root/tmp/.X11-unix"
  tar -xzf "$bundle" -C "$inside"
  cp -R "$root/examples/demo-game" "$inside/game"
  printf 'helicopter_top_speed = 198\n' >"$inside/heli.tuning"
  mount -t proc proc "$bundle_root/proc" && mounted+=("$bundle_root/proc")
  mount --bind /tmp/.X11-unix "$bundle_root/tmp/.X11-unix" && mounted+=("$bundle_root/tmp/.X11-unix")
  program="/tried/rivalkit-$version-linux-x86_64/rivalkit"
  chroot "$bundle_root" env -i "$program" --version | grep -q "^Rivalkit " ||
    fail "the bundle does not start on a minimal Debian"
  chroot "$bundle_root" env -i HOME=/root "$program" --apply /tried/heli.tuning /tried/game \
    >/dev/null || fail "the bundle's --apply failed on a minimal Debian"
  grep -q 'maxspeed=198.0f' "$inside/game/AI/AIRacers.ini" ||
    fail "the bundle's --apply wrote nothing on a minimal Debian"
  chroot "$bundle_root" env -i HOME=/root DISPLAY="$DISPLAY" "$program" /tried/game \
    >/dev/null 2>&1 &
  alone_pid=$!
  window_shows ||
    fail "the bundle showed no window on a minimal Debian"
  pkill -f "^/tried/rivalkit-$version" 2>/dev/null || kill "$alone_pid" 2>/dev/null || true
  wait "$alone_pid" 2>/dev/null || true
  for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do umount "${mounted[$i]}"; done
  mounted=()
  rm -rf "$inside"
  tried_alone="version, --apply and its window on a minimal Debian"
fi
echo "release checked: sums, the zip under Wine on the demo folder, the Debian package, the bundle ($(du -sh "$top" | cut -f1) unpacked; $tried_alone)"
