#!/usr/bin/env bash
# Runs clang-tidy (the checks in .clang-tidy) on the sources a change touched: those that
# differ from BASE (default: the commit before HEAD), or every source with --all. Needs
# the compile commands of a configured build (default build/werror). Rivalkit.exe's own
# sources need the Windows headers and are left to the cross build's warnings.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${TIDY_BUILD:-build/werror}"
if [ "${1:-}" = --all ]; then
  files="$(git ls-files 'src/*.cpp')"
else
  base="${1:-HEAD~1}"
  git rev-parse -q --verify "$base^{commit}" >/dev/null || base="$(git rev-list --max-parents=0 HEAD)"
  files="$(git diff --name-only --diff-filter=d "$base" -- 'src/*.cpp' 'src/*.h')"
  # A header is checked through the sources beside it.
  files="$(printf '%s\n' $files | sed 's/\.h$/.cpp/' | sort -u)"
fi
checked=0
for file in $files; do
  [ -f "$file" ] || continue
  case "$file" in *Win32.cpp | src/win32/*) continue ;; esac
  clang-tidy -p "$build" --quiet "$file"
  checked=$((checked + 1))
done
echo "tidy: $checked files clean"
