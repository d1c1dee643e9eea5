#!/usr/bin/env bash
# Cold start of Rivalkit.exe under Wine, to its window on screen, against a bare Win32
# window of the same size built the same way: each is started RUNS times (default 7) on a
# virtual display in a copy of the demo game folder, and the time until its window is
# mapped is taken; the medians and peak memory (the Wine process's resident set) follow.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
runs="${RUNS:-7}"
scripts/build-windows.sh >/dev/null
. scripts/common.sh
scripts/install-deps.sh xdotool >/dev/null

export WINEPREFIX="$root/build/wine" WINEDEBUG=-all
work="$(mktemp -d)"
trap 'wineserver -k 2>/dev/null || true; kill "$xvfb" 2>/dev/null || true; rm -rf "$work"' EXIT
cp -R examples/demo-game/. "$work/"
display=":$((RANDOM % 400 + 100))"
Xvfb "$display" -screen 0 1024x768x24 >/dev/null 2>&1 &
xvfb=$!
export DISPLAY="$display"
sleep 1
wineserver -p 60  # a warm server, as on a desktop where Wine already runs

measure() {  # program, window name -> "milliseconds kilobytes"
  local start end launcher pid rss
  start=$(date +%s%N)
  wine "$1" >/dev/null 2>&1 &
  launcher=$!
  xdotool search --sync --onlyvisible --name "$2" >/dev/null
  end=$(date +%s%N)
  pid="$(pgrep -f "$(basename "$1")" | head -1)"
  rss="$(awk '/VmHWM/ {print $2}' "/proc/$pid/status" 2>/dev/null || echo 0)"
  kill "$pid" 2>/dev/null || true
  wait "$launcher" 2>/dev/null || true
  echo "$(((end - start) / 1000000)) ${rss:-0}"
}

median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

cd "$work"
for program in "$root/build/windows/src/win32/Rivalkit.exe:Rivalkit 1.20" \
               "$root/build/windows/bench/win32/bare_window.exe:Bare window"; do
  exe="${program%%:*}"
  name="${program#*:}"
  measure "$exe" "$name" >/dev/null  # the first start warms the caches
  times=(); memory=()
  for _ in $(seq "$runs"); do
    read -r ms kb < <(measure "$exe" "$name")
    times+=("$ms"); memory+=("$kb")
  done
  printf '%-14s %5s ms  %6s KB peak\n' "$(basename "$exe")" \
    "$(printf '%s\n' "${times[@]}" | median)" "$(printf '%s\n' "${memory[@]}" | median)"
done
