#!/usr/bin/env bash
# Runs clang-tidy (the checks in .clang-tidy) on the sources a change touched: those that
# differ from BASE (default: the commit before HEAD), or every source with --all. Needs
# the compile commands of a configured build (default build/werror).
#
#   scripts/tidy.sh [--windows] [--all | BASE]
#
# --windows checks Rivalkit.exe's own sources (those only the cross build compiles) instead,
# through the cross build's compile commands (build/windows), clang parsing them for
# mingw-w64 with the toolchain's own C++ headers.
set -euo pipefail
cd "$(dirname "$0")/.."
windows=0
if [ "${1:-}" = --windows ]; then
  windows=1
  shift
fi
build="${TIDY_BUILD:-build/werror}"
extra=()
if [ "$windows" = 1 ]; then
  build="${TIDY_BUILD:-build/windows}"
  headers="$(ls -d /usr/lib/gcc/x86_64-w64-mingw32/*-posix/include/c++ | tail -1)"
  extra=(--extra-arg=--target=x86_64-w64-mingw32 "--extra-arg=-isystem$headers"
    "--extra-arg=-isystem$headers/x86_64-w64-mingw32")
fi
if [ "${1:-}" = --all ]; then
  files="$(git ls-files 'src/*.cpp')"
else
  base="${1:-HEAD~1}"
  git rev-parse -q --verify "$base^{commit}" >/dev/null || base="$(git rev-list --max-parents=0 HEAD)"
  files="$(git diff --name-only --diff-filter=d "$base" -- 'src/*.cpp' 'src/*.h')"
  # A header is checked through the sources beside it.
  files="$(printf '%s\n' $files | sed 's/\.h$/.cpp/' | sort -u)"
fi
# Whether the build whose compile commands are named compiles the file.
compiles() { grep -qF "\"$PWD/$2\"" "$1/compile_commands.json"; }
checked=0
for file in $files; do
  [ -f "$file" ] || continue
  # The Linux build's sources are checked there; the rest only the cross build compiles.
  if compiles "${LINUX_BUILD:-build/werror}" "$file"; then
    [ "$windows" = 0 ] || continue
  else
    [ "$windows" = 1 ] && compiles "$build" "$file" || continue
  fi
  clang-tidy -p "$build" --quiet "${extra[@]}" "$file"
  checked=$((checked + 1))
done
echo "tidy: $checked files clean"
