#!/usr/bin/env bash
# Kills Rivalkit.exe's save path under Wine in the middle of saving, a few hundred times
# at random moments, as a crash or a killed task would. After each kill and the next
# start both game files must be there and hold exactly the bytes of one whole save; the
# next save must leave nothing else in the AI folder, neither a file of ours nor one of
# Windows' "*.tmp", but the set of kept copies, which holds the two copies and their
# record and nothing else. Every other kill hits the first save, which makes that set:
# it is then whole and checked, or not there.
# Arguments: the save-rounds helper (.exe), the demo game folder, the number of kills,
# and a mode:
#   store    a game below a protected folder whose AI folder takes no new file: the
#            saves go to the user's VirtualStore, and the game folder must never change;
#   inplace  an AI folder that takes no new file, with files that may be written: the
#            saves go over the files in place, recorded first in the set's folder;
#   restore  each save followed by going back to the set: each file is the game's own
#            or that save.
set -euo pipefail
# A loop that ended makes the write of its "go" fail, told below, instead of ending this
# script without a word.
trap '' PIPE
helper="$1"
demo="$2"
kills="${3:-200}"
mode="${4:-}"
export WINEDEBUG=-all

folder="$(mktemp -d)"
trap 'rm -rf "$folder"' EXIT

# A Wine program of its own that lives as long as this test: the Wine server ends as soon
# as its last program does, and turns away a program started in that instant, which the
# many short-lived programs here (and the other tests' beside them) would otherwise meet.
# It saves once into a copy of its own and waits for a line that comes at the end.
mkdir "$folder.keeper"
cp -r "$demo/." "$folder.keeper/"
mkfifo "$folder.keeper-line"
exec 9<>"$folder.keeper-line"
( cd "$folder.keeper" && exec wine "$helper" --wait . 1 <"$folder.keeper-line" >/dev/null 2>&1 ) &
keeper=$!
end_keeper() {
  echo done >&9
  wait "$keeper" 2>/dev/null || true
  rm -rf "$folder.keeper" "$folder.keeper-line"
}
trap 'end_keeper; rm -rf "$folder"' EXIT
game="$folder"
options=()
loop_options=()
case "$mode" in
  store) game="$folder/Programs/Game"; options=(--virtual-store) ;;
  inplace) loop_options=(--in-place) ;;
  restore) loop_options=(--with-restores) ;;
esac
mkdir -p "$game"
cp -r "$demo/." "$game/"
cd "$game"
# Where the saves land: the game's AI folder, or its place in the store (Wine's drive Z:
# is this system's root, and the store keeps the path without its drive).
ai="$game/AI"
[ "$mode" = store ] && ai="$folder/VirtualStore$game/AI"
kept="$ai/Before Rivalkit"

# The two whole saves the loop alternates between; going back, the game's own and the
# one save the loop makes.
wine "$helper" "${options[@]}" . 1 >/dev/null
cp "$ai/AIRacers.ini" "$folder.second-AIRacers"; cp "$ai/racetune.ini" "$folder.second-racetune"
if [ "$mode" = restore ]; then
  cp "$demo/AI/AIRacers.ini" "$folder.first-AIRacers"
  cp "$demo/AI/racetune.ini" "$folder.first-racetune"
else
  wine "$helper" "${options[@]}" . 2 >/dev/null
  cp "$ai/AIRacers.ini" "$folder.first-AIRacers"; cp "$ai/racetune.ini" "$folder.first-racetune"
fi
trap 'end_keeper; rm -rf "$folder" "$folder".first-* "$folder".second-* "$folder.loop-errors"' EXIT
cmp -s "$folder.first-AIRacers" "$folder.second-AIRacers" && { echo "the two saves are alike"; exit 1; }

one_whole_save() {
  cmp -s "$ai/$1" "$folder.first-$2" || cmp -s "$ai/$1" "$folder.second-$2"
}
# Whole and checked, or not there: both copies and their record, each copy the game's
# own or, made anew by a killed loop's first save, one of the two saves.
set_whole() {
  [ -e "$kept" ] || return 0
  [ -f "$kept/Rivalkit-copies.txt" ] || return 1
  local name
  for name in AIRacers racetune; do
    cmp -s "$kept/$name.ini" "$demo/AI/$name.ini" || cmp -s "$kept/$name.ini" "$folder.first-$name" ||
      cmp -s "$kept/$name.ini" "$folder.second-$name" || return 1
    grep -q " $(sha256sum <"$kept/$name.ini" | cut -d' ' -f1) $name.ini\$" \
      "$kept/Rivalkit-copies.txt" || return 1
  done
}
game_folder_unchanged() {
  [ "$mode" != store ] || diff -r "$demo/AI" "$game/AI" >/dev/null
}
file_id() {
  stat -c %i "$ai/racetune.ini"
}
game_folder_unchanged || { echo "the saves changed the game folder"; exit 1; }
[ -f "$kept/AIRacers.ini" ] && [ -f "$kept/racetune.ini" ] ||
  { echo "the first save kept no copy of the game's files"; exit 1; }
