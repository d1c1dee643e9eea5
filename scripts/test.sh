#!/usr/bin/env bash
# Builds Rivalkit and passes every test: the core and window tests, then a short fuzz run.
# FUZZ_SECONDS sets the fuzz run's length (default 30).
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/common.sh
scripts/install-deps.sh "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"

cmake --preset dev
cmake --build --preset dev
QT_QPA_PLATFORM=offscreen ctest --preset dev

if [ -d fuzz ]; then
  cmake --preset fuzz
  cmake --build --preset fuzz
  scripts/fuzz.sh "${FUZZ_SECONDS:-30}"
fi
echo "All tests passed."
