#!/usr/bin/env bash
# Photographs Rivalkit.exe under Wine on a virtual X server, as docs/screenshot.sh does
# the Linux program. Needs Wine, Xvfb, xdotool and ImageMagick's import.
#
#   docs/screenshot-exe.sh [DPI] [OUTPUT.png] [PAGE] [LANGUAGE]
#
# DPI is the density Wine gives its programs (LogPixels, default 96), PAGE the tab shown,
# 0 to 3, LANGUAGE de or en (after a click on the English flag). The program runs on a
# scratch copy of the demo game folder with the language file beside it and is stopped
# without closing, so nothing is saved. The Wine prefix is build/wine-shots, made on
# first use; RIVALKIT_EXE names the program (default: build/windows/src/win32/Rivalkit.exe).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
. "$root/scripts/common.sh"
dpi="${1:-96}"
out="${2:-$root/docs/rivalkit-exe.png}"
page="${3:-0}"
language="${4:-de}"
exe="${RIVALKIT_EXE:-$root/build/windows/src/win32/Rivalkit.exe}"
[ -f "$exe" ] || { echo "screenshot-exe.sh: build Rivalkit.exe first (scripts/build-windows.sh)" >&2; exit 2; }
for tool in wine wineserver Xvfb xdotool import; do
  command -v "$tool" >/dev/null || { echo "screenshot-exe.sh: $tool is missing" >&2; exit 2; }
done

export WINEPREFIX="$root/build/wine-shots" WINEDEBUG=-all
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  mkdir -p "$WINEPREFIX"
  WINEDLLOVERRIDES="mscoree=;mshtml=" wineboot -i >/dev/null 2>&1
  wineserver -w
fi

scratch="$(mktemp -d)"
xvfb_pid=""
cleanup() {
  wineserver -k 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT
cp -R "$root/examples/demo-game/." "$scratch/"
cp "$root/resources/rivalkit.ini" "$scratch/"
cp "$exe" "$scratch/Rivalkit.exe"

display="$(free_display 90)"
Xvfb ":$display" -screen 0 1600x1200x24 -nolisten tcp -noreset >/dev/null 2>&1 &
xvfb_pid=$!
export DISPLAY=":$display"
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
# The density Wine's programs see; a new one takes effect with the next Wine server.
wineserver -k 2>/dev/null || true
wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1
wineserver -w

(cd "$scratch" && exec wine Rivalkit.exe) >/dev/null 2>&1 &
window="$(xdotool search --sync --onlyvisible --name '^Rivalkit [0-9.]+$' | head -n 1)"
sleep 1  # Wine draws the window a moment after it maps it
photograph_window "$window" "$dpi" "$page" "$language" "$out"
