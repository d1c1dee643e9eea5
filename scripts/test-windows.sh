#!/usr/bin/env bash
# Cross-builds the Windows programs with mingw-w64 and passes their tests under Wine, in a
# Wine prefix of its own (build/wine), made on first use.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/common.sh
scripts/install-deps.sh "${WINDOWS_BUILD_PACKAGES[@]}" "${WINDOWS_TEST_PACKAGES[@]}"

export WINEPREFIX="$PWD/build/wine" WINEDEBUG=-all
prepare_prefix() {
  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    mkdir -p "$WINEPREFIX"
    # Without Mono and Gecko, whose installers would ask on screen.
    WINEDLLOVERRIDES="mscoree=;mshtml=" wineboot -i
  fi
  # Xvfb runs no window manager, and Wine waits two seconds for one to withdraw each shown
  # window it hides or destroys; windows Wine does not hand to a window manager need no
  # such wait. Windows itself has none. Only the test prefix is set so.
  wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f
  wineserver -w
}
# The prefix is made while the programs build: neither waits for the other.
prepare_prefix >/dev/null 2>&1 &
prefix=$!

# RIVALKIT_LINUX_SAVE_ROUNDS: the Linux build's save helper, for the test of both savers on
# one folder; without it that test is left out.
cmake --preset windows -DRIVALKIT_LINUX_SAVE_ROUNDS="${RIVALKIT_LINUX_SAVE_ROUNDS:-}"
cmake --build --preset windows
wait "$prefix" || { echo "the Wine prefix $WINEPREFIX could not be made" >&2; exit 1; }
log="$(mktemp)"
trap 'rm -f "$log"' EXIT
# The window's own tests need a display: a virtual one.
xvfb-run -a ctest --preset windows | tee "$log"
# Only waits for the Wine server to end; a killed test program may make it report an error.
wineserver -w || true
grep -q "tests passed, 0 tests failed out of" "$log" || { echo "ctest reported no result" >&2; exit 1; }
# Count GoogleTest's own cases, each program's or shard's, and each test that is none.
cases="$(sed -n 's/.*\[  PASSED  \] \([0-9]*\) test.*/\1/p' "$log" | awk '{n += $1} END {print n + 0}')"
runs="$(grep -c '\[==========\] .* ran\.' "$log" || true)"
tests="$(sed -n 's/.*tests passed, 0 tests failed out of \([0-9]*\).*/\1/p' "$log")"
passed=$((cases + tests - runs))
skipped="$(sed -n 's/.*\[  SKIPPED \] \([0-9]*\) test.*/\1/p' "$log" | awk '{n += $1} END {print n + 0}')"
echo "windows: $passed passed, 0 failed, $skipped skipped"
