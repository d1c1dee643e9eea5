#!/usr/bin/env bash
# Makes a release of the last commit in dist/ and prints the paths of its files:
#   Rivalkit-<version>-windows-x64.zip   Rivalkit.exe, rivalkit.ini, Rivalkit-README.txt,
#                                        Rivalkit-LICENSE.txt, Rivalkit-THIRD-PARTY-NOTICES.txt
#   rivalkit_<version>_amd64.deb         the Linux program, made by CPack
#   rivalkit-<version>-linux-x86_64.tar.gz
#                                        the portable Linux bundle (scripts/make-bundle.sh)
#   rivalkit-<version>.tar.gz            the source
#   SHA256SUMS                           the sums of the four
# Everything is built from a clean export of the commit, in a scratch folder, with every
# time stamp taken from the commit (SOURCE_DATE_EPOCH) and no build path in the programs,
# so two runs anywhere give the same bytes. Uncommitted changes are not in the release.
#
#   scripts/release.sh --check   makes the release twice, from two clones in two scratch
#                                folders, and compares the sums
#   scripts/release.sh --build-dir DIR
#                                keeps the export and both builds in DIR instead of a
#                                scratch folder: a file of the commit that is the same as
#                                last time keeps its time stamp, so the next release builds
#                                only what changed (the test command uses this). The bytes
#                                are those of a release made from scratch.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
. scripts/common.sh

if [ "${1:-}" = --check ]; then
  scratch="$(mktemp -d)"
  trap 'rm -rf "$scratch"' EXIT
  git clone -q "$root" "$scratch/first/rivalkit"
  git clone -q "$root" "$scratch/second/elsewhere/rivalkit-again"
  for clone in "$scratch/first/rivalkit" "$scratch/second/elsewhere/rivalkit-again"; do
    echo "release.sh --check: building in $clone"
    "$clone/scripts/release.sh" >/dev/null
    (cd "$clone/dist" && sha256sum -- *) >"$clone.sums"
  done
  if diff "$scratch/first/rivalkit.sums" "$scratch/second/elsewhere/rivalkit-again.sums"; then
    echo "release.sh --check: both builds gave the same bytes:"
    cat "$scratch/first/rivalkit.sums"
    exit 0
  fi
  echo "release.sh --check: the two builds differ" >&2
  exit 1
fi

keep=""
if [ "${1:-}" = --build-dir ]; then
  [ -n "${2:-}" ] || { echo "release.sh: --build-dir needs a folder" >&2; exit 2; }
  mkdir -p "$2"
  keep="$(cd "$2" && pwd)"
fi

scripts/install-deps.sh "${BUILD_PACKAGES[@]}" "${WINDOWS_BUILD_PACKAGES[@]}" \
  "${RELEASE_PACKAGES[@]}"
[ -z "$(git status --porcelain --untracked-files=no)" ] ||
  echo "release.sh: uncommitted changes are left out; the release is the last commit" >&2

version="$(sed -n 's/^project(Rivalkit VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)"
SOURCE_DATE_EPOCH="$(git log -1 --format=%ct)"
export SOURCE_DATE_EPOCH TZ=UTC LC_ALL=C
umask 022

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
git archive --format=tar --prefix="rivalkit-$version/" HEAD | tar -x -C "$work"
src="$work/rivalkit-$version"
if [ -n "$keep" ]; then
  # The kept export takes the commit's files: a changed or new one is copied (and so is
  # newer than its last build), a gone one removed; the builds under build/ stay.
  kept="$keep/rivalkit-$version"
  mkdir -p "$kept"
  (cd "$src" && find . -type f -print0) | while IFS= read -r -d '' file; do
    cmp -s "$src/$file" "$kept/$file" || { mkdir -p "$(dirname "$kept/$file")" && cp "$src/$file" "$kept/$file"; }
  done
  (cd "$kept" && find . -path ./build -prune -o -type f -print0) | while IFS= read -r -d '' file; do
    [ -e "$src/$file" ] || rm -f "$kept/$file"
  done
  src="$kept"
