#!/usr/bin/env bash
# Two Rivalkit.exe savers under Wine on one game folder at the same time, a few hundred
# rounds each: neither may refuse the other's saves, and every file stays whole.
# Arguments: the save-rounds helper (.exe), the demo game folder, the rounds.
set -euo pipefail
helper="$1"
demo="$2"
rounds="${3:-300}"
export WINEDEBUG=-all
folder="$(mktemp -d)"
trap 'rm -rf "$folder"' EXIT
cp -r "$demo/." "$folder/"
cd "$folder"
wine "$helper" . "$rounds" & first=$!
wine "$helper" . "$rounds" & second=$!
status=0
wait "$first" || status=1
wait "$second" || status=1
[ "$status" = 0 ] || { echo "a saver was refused"; exit 1; }
left="$(ls -A AI | grep -v -x -e AIRacers.ini -e racetune.ini -e 'Before Rivalkit' || true)"
[ -z "$left" ] || { echo "left behind: $left"; exit 1; }
grep -q "maxspeed=" AI/AIRacers.ini && grep -q "OverallSpeedFactor=" AI/racetune.ini ||
  { echo "a game file is not whole"; exit 1; }
echo "two savers under Wine: $rounds saves each, none refused"
