#!/usr/bin/env bash
# Kills Rivalkit.exe's save path under Wine in the middle of saving, a few hundred times
# at random moments, as a crash or a killed task would. After each kill both game files
# must be there and hold exactly the bytes of one whole save; the next save must leave
# nothing else in the AI folder, neither a file of ours nor one of Windows' "*.tmp".
# Arguments: the save-rounds helper (.exe), the demo game folder, the number of kills.
set -euo pipefail
helper="$1"
demo="$2"
kills="${3:-200}"
export WINEDEBUG=-all

folder="$(mktemp -d)"
trap 'rm -rf "$folder"' EXIT
cp -r "$demo/." "$folder/"
cd "$folder"

# The two whole saves the loop alternates between.
wine "$helper" . 1 >/dev/null
cp AI/AIRacers.ini "$folder.second-AIRacers"; cp AI/racetune.ini "$folder.second-racetune"
wine "$helper" . 2 >/dev/null
cp AI/AIRacers.ini "$folder.first-AIRacers"; cp AI/racetune.ini "$folder.first-racetune"
trap 'rm -rf "$folder" "$folder".first-* "$folder".second-*' EXIT
cmp -s "$folder.first-AIRacers" "$folder.second-AIRacers" && { echo "the two saves are alike"; exit 1; }

one_whole_save() {
  cmp -s "AI/$1" "$folder.first-$2" || cmp -s "AI/$1" "$folder.second-$2"
}

left=0
for ((kill = 1; kill <= kills; kill++)); do
  # The clean-up takes a file for abandoned only after a few minutes; let them pass.
  find AI -mindepth 1 -exec touch -d '10 minutes ago' {} +
  coproc LOOP { exec wine "$helper" --wait . 0 2>/dev/null; }
  read -r ready <&"${LOOP[0]}" || { echo "kill $kill: the save loop did not start"; exit 1; }
  ready="${ready%$'\r'}"
  [ "$ready" = saved ] || { echo "kill $kill: the save loop said '$ready'"; exit 1; }
  entries="$(ls -A AI | tr '\n' ' ')"
  [ "$entries" = "AIRacers.ini racetune.ini " ] ||
    { echo "kill $kill: after a save the AI folder holds: $entries"; exit 1; }
  echo go >&"${LOOP[1]}"
  # One save of both files takes a few milliseconds under Wine.
  sleep "0.0$((RANDOM % 10))$((RANDOM % 10))"
  kill -KILL "$LOOP_PID" 2>/dev/null || true
  wait "$LOOP_PID" 2>/dev/null || true
  one_whole_save AIRacers.ini AIRacers || { echo "kill $kill: AIRacers.ini torn or missing"; exit 1; }
  one_whole_save racetune.ini racetune || { echo "kill $kill: racetune.ini torn or missing"; exit 1; }
  [ "$(ls -A AI | wc -l)" = 2 ] || left=$((left + 1))
done
echo "$kills kills under Wine: no file torn or missing, $left left a file for the next save"
