#!/usr/bin/env bash
# rivalkit --list-games from a terminal, without a display: the game folders found in a
# made-up home, one a line and whole, status 0; none found says where it looked, status 2.
set -euo pipefail
program="$1"
export QT_QPA_PLATFORM=xcb DISPLAY= WAYLAND_DISPLAY=
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
export HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/config"
unset WINEPREFIX
game="$HOME/.wine/drive_c/Program Files (x86)/EA GAMES/Need For Speed Hot Pursuit 2"
mkdir -p "$game/AI" "$HOME/Games/racing/drive_c/NFS/ai"
touch "$game/AI/AIRacers.ini" "$game/AI/racetune.ini"
touch "$HOME/Games/racing/drive_c/NFS/ai/AIRACERS.INI" "$HOME/Games/racing/drive_c/NFS/ai/RaceTune.ini"
output="$("$program" --list-games)"
expected="$game
$HOME/Games/racing/drive_c/NFS"
[ "$output" = "$expected" ] || { printf 'listed:\n%s\n' "$output"; exit 1; }

rm -rf "${HOME:?}"/*  "$HOME"/.wine
set +e
output="$("$program" --list-games 2>&1 >/dev/null)"
status=$?
set -e
[ "$status" = 2 ] && [[ "$output" == *"no game folder found; looked in"* ]] ||
  { echo "none found: status $status, said: $output"; exit 1; }
echo "--list-games: two found, then none"
