#!/usr/bin/env bash
# rivalkit --restore from a terminal without a display: the game files back from the
# kept set, status 0, also with a game file gone; a damaged set is named, status 2, and
# nothing changes.
set -euo pipefail
program="$1"
demo="$2"
export QT_QPA_PLATFORM=xcb DISPLAY= WAYLAND_DISPLAY=
folder="$(mktemp -d)"
trap 'rm -rf "$folder"' EXIT
cp -r "$demo/." "$folder/"
mkdir "$folder/AI/Before Rivalkit"
cp "$folder/AI/AIRacers.ini" "$folder/AI/racetune.ini" "$folder/AI/Before Rivalkit/"
printf '[entity2]\r\nattitude=timid\r\n' >"$folder/AI/AIRacers.ini"
rm "$folder/AI/racetune.ini"
output="$("$program" --restore "$folder")"
cmp -s "$folder/AI/AIRacers.ini" "$demo/AI/AIRacers.ini" || { echo "not restored: $output"; exit 1; }
cmp -s "$folder/AI/racetune.ini" "$demo/AI/racetune.ini" || { echo "not brought back: $output"; exit 1; }
[[ "$output" == *"are back as they were before Rivalkit first changed them."* ]] ||
  { echo "said: $output"; exit 1; }
echo "$output"

: >"$folder/AI/Before Rivalkit/racetune.ini"
printf '[entity2]\r\nattitude=timid\r\n' >"$folder/AI/AIRacers.ini"
status=0
output="$("$program" --restore "$folder" 2>&1)" || status=$?
[ "$status" = 2 ] || { echo "a damaged set gave status $status: $output"; exit 1; }
[[ "$output" == *"AI/Before Rivalkit/racetune.ini is empty"* ]] || { echo "said: $output"; exit 1; }
[ "$(cat "$folder/AI/AIRacers.ini")" = $'[entity2]\r\nattitude=timid\r' ] ||
  { echo "a damaged set changed a game file"; exit 1; }
echo "$output"
