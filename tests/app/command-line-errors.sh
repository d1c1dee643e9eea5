#!/usr/bin/env bash
# A wrong command line ends with status 2 and says why on standard error, with no
# display at all: the window toolkit, which would stop for want of one, is not started.
set -uo pipefail
program="$1"
export QT_QPA_PLATFORM=xcb DISPLAY= WAYLAND_DISPLAY=
failed=0
check() {  # expected message, then the arguments
  local expected="$1"
  shift
  local output status
  output="$("$program" "$@" 2>&1 >/dev/null)"
  status=$?
  if [ "$status" != 2 ] || [[ "$output" != *"$expected"* ]]; then
    echo "rivalkit $*: status $status, said: $output"
    failed=1
  fi
}
check "unknown option '--bogus'" --bogus
check "unknown option '-x'" -x /tmp
check "cannot open the game folder '/nonexistent'" /nonexistent
check "only one game folder, please: 'b' is a second" a b
check "cannot open the game folder '/nonexistent'" --restore /nonexistent
# A folder with no game in it or below it: named.
empty="$(mktemp -d)"
trap 'rm -rf "$empty"' EXIT
check "'$empty' is no game folder" --restore "$empty"
# The window needs a display: a game folder given without one is named, and a start
# that needs the window says so instead of the toolkit's abort.
check "'/' is no game folder: it lacks AI/AIRacers.ini or AI/racetune.ini" /
check "the window needs a display" --from-desktop
# Qt's own options are passed over, not taken for the program's.
check "unknown option '--bogus'" -style Windows --bogus
check "unknown option '--bogus'" -platform=offscreen --bogus
exit "$failed"
