#!/usr/bin/env bash
# Builds Rivalkit and starts it in a game folder: the one given, or else a working copy
# of the bundled demo game folder, made under demo/ on first use and kept between runs.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
. scripts/common.sh
scripts/install-deps.sh "${BUILD_PACKAGES[@]}"

cmake --preset release >/dev/null
cmake --build --preset release

if [ $# -ge 1 ]; then
  game="$(cd "$1" && pwd)"
else
  game="$root/demo/game"
  if [ ! -d "$game" ]; then
    mkdir -p "$game"
    cp -R examples/demo-game/. "$game/"
  fi
  # The language file lies beside the tool in the game folder.
  [ -f "$game/rivalkit.ini" ] || cp resources/rivalkit.ini "$game/" 2>/dev/null || true
fi
echo "Game folder: $game"
cd "$game"
exec "$root/build/release/src/app/rivalkit"