id="$(file_id)"

left=0
for ((kill = 1; kill <= kills; kill++)); do
  # The clean-up takes a file for abandoned only after a few minutes; let them pass.
  find "$ai" -mindepth 1 -exec touch -d '10 minutes ago' {} +
  # A program that Wine turned away, without a word of the helper's own ("save rounds:"),
  # is Wine's failure, not the save's: it is started once more.
  for attempt in 1 2; do
    coproc LOOP { exec wine "$helper" "${options[@]}" "${loop_options[@]}" --wait . 0 2>"$folder.loop-errors"; }
    ready=""
    read -r ready <&"${LOOP[0]}" || true
    [ -z "$ready" ] && [ "$attempt" = 1 ] && ! grep -q "save rounds:" "$folder.loop-errors" ||
      break
    # Bash forgets an ended loop's process id.
    [ -z "${LOOP_PID:-}" ] || wait "$LOOP_PID" 2>/dev/null || true
    sleep 1
  done
  [ -n "$ready" ] ||
    { echo "kill $kill: the save loop did not start: $(cat "$folder.loop-errors")"; exit 1; }
  ready="${ready%$'\r'}"
  [ "$ready" = saved ] || { echo "kill $kill: the save loop said '$ready'"; exit 1; }
  entries="$(ls -A "$ai" | grep -v -x 'Before Rivalkit' | tr '\n' ' ')"
  [ "$entries" = "AIRacers.ini racetune.ini " ] ||
    { echo "kill $kill: after a save the AI folder holds: $entries"; exit 1; }
  # A save that changed nothing made no set.
  entries="$(ls -A "$kept" 2>/dev/null | tr '\n' ' ' || true)"
  [ ! -e "$kept" ] || [ "$entries" = "AIRacers.ini Rivalkit-copies.txt racetune.ini " ] ||
    { echo "kill $kill: after a save the set's folder holds: $entries"; exit 1; }
  if [ "$mode" = inplace ] && [ "$(file_id)" != "$id" ]; then
    echo "kill $kill: not saved in place"; exit 1
  fi
  # The loop's next save, which changes the files, then makes the set anew; where the AI
  # folder takes no new file there can be none, and going back needs the game's own.
  [ "$mode" = inplace ] || [ "$mode" = restore ] || ((kill % 2)) || rm -rf "$kept"
  if ! { echo go >&"${LOOP[1]}"; } 2>/dev/null; then
    echo "kill $kill: the save loop ended before its next save: $(cat "$folder.loop-errors")"
    exit 1
  fi
  # One save of both files takes a few milliseconds under Wine.
  sleep "0.0$((RANDOM % 10))$((RANDOM % 10))"
  if [ -n "${LOOP_PID:-}" ]; then
    kill -KILL "$LOOP_PID" 2>/dev/null || true
    wait "$LOOP_PID" 2>/dev/null || true
  fi
  set_whole || { echo "kill $kill: the set is not whole"; ls -la "$kept"; exit 1; }
  # The next start finishes what a kill left unfinished; a replacement leaves nothing to.
  [ "$mode" != inplace ] || wine "$helper" "${options[@]}" --start-only . 1 >/dev/null
  one_whole_save AIRacers.ini AIRacers || { echo "kill $kill: AIRacers.ini torn or missing"; exit 1; }
  one_whole_save racetune.ini racetune || { echo "kill $kill: racetune.ini torn or missing"; exit 1; }
  game_folder_unchanged || { echo "kill $kill: the game folder changed"; exit 1; }
  [ "$(ls -A "$ai" | grep -v -x 'Before Rivalkit' | wc -l)" = 2 ] || left=$((left + 1))
done
echo "$kills kills under Wine${mode:+ ($mode)}: no file torn or missing, $left left a file for the next save"
