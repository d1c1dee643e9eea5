#!/usr/bin/env bash
# Photographs the real window under a virtual X server, so the README's picture can be
# made again after a change. Needs Xvfb, xdotool, xrdb and ImageMagick's import.
#
#   docs/screenshot.sh [DPI] [OUTPUT.png] [PAGE] [LANGUAGE]
#
# DPI is the screen density the program sees (default 96), PAGE the tab shown, 0 to 3
# (default 0), LANGUAGE de (the built-in texts, default) or en (after a click on the
# English flag). The program runs on a scratch copy of the demo game folder with the
# language file beside it; it is stopped without closing, so nothing is saved.
# RIVALKIT_BIN names the program (default: the release build, else the dev build).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
. "$root/scripts/common.sh"
dpi="${1:-96}"
out="${2:-$root/docs/rivalkit.png}"
page="${3:-0}"
language="${4:-de}"

bin="${RIVALKIT_BIN:-}"
if [ -z "$bin" ]; then
  for candidate in "$root/build/release/src/app/rivalkit" "$root/build/dev/src/app/rivalkit"; do
    if [ -x "$candidate" ]; then bin="$candidate"; break; fi
  done
fi
[ -n "$bin" ] && [ -x "$bin" ] || { echo "screenshot.sh: build Rivalkit first (cmake --preset release)" >&2; exit 2; }
for tool in Xvfb xdotool xrdb import; do
  command -v "$tool" >/dev/null || { echo "screenshot.sh: $tool is missing" >&2; exit 2; }
done

scratch="$(mktemp -d)"
xvfb_pid=""
app_pid=""
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT

cp -R "$root/examples/demo-game/." "$scratch/"
cp "$root/resources/rivalkit.ini" "$scratch/"

# A free display number.
display="$(free_display 90)"
Xvfb ":$display" -screen 0 1280x1024x24 -dpi "$dpi" -nolisten tcp -noreset >/dev/null 2>&1 &
xvfb_pid=$!
export DISPLAY=":$display"
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
# Qt takes the font density from the X resources, as desktops set it.
echo "Xft.dpi: $dpi" | xrdb -merge

(cd "$scratch" && exec env QT_QPA_PLATFORM=xcb "$bin") >/dev/null 2>&1 &
app_pid=$!
window="$(xdotool search --sync --onlyvisible --name '^Rivalkit [0-9.]+$' | head -n 1)"
photograph_window "$window" "$dpi" "$page" "$language" "$out"
