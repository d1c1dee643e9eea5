#!/usr/bin/env bash
# Builds Rivalkit and passes every test: the core and window tests (the kill test among
# them), then a short fuzz run shared by the two fuzz targets, the profile-file engine and
# the loading and saving passes, and last Rivalkit.exe's tests under Wine. FUZZ_SECONDS sets
# the fuzz run's length in all (default 30).
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/common.sh
scripts/install-deps.sh "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"

cmake --preset dev
cmake --build --preset dev
log="$(mktemp)"
trap 'rm -f "$log"' EXIT
QT_QPA_PLATFORM=offscreen ctest --preset dev | tee "$log"
passed="$(sed -n 's/.*tests passed, 0 tests failed out of \([0-9]*\).*/\1/p' "$log")"
[ -n "$passed" ] || { echo "ctest reported no result" >&2; exit 1; }

fuzzed=0
if [ -f fuzz/CMakeLists.txt ]; then
  cmake --preset fuzz
  cmake --build --preset fuzz
  scripts/fuzz.sh "${FUZZ_SECONDS:-30}"
  fuzzed=2
fi
# Rivalkit.exe: cross-built, its tests under Wine. RIVALKIT_SKIP_WINDOWS=1 leaves it out.
windows=0
if [ "${RIVALKIT_SKIP_WINDOWS:-0}" != 1 ]; then
  scripts/test-windows.sh | tee "$log"
  windows="$(sed -n 's/^windows: \([0-9]*\) passed, 0 failed.*/\1/p' "$log")"
  [ -n "$windows" ] || { echo "the Windows tests reported no result" >&2; exit 1; }
fi
echo "tests: $((passed + fuzzed + windows)) passed, 0 failed"
