#!/usr/bin/env bash
# Rivalkit.exe's save under Wine on a game file that is a Unix link: Wine shows the link
# as the file it leads to, and the save must write there too, keeping the link a link, as
# the Linux program does.
# Arguments: the save-rounds helper (.exe), the demo game folder.
set -euo pipefail
helper="$1"
demo="$2"
export WINEDEBUG=-all
folder="$(mktemp -d)"
trap 'rm -rf "$folder"' EXIT
mkdir "$folder/game"
cp -r "$demo/." "$folder/game/"
mkdir "$folder/real"
mv "$folder/game/AI/AIRacers.ini" "$folder/real/AIRacers.ini"
ln -s ../../real/AIRacers.ini "$folder/game/AI/AIRacers.ini"
cd "$folder/game"
wine "$helper" . 1 >/dev/null
[ -L AI/AIRacers.ini ] || { echo "the link was replaced by a file"; exit 1; }
[ "$(readlink AI/AIRacers.ini)" = ../../real/AIRacers.ini ] || { echo "the link changed"; exit 1; }
cmp -s "$folder/real/AIRacers.ini" "$demo/AI/AIRacers.ini" && { echo "the link's target kept the old text"; exit 1; }
grep -q "maxspeed=" "$folder/real/AIRacers.ini" || { echo "the target is no game file"; exit 1; }
[ -z "$(ls -A "$folder/real" | grep -v -x AIRacers.ini)" ] || { echo "left beside the target: $(ls -A "$folder/real")"; exit 1; }
echo "a linked game file under Wine keeps its link, and its target gets the save"
