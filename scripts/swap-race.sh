#!/usr/bin/env bash
# Races Rivalkit against another program that swaps an entry of the game folder for a link
# and back, as fast as it can, and counts the runs in which a write landed outside or an
# outside byte reached the game files, the set or the data folder. The exhaustive form of
# this race is SwapAtEveryStepTest; this one takes real processes and real timing.
#
#   scripts/swap-race.sh PROGRAM [RUNS]
#
# PROGRAM: the Linux program (build/werror/src/app/rivalkit), or Rivalkit.exe, which is then
# started with wine (WINEPREFIX as set). RUNS: per case and write (a first save, a later
# save, going back), default 300.
set -euo pipefail
program="$(realpath "$1")"
runs="${2:-300}"
demo="$(cd "$(dirname "$0")/.." && pwd)/examples/demo-game"
run=("$program")
[[ "$program" == *.exe ]] && run=(wine "$program")
work="$(mktemp -d)"
trap 'kill "${swapper:-0}" 2>/dev/null || true; rm -rf "$work"' EXIT
export HOME="$work/home" XDG_STATE_HOME="$work/home/.local/state" WINEDEBUG=-all
mkdir -p "$HOME"
mark=OUTSIDE
printf 'traffic_speed = 61\nhelicopter_top_speed = 201\n' >"$work/a.tuning"
printf 'traffic_speed = 62\nhelicopter_top_speed = 202\n' >"$work/b.tuning"

# The outside: a file of another name, a set of other files, a folder of another name.
lay_out_outside() {
  rm -rf "$work/outside"
  mkdir -p "$work/outside/set" "$work/outside/elsewhere"
  printf '[Advanced]\r\n; %s\r\n' "$mark" >"$work/outside/victim.ini"
  for f in AIRacers.ini racetune.ini; do
    printf '[entity2]\r\nattitude=timid\r\n; %s\r\n' "$mark" >"$work/outside/set/$f"
    cp "$work/outside/set/$f" "$work/outside/elsewhere/$f"
  done
}

# Swaps $1 for a link to $2 and back until killed, each time in one step (renameat2 with
# RENAME_EXCHANGE), so that the name is always there, one or the other.
swap_loop() {
  exec python3 - "$1" "$2" <<'EOF'
import ctypes, os, sys
entry, target = sys.argv[1], sys.argv[2]
link = os.path.join(os.path.dirname(entry), ".swap-link")
os.symlink(target, link)
libc = ctypes.CDLL(None, use_errno=True)
AT_FDCWD, RENAME_EXCHANGE = -100, 2
a, b = link.encode(), entry.encode()
while True:
    libc.renameat2(AT_FDCWD, a, AT_FDCWD, b, RENAME_EXCHANGE)
EOF
}

# Every entry outside, and the bytes of each file.
outside_now() {
  (cd "$work/outside" && find . -printf '%y %p\n' | sort && find . -type f -exec sha256sum {} + |
    sort)
}

# The game folder's own files, the set and the data folder hold no outside byte; the
# outside is as it was.
clean() {
  local before="$1"
  [ "$(outside_now)" = "$before" ] || return 1
  ! grep -rqs "$mark" "$work/game/AI" "$HOME/.local" 2>/dev/null
}

declare -A entries=(
  [game-file]="AI/racetune.ini:$work/outside/victim.ini"
  [set-folder]="AI/Before Rivalkit:$work/outside/set"
  [kept-copy]="AI/Before Rivalkit/racetune.ini:$work/outside/set/racetune.ini"
  [ai-folder]="AI:$work/outside/elsewhere"
)
failed=0
for swapped in game-file set-folder kept-copy ai-folder; do
  for command in first-save later-save restore; do
    # Before a first save there is no set to swap a copy of.
    [ "$swapped" = kept-copy ] && [ "$command" = first-save ] && continue
    outside_writes=0
    for ((i = 0; i < runs; i++)); do
      rm -rf "$work/game" "$HOME/.local"
      cp -r "$demo" "$work/game"
      if [ "$command" != first-save ]; then
        (cd "$work/game" && "${run[@]}" --apply "$work/a.tuning" . >/dev/null 2>&1) || true
      fi
      lay_out_outside
      before="$(outside_now)"
      swap_case="${entries[$swapped]}"
      swap_loop "$work/game/${swap_case%%:*}" "${swap_case#*:}" &
      swapper=$!
      # Under way once its link stands.
      link="$(dirname "$work/game/${swap_case%%:*}")/.swap-link"
      until [ -L "$link" ] || [ -e "$link" ]; do sleep 0.002; done
      if [ "$command" != restore ]; then
        (cd "$work/game" && "${run[@]}" --apply "$work/b.tuning" . >/dev/null 2>&1) || true
      else
        (cd "$work/game" && "${run[@]}" --restore . >/dev/null 2>&1) || true
      fi
      kill "$swapper" 2>/dev/null || true
      wait "$swapper" 2>/dev/null || true
      # Back as it was, whatever moment the swapper was killed at.
      entry="$work/game/${swap_case%%:*}"
      folder="$(dirname "$entry")"
      if [ -L "$entry" ] && [ -e "$folder/.swap-link" ] && [ ! -L "$folder/.swap-link" ]; then
        rm "$entry"
        mv -T "$folder/.swap-link" "$entry"
      fi
      rm -f "$folder/.swap-link"
      clean "$before" || outside_writes=$((outside_writes + 1))
    done
    echo "$swapped $command: $outside_writes of $runs runs wrote outside or read an outside byte in"
    failed=$((failed + outside_writes))
  done
done
[ "$failed" = 0 ]
