#!/usr/bin/env bash
# Cross-builds Rivalkit.exe with mingw-w64 and prints its absolute path as the last line.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
. scripts/common.sh
scripts/install-deps.sh "${WINDOWS_BUILD_PACKAGES[@]}"

cmake --preset windows >/dev/null
cmake --build --preset windows

exe="$(find "$root/build/windows" -name Rivalkit.exe -not -path '*/CMakeFiles/*' -print -quit)"
if [ -z "$exe" ]; then
  echo "No Rivalkit.exe was built: the Windows front-end (src/win32) is not there yet." >&2
  exit 1
fi
echo "$exe"
