#!/usr/bin/env bash
# Rivalkit.exe's save under Wine on game folders with Unix links, which Wine shows as the
# entries they lead to. A game file linked to a file of its own name is written through,
# the link kept a link, as the Linux program does; a game file linked to another name, and
# a kept set's folder that is a link, are refused: the save fails and nothing they lead to
# changes.
# Arguments: the save-rounds helper (.exe), the demo game folder.
set -euo pipefail
helper="$1"
demo="$2"
export WINEDEBUG=-all
folder="$(mktemp -d)"
trap 'rm -rf "$folder"' EXIT

fresh() {
  rm -rf "$folder/game" "$folder/real"
  mkdir -p "$folder/game" "$folder/real"
  cp -r "$demo/." "$folder/game/"
}
save() {
  (cd "$folder/game" && wine "$helper" . 1 >/dev/null 2>&1)
}

# To its own name: written through.
fresh
mv "$folder/game/AI/AIRacers.ini" "$folder/real/AIRacers.ini"
ln -s ../../real/AIRacers.ini "$folder/game/AI/AIRacers.ini"
save || { echo "own name: the save failed"; exit 1; }
[ -L "$folder/game/AI/AIRacers.ini" ] || { echo "own name: the link was replaced by a file"; exit 1; }
[ "$(readlink "$folder/game/AI/AIRacers.ini")" = ../../real/AIRacers.ini ] ||
  { echo "own name: the link changed"; exit 1; }
cmp -s "$folder/real/AIRacers.ini" "$demo/AI/AIRacers.ini" &&
  { echo "own name: the link's target kept the old text"; exit 1; }
grep -q "maxspeed=" "$folder/real/AIRacers.ini" || { echo "own name: the target is no game file"; exit 1; }
[ -z "$(ls -A "$folder/real" | grep -v -x AIRacers.ini)" ] ||
  { echo "own name: left beside the target: $(ls -A "$folder/real")"; exit 1; }

# To another name: refused, the file it leads to unchanged, nothing kept.
fresh
printf 'alias ll="ls -l"\n' >"$folder/real/.bashrc"
rm "$folder/game/AI/AIRacers.ini"
ln -s ../../real/.bashrc "$folder/game/AI/AIRacers.ini"
if save; then echo "another name: the save went through the link"; exit 1; fi
[ "$(cat "$folder/real/.bashrc")" = 'alias ll="ls -l"' ] || { echo "another name: the target changed"; exit 1; }
[ ! -e "$folder/game/AI/Before Rivalkit" ] || { echo "another name: the files were kept"; exit 1; }
cmp -s "$folder/game/AI/racetune.ini" "$demo/AI/racetune.ini" ||
  { echo "another name: racetune.ini changed"; exit 1; }

# The kept set's folder a link: refused, nothing written where it leads.
fresh
ln -s ../../real "$folder/game/AI/Before Rivalkit"
if save; then echo "linked set folder: the save went through"; exit 1; fi
[ -z "$(ls -A "$folder/real")" ] || { echo "linked set folder: written there: $(ls -A "$folder/real")"; exit 1; }
cmp -s "$folder/game/AI/AIRacers.ini" "$demo/AI/AIRacers.ini" ||
  { echo "linked set folder: AIRacers.ini changed"; exit 1; }

# The AI folder a link to a folder of its own name, in another case: written there; to a
# folder of another name: refused, nothing written there.
fresh
mv "$folder/game/AI" "$folder/real/ai"
ln -s ../real/ai "$folder/game/AI"
save || { echo "own-name AI folder: the save failed"; exit 1; }
[ -L "$folder/game/AI" ] || { echo "own-name AI folder: the link was replaced"; exit 1; }
[ -d "$folder/real/ai/Before Rivalkit" ] || { echo "own-name AI folder: nothing kept there"; exit 1; }
cmp -s "$folder/real/ai/AIRacers.ini" "$demo/AI/AIRacers.ini" &&
  { echo "own-name AI folder: AIRacers.ini kept the old text"; exit 1; }
fresh
mv "$folder/game/AI" "$folder/real/elsewhere"
ln -s ../real/elsewhere "$folder/game/AI"
if save; then echo "AI folder to another name: the save went through"; exit 1; fi
[ ! -e "$folder/real/elsewhere/Before Rivalkit" ] ||
  { echo "AI folder to another name: the files were kept there"; exit 1; }
cmp -s "$folder/real/elsewhere/AIRacers.ini" "$demo/AI/AIRacers.ini" ||
  { echo "AI folder to another name: AIRacers.ini changed"; exit 1; }

echo "under Wine a game file's link is followed only to its own name, the AI folder's to a folder of its own name, and never in the kept set's folder"
