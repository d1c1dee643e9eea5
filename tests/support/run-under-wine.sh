#!/usr/bin/env bash
# Runs a test program under Wine: the Wine loader, then the program and its arguments.
# Now and then, while many Wine programs start and end at once, Wine ends a program before
# its first line, with a failure and without a word. A test program always writes a line
# first, so one that ended so never ran: it is started once more, and only once.
# The output goes to a file first: a Wine server this start brings up keeps that file
# open, not the test's output, which ctest then sees end with the program.
set -u
wine="$1"
shift
out="$(mktemp)"
trap 'rm -f "$out"' EXIT
for attempt in 1 2; do
  "$wine" "$@" >"$out" 2>&1
  status=$?
  [ "$status" = 0 ] || [ -s "$out" ] || [ "$attempt" = 2 ] && break
  echo "Wine ended $1 before it began (exit status $status); starting it once more" >&2
done
cat "$out"
exit "$status"
