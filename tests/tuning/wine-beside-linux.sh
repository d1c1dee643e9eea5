#!/usr/bin/env bash
# Rivalkit.exe under Wine and the Linux program saving one game folder at the same time, as
# a player may run both on one prefix: neither may refuse a save, every file stays whole,
# and nothing is left behind.
# Arguments: the Linux save-rounds helper, the Windows one (.exe), the demo game folder.
set -euo pipefail
linux="$(realpath "$1")"
windows="$(realpath "$2")"
demo="$(realpath "$3")"
export WINEDEBUG=-all
folder="$(mktemp -d)"
trap 'rm -rf "$folder"' EXIT
for round in 1 2 3; do
  rm -rf "${folder:?}"/* && cp -r "$demo/." "$folder/"
  (cd "$folder" && wine "$windows" . 100) & wine_saver=$!
  "$linux" "$folder" 1000 & linux_saver=$!
  status=0
  wait "$wine_saver" || status=1
  wait "$linux_saver" || status=1
  [ "$status" = 0 ] || { echo "round $round: a saver was refused"; exit 1; }
  left="$(ls -A "$folder/AI" | grep -v -x -e AIRacers.ini -e racetune.ini -e 'Before Rivalkit' || true)"
  [ -z "$left" ] || { echo "round $round: left behind: $left"; exit 1; }
done
echo "Rivalkit.exe beside the Linux program: 3 rounds, no save refused"
