#!/usr/bin/env bash
# Kills Rivalkit.exe's save path under Wine in the middle of saving, a few hundred times
# at random moments, as a crash or a killed task would. After each kill both game files
# must be there and hold exactly the bytes of one whole save; the next save must leave
# nothing else in the AI folder, neither a file of ours nor one of Windows' "*.tmp", but
# the kept copy of the game's files. Every other kill hits the first save, which makes
# that copy: each kept file is then whole or not there.
# Arguments: the save-rounds helper (.exe), the demo game folder, the number of kills,
# and "store" for a game below a protected folder whose AI folder takes no new file:
# there the saves go to the user's VirtualStore, and the game folder must never change.
set -euo pipefail
helper="$1"
demo="$2"
kills="${3:-200}"
mode="${4:-}"
export WINEDEBUG=-all

folder="$(mktemp -d)"
trap 'rm -rf "$folder"' EXIT
game="$folder"
options=()
if [ "$mode" = store ]; then
  game="$folder/Programs/Game"
  options=(--virtual-store)
fi
mkdir -p "$game"
cp -r "$demo/." "$game/"
cd "$game"
# Where the saves land: the game's AI folder, or its place in the store (Wine's drive Z:
# is this system's root, and the store keeps the path without its drive).
ai="$game/AI"
[ "$mode" = store ] && ai="$folder/VirtualStore$game/AI"

# The two whole saves the loop alternates between.
wine "$helper" "${options[@]}" . 1 >/dev/null
cp "$ai/AIRacers.ini" "$folder.second-AIRacers"; cp "$ai/racetune.ini" "$folder.second-racetune"
wine "$helper" "${options[@]}" . 2 >/dev/null
cp "$ai/AIRacers.ini" "$folder.first-AIRacers"; cp "$ai/racetune.ini" "$folder.first-racetune"
trap 'rm -rf "$folder" "$folder".first-* "$folder".second-*' EXIT
cmp -s "$folder.first-AIRacers" "$folder.second-AIRacers" && { echo "the two saves are alike"; exit 1; }

one_whole_save() {
  cmp -s "$ai/$1" "$folder.first-$2" || cmp -s "$ai/$1" "$folder.second-$2"
}
kept_whole() {
  [ ! -e "$ai/Before Rivalkit/$1" ] || cmp -s "$ai/Before Rivalkit/$1" "$demo/AI/$1" ||
    cmp -s "$ai/Before Rivalkit/$1" "$folder.first-$2" ||
    cmp -s "$ai/Before Rivalkit/$1" "$folder.second-$2"
}
game_folder_unchanged() {
  [ "$mode" != store ] || diff -r "$demo/AI" "$game/AI" >/dev/null
}
game_folder_unchanged || { echo "the saves changed the game folder"; exit 1; }
[ -f "$ai/Before Rivalkit/AIRacers.ini" ] && [ -f "$ai/Before Rivalkit/racetune.ini" ] ||
  { echo "the first save kept no copy of the game's files"; exit 1; }

left=0
for ((kill = 1; kill <= kills; kill++)); do
  # The clean-up takes a file for abandoned only after a few minutes; let them pass.
  find "$ai" -mindepth 1 -exec touch -d '10 minutes ago' {} +
  coproc LOOP { exec wine "$helper" "${options[@]}" --wait . 0 2>/dev/null; }
  read -r ready <&"${LOOP[0]}" || { echo "kill $kill: the save loop did not start"; exit 1; }
  ready="${ready%$'\r'}"
  [ "$ready" = saved ] || { echo "kill $kill: the save loop said '$ready'"; exit 1; }
  entries="$(ls -A "$ai" | grep -v -x 'Before Rivalkit' | tr '\n' ' ')"
  [ "$entries" = "AIRacers.ini racetune.ini " ] ||
    { echo "kill $kill: after a save the AI folder holds: $entries"; exit 1; }
  # The loop's next save, which changes the files, then makes the kept copy anew.
  ((kill % 2)) || rm -rf "$ai/Before Rivalkit"
  echo go >&"${LOOP[1]}"
  # One save of both files takes a few milliseconds under Wine.
  sleep "0.0$((RANDOM % 10))$((RANDOM % 10))"
  kill -KILL "$LOOP_PID" 2>/dev/null || true
  wait "$LOOP_PID" 2>/dev/null || true
  one_whole_save AIRacers.ini AIRacers || { echo "kill $kill: AIRacers.ini torn or missing"; exit 1; }
  one_whole_save racetune.ini racetune || { echo "kill $kill: racetune.ini torn or missing"; exit 1; }
  kept_whole AIRacers.ini AIRacers || { echo "kill $kill: the kept AIRacers.ini is torn"; exit 1; }
  kept_whole racetune.ini racetune || { echo "kill $kill: the kept racetune.ini is torn"; exit 1; }
  game_folder_unchanged || { echo "kill $kill: the game folder changed"; exit 1; }
  [ "$(ls -A "$ai" | grep -v -x 'Before Rivalkit' | wc -l)" = 2 ] || left=$((left + 1))
done
echo "$kills kills under Wine${mode:+ ($mode)}: no file torn or missing, $left left a file for the next save"
