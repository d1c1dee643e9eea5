#!/usr/bin/env bash
# Makes the portable Linux bundle: one folder that runs from wherever it is unpacked, with
# the Qt libraries and plugins the program loads and the libraries those need that a
# desktop may lack. Only the C and C++ runtimes and what every desktop Linux has (expat,
# zlib, fontconfig, freetype, a font) come from the system. Called by release.sh.
#
#   scripts/make-bundle.sh SOURCE BUILD VERSION OUTPUT.tar.gz
#
# SOURCE: the exported commit; BUILD: a folder for the bundle's own build, whose program
# finds its libraries through its run path ($ORIGIN/../lib, followed for every library it
# loads) and its plugins through qt.conf. The tar is made with the commit's time stamps
# (SOURCE_DATE_EPOCH), sorted names and no owners, so that two runs give the same bytes.
set -euo pipefail
src="$1"
build="$2"
version="$3"
output="$4"
name="rivalkit-$version-linux-x86_64"
qt_plugins=/usr/lib/x86_64-linux-gnu/qt6/plugins

# What every desktop Linux has: never bundled, so that the system's own (and its drivers)
# are used.
system_library() {
  case "$1" in
    linux-vdso.so.* | ld-linux-x86-64.so.* | libc.so.* | libm.so.* | libdl.so.* | \
      libpthread.so.* | librt.so.* | libstdc++.so.* | libgcc_s.so.* | libexpat.so.* | \
      libz.so.* | libfontconfig.so.* | libfreetype.so.*) return 0 ;;
  esac
  return 1
}

cmake -S "$src" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DRIVALKIT_BUILD_TESTS=OFF \
  -DCMAKE_CXX_FLAGS="-ffile-prefix-map=$src=." -DCMAKE_BUILD_WITH_INSTALL_RPATH=ON \
  '-DCMAKE_INSTALL_RPATH=$ORIGIN/../lib' -DCMAKE_EXE_LINKER_FLAGS=-Wl,--disable-new-dtags \
  -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >/dev/null
cmake --build "$build" --target Rivalkit >/dev/null

stage="$(mktemp -d)"
trap 'rm -rf "$stage"' EXIT
top="$stage/$name"
mkdir -p "$top/bin" "$top/lib" "$top/plugins" "$top/share/rivalkit"
install -m 755 -s "$build/src/app/rivalkit" "$top/bin/rivalkit"
# The plugins the window loads: the X platform (Wayland desktops run it through Xwayland),
# its GL integration, and the compose keys for dead keys.
for plugin in platforms/libqxcb.so xcbglintegrations/libqxcb-glx-integration.so \
  platforminputcontexts/libcomposeplatforminputcontextplugin.so; do
  mkdir -p "$top/plugins/$(dirname "$plugin")"
  install -m 644 -s "$qt_plugins/$plugin" "$top/plugins/$plugin"
done
printf '[Paths]\nPrefix=..\nPlugins=plugins\n' >"$top/bin/qt.conf"

# Every library the program and the plugins need, but the system's, once, by its soname;
# where each came from is noted for its licence.
for elf in "$top/bin/rivalkit" "$top"/plugins/*/*.so; do
  ldd "$elf" | awk '$2 == "=>" && $3 != "not" {print $1, $3}'
done | sort -u | while read -r soname path; do
  system_library "$soname" && continue
  [ -e "$top/lib/$soname" ] && continue
  install -m 644 -s "$(readlink -f "$path")" "$top/lib/$soname"
  readlink -f "$path" >>"$stage/sources"
done
readlink -f "$qt_plugins/platforms/libqxcb.so" >>"$stage/sources"
# libcrypto, which the program loads when it first takes a hash: ldd does not see it.
crypto="$(ldconfig -p | awk '$1 == "libcrypto.so.3" && /x86-64/ {print $NF; exit}')"
[ -n "$crypto" ] || { echo "make-bundle.sh: libcrypto.so.3 is missing" >&2; exit 1; }
install -m 644 -s "$(readlink -f "$crypto")" "$top/lib/libcrypto.so.3"
readlink -f "$crypto" >>"$stage/sources"

install -m 644 "$src/resources/rivalkit.ini" "$top/share/rivalkit/rivalkit.ini"
install -m 644 "$src/resources/linux/org.example.Rivalkit.desktop" \
  "$top/share/rivalkit/org.example.Rivalkit.desktop"
cp -R "$src/resources/icons/hicolor" "$top/share/icons"
install -m 644 "$src/LICENSE" "$top/LICENSE"
# The licence of each library bundled, from its Debian package's copyright file.
packages="$(while read -r file; do dpkg -S "$file" 2>/dev/null | head -1 | cut -d: -f1; done \
  <"$stage/sources" | sort -u)"
{
  echo "Third-party notices for the Rivalkit bundle"
  echo
  echo "The bundle carries libraries of these Debian packages, each under its own licence,"
  echo "which follows in full:"
  for package in $packages; do echo "  $package $(dpkg-query -W -f='${Version}' "$package")"; done
  for package in $packages; do
    printf '\n==============================================================================\n'
    echo "$package"
    echo
    cat "/usr/share/doc/$package/copyright"
  done
} >"$top/THIRD-PARTY-NOTICES.txt"
install -m 755 "$src/scripts/bundle/add-to-menu.sh" "$top/add-to-menu.sh"
install -m 755 "$src/scripts/bundle/remove-from-menu.sh" "$top/remove-from-menu.sh"
ln -s bin/rivalkit "$top/rivalkit"

find "$top" -exec touch -h -d "@$SOURCE_DATE_EPOCH" {} +
tar --sort=name --mtime="@$SOURCE_DATE_EPOCH" --owner=0 --group=0 --numeric-owner \
  -C "$stage" -cf - "$name" | gzip -n -9 >"$output"
