#!/usr/bin/env bash
# The shipped program reads none of the switches the tests drive the test build by: their
# names appear nowhere in it, neither as bytes nor as Windows' UTF-16.
# Argument: the program.
set -euo pipefail
program="$1"
status=0
for name in RIVALKIT_QUIT_AFTER_PAINT RIVALKIT_CLOSE_AFTER_PAINT RIVALKIT_CLOSE_AFTER_SHOW; do
  wide="$(printf '%s' "$name" | sed 's/./&\\x00/g')"
  if grep -a -q -F "$name" "$program" || grep -a -q -P "$wide" "$program"; then
    echo "$program reads $name" >&2
    status=1
  fi
done
exit "$status"
