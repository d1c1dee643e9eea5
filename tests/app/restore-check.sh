#!/usr/bin/env bash
# rivalkit --restore from a terminal without a display: the game files back from the
# kept copy, status 0; then nothing else is needed for it.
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
output="$("$program" --restore "$folder")"
cmp -s "$folder/AI/AIRacers.ini" "$demo/AI/AIRacers.ini" || { echo "not restored: $output"; exit 1; }
[[ "$output" == *"are back as they were before Rivalkit first changed them."* ]] ||
  { echo "said: $output"; exit 1; }
echo "$output"
