#!/usr/bin/env bash
# Builds Rivalkit and passes every test: the core and window tests (the kill test among
# them), the core's tests once more under AddressSanitizer and UBSan, then a short fuzz run
# shared by the three fuzz targets (the profile-file engine, the loading and saving passes
# and the tuning reader), then Rivalkit.exe's tests under Wine, and last the release as a
# player gets it. FUZZ_SECONDS sets the fuzz run's length in all (default 30).
# Every build folder stays under build/, also the release's (build/release-stage) and the
# Wine prefixes, so a second run builds only what changed. It ends with each stage's time.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/common.sh
scripts/install-deps.sh "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}" "${RELEASE_PACKAGES[@]}" \
  "${RELEASE_TEST_PACKAGES[@]}"

times=()
stage_start=$SECONDS
stage_done() {
  times+=("$1 $((SECONDS - stage_start)) s")
  stage_start=$SECONDS
}

# Every warning is an error here.
cmake --preset werror
cmake --build --preset werror
# The checks of .clang-tidy, on what the last commit touched.
scripts/tidy.sh
log="$(mktemp)"
trap 'rm -f "$log"' EXIT
QT_QPA_PLATFORM=offscreen ctest --preset werror | tee "$log"
total="$(sed -n 's/.*tests passed, 0 tests failed out of \([0-9]*\).*/\1/p' "$log")"
[ -n "$total" ] || { echo "ctest reported no result" >&2; exit 1; }
# ctest counts a skipped test among the passed ones; say it apart.
skipped="$(grep -c '(Skipped)$' "$log" || true)"
passed=$((total - skipped))
stage_done "linux build and tests:"

# The core's tests again under AddressSanitizer and UBSan (clang; no window), every report an
# end.
cmake --preset sanitize
cmake --build --preset sanitize
ctest --preset sanitize | tee "$log"
sanitized="$(sed -n 's/.*tests passed, 0 tests failed out of \([0-9]*\).*/\1/p' "$log")"
[ -n "$sanitized" ] || { echo "the sanitized tests reported no result" >&2; exit 1; }
stage_done "core tests under sanitizers:"

cmake --preset fuzz
cmake --build --preset fuzz
scripts/fuzz.sh "${FUZZ_SECONDS:-30}"
stage_done "fuzz build and run:"
# Rivalkit.exe: cross-built, its tests under Wine. RIVALKIT_SKIP_WINDOWS=1 leaves it out.
windows=0
windows_skipped=0
if [ "${RIVALKIT_SKIP_WINDOWS:-0}" != 1 ]; then
  # With the Linux saver, for the test of both savers on one folder.
  RIVALKIT_LINUX_SAVE_ROUNDS="$PWD/build/werror/tests/tuning/rivalkit_save_rounds" \
    scripts/test-windows.sh | tee "$log"
  windows="$(sed -n 's/^windows: \([0-9]*\) passed, 0 failed.*/\1/p' "$log")"
  [ -n "$windows" ] || { echo "the Windows tests reported no result" >&2; exit 1; }
  windows_skipped="$(sed -n 's/^windows: .*, \([0-9]*\) skipped$/\1/p' "$log")"
  # The checks of .clang-tidy on Rivalkit.exe's own sources the last commit touched.
  scripts/tidy.sh --windows
  stage_done "windows build and tests:"
else
  echo "windows: left out (RIVALKIT_SKIP_WINDOWS=1)"
fi
# The release as a player gets it: the zip's exe under Wine, the Debian package, the bundle on
# a minimal Debian without any of its libraries (made once, kept in build/bundle-root).
# RIVALKIT_SKIP_RELEASE=1 leaves it out; the double build of release.sh --check stays out.
release_checked=0
if [ "${RIVALKIT_SKIP_RELEASE:-0}" != 1 ] && [ "${RIVALKIT_SKIP_WINDOWS:-0}" != 1 ]; then
  scripts/release.sh --build-dir build/release-stage
  tests/release/release-check.sh dist "$PWD/build/wine-release" "$PWD/build/bundle-root"
  release_checked=1
  stage_done "release and its check:"
else
  echo "release: left out"
fi
printf 'time: %s\n' "${times[@]}"
echo "fuzz: the three targets ran ${FUZZ_SECONDS:-30} seconds in all and found nothing"
echo "sanitizers: the core's $sanitized tests passed under AddressSanitizer and UBSan"
echo "tests: $((passed + windows + release_checked)) passed, 0 failed, $((skipped + windows_skipped)) skipped"
