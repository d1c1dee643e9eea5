#!/usr/bin/env bash
# Two savers, each in a PID namespace of its own and so each process 1 there, save into
# one game folder at the same time and remove every unlocked save file they see. Neither
# may fail the other's saves, and nothing is left behind. Needs root (unshare -p);
# without it the test is skipped.
set -euo pipefail
helper="$1"
demo="$2"
rounds="${3:-300}"
if [ "$(id -u)" != 0 ] || ! unshare -pf true 2>/dev/null; then
  echo "skipped: PID namespaces need root"
  exit 77
fi
folder="$(mktemp -d)"
trap 'rm -rf "$folder"' EXIT
cp -r "$demo/." "$folder/"

unshare -pf "$helper" --clean-now "$folder" "$rounds" & first=$!
unshare -pf "$helper" --clean-now "$folder" "$rounds" & second=$!
status=0
wait "$first" || status=1
wait "$second" || status=1
[ "$status" = 0 ] || { echo "a saver failed"; exit 1; }

left="$(ls -A "$folder/AI" | grep -v -x -e AIRacers.ini -e racetune.ini -e 'Before Rivalkit' || true)"
[ -z "$left" ] || { echo "left behind: $left"; exit 1; }
echo "two savers in two PID namespaces: $rounds saves each, none failed"
