#!/usr/bin/env bash
# Kills the real program at random moments while it opens and closes a game folder (the
# window closes itself once shown and saves), as a crash, a killed task or a power button
# would. After every kill each game file must be the old one or the whole new one, and
# each kept copy whole or not there.
# Arguments: "linux" and the rivalkit program, or "wine" and Rivalkit.exe; the demo game
# folder; the number of kills.
set -euo pipefail
mode="$1"
program="$(realpath "$2")"
demo="$(realpath "$3")"
kills="${4:-40}"
export WINEDEBUG=-all QT_QPA_PLATFORM=offscreen RIVALKIT_CLOSE_AFTER_PAINT=1
export RIVALKIT_CLOSE_AFTER_SHOW=1
folder="$(mktemp -d)"
trap 'rm -rf "$folder"' EXIT
export XDG_CONFIG_HOME="$folder/config"

# A game folder that lacks two keys, so that closing writes both files.
prepare() {
  rm -rf "$folder/game"
  mkdir "$folder/game"
  cp -r "$demo/." "$folder/game/"
  sed -i '/^speed=/d' "$folder/game/AI/AIRacers.ini"
  sed -i '0,/^Racer.OverallSpeedFactor=/{/^Racer.OverallSpeedFactor=/d}' "$folder/game/AI/racetune.ini"
}
# Started in the background, the process is the program itself, so a kill reaches it.
run() {
  cd "$folder/game"
  if [ "$mode" = wine ]; then
    exec wine "$program" >/dev/null 2>&1
  else
    exec "$program" . >/dev/null 2>&1
  fi
}

# Once to start what a first run starts (Wine's server), then timed.
prepare
(run)
prepare
cp "$folder/game/AI/AIRacers.ini" "$folder/old-AIRacers.ini"
cp "$folder/game/AI/racetune.ini" "$folder/old-racetune.ini"
start=$(date +%s%N)
(run)
took=$((($(date +%s%N) - start) / 1000000))
cp "$folder/game/AI/AIRacers.ini" "$folder/new-AIRacers.ini"
cp "$folder/game/AI/racetune.ini" "$folder/new-racetune.ini"
cmp -s "$folder/old-AIRacers.ini" "$folder/new-AIRacers.ini" && { echo "closing saved nothing"; exit 1; }

whole() {  # file, then its name among old-/new-
  cmp -s "$1" "$folder/old-$2" || cmp -s "$1" "$folder/new-$2"
}
for ((kill = 1; kill <= kills; kill++)); do
  prepare
  run & pid=$!
  # Anywhere from the start to the end of one whole run.
  sleep "$(awk -v ms=$((RANDOM % (took + 1))) 'BEGIN { printf "%.3f", ms / 1000 }')"
  kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  for name in AIRacers.ini racetune.ini; do
    whole "$folder/game/AI/$name" "$name" || { echo "kill $kill: $name torn or missing"; exit 1; }
    kept="$folder/game/AI/Before Rivalkit/$name"
    [ ! -e "$kept" ] || cmp -s "$kept" "$folder/old-$name" ||
      { echo "kill $kill: the kept $name is torn"; exit 1; }
  done
done
echo "$kills kills of the $mode program's close (one run $took ms): no file torn or missing"