fi
dist="$root/dist"
rm -rf "$dist"
mkdir -p "$dist"
source_archive="$dist/rivalkit-$version.tar.gz"
deb="$dist/rivalkit_${version}_amd64.deb"
zip_file="$dist/Rivalkit-$version-windows-x64.zip"
bundle="$dist/rivalkit-$version-linux-x86_64.tar.gz"

# The source: the commit's tree, its files stamped with the commit's time.
git archive --format=tar --prefix="rivalkit-$version/" HEAD | gzip -n -9 >"$source_archive"

# Paths inside the programs name the source as ".", wherever it was built.
prefix_map="-ffile-prefix-map=$src=."

# The Debian package, from the install rules. The optimised builds warn of things the
# debug build does not see: a warning fails the release, and so the test command.
cmake -S "$src" -B "$src/build/release" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DRIVALKIT_BUILD_TESTS=OFF -DCMAKE_CXX_FLAGS="$prefix_map" \
  -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >/dev/null
cmake --build "$src/build/release"
(cd "$src/build/release" && cpack -B "$work/deb" >/dev/null)
cp "$work/deb/rivalkit_${version}_amd64.deb" "$deb"

# The portable Linux bundle, for the systems the .deb does not install on.
"$src/scripts/make-bundle.sh" "$src" "$src/build/bundle" "$version" "$bundle"

# Rivalkit.exe, and the zip a player unpacks into the game folder: its extra files carry
# the program's name, so that none can clash with a file of the game's.
cmake -S "$src" -B "$src/build/windows" -G Ninja \
  --toolchain "$src/cmake/mingw-w64-x86_64.cmake" -DCMAKE_BUILD_TYPE=Release \
  -DRIVALKIT_BUILD_UI=OFF -DRIVALKIT_BUILD_TESTS=OFF -DCMAKE_CXX_FLAGS="$prefix_map" \
  -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >/dev/null
cmake --build "$src/build/windows" --target RivalkitExe
stage="$work/zip"
mkdir "$stage"
crlf() { sed 's/\r$//; s/$/\r/' "$1"; }
cp "$src/build/windows/src/win32/Rivalkit.exe" "$stage/Rivalkit.exe"
cp "$src/resources/rivalkit.ini" "$stage/rivalkit.ini"
sed "s/@VERSION@/$version/" "$src/resources/windows/README.txt" | sed 's/\r$//; s/$/\r/' \
  >"$stage/Rivalkit-README.txt"
crlf "$src/LICENSE" >"$stage/Rivalkit-LICENSE.txt"
# The example tunings, in a folder of their own.
mkdir "$stage/Rivalkit-tunings"
for tuning in "$src"/examples/tunings/*.tuning; do
  crlf "$tuning" >"$stage/Rivalkit-tunings/$(basename "$tuning")"
done
"$src/scripts/third-party-notices.sh" | sed 's/\r$//; s/$/\r/' \
  >"$stage/Rivalkit-THIRD-PARTY-NOTICES.txt"
chmod 644 "$stage"/*.* "$stage"/Rivalkit-tunings/*
touch -d "@$SOURCE_DATE_EPOCH" "$stage"/*.* "$stage"/Rivalkit-tunings/*
(cd "$stage" && zip -X -D -9 -q "$zip_file" Rivalkit.exe rivalkit.ini Rivalkit-README.txt \
  Rivalkit-LICENSE.txt Rivalkit-THIRD-PARTY-NOTICES.txt Rivalkit-tunings/*.tuning)

(cd "$dist" && sha256sum -- "$(basename "$zip_file")" "$(basename "$deb")" \
  "$(basename "$bundle")" "$(basename "$source_archive")" >SHA256SUMS)
printf '%s\n' "$zip_file" "$deb" "$bundle" "$source_archive" "$dist/SHA256SUMS"
