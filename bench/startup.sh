#!/usr/bin/env bash
# Start-up of the window against a bare Qt Widgets window of the same size, side by side
# in one run: the time from starting the process to the window's first paint, and the
# peak memory. Each program ends right after its first paint without taking itself down,
# so that what a close costs is not counted (Qt's font database, for one, loads the whole
# font configuration at exit only to free it, which made a bare window look 16 ms slower).
# A bare window with one line of text shows the floor of any window with text: it loads
# the fonts as well. All are release builds of this tree, shown on a virtual X server at
# 96 dpi, with the demo game folder, the files in the page cache (a few warm-up runs
# come first). The second table repeats the run with accessibility switched on on the
# desktop's bus, as under a screen reader.
#
#   bench/startup.sh [RUNS]      RUNS timed starts of each (default 40)
set -euo pipefail
# A desktop session has a D-Bus session bus, which Qt's accessibility support connects to
# as soon as the first control carries an accessible name. Without one, Qt tries to
# start a bus for every run, which no desktop would; so both programs run on one bus.
if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ] && command -v dbus-run-session >/dev/null; then
  exec dbus-run-session -- "$0" "$@"
fi
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
. scripts/common.sh
scripts/install-deps.sh "${BUILD_PACKAGES[@]}" "${DESKTOP_TOOL_PACKAGES[@]}"
runs="${1:-40}"

cmake --preset release >/dev/null
# The program's test build: the shipped one reads no switch to end after its first paint.
cmake --build --preset release --target rivalkit_test_driven rivalkit_bare_window >/dev/null
program="$root/build/release/src/app/rivalkit_test_driven"
bare="$root/build/release/bench/startup/rivalkit_bare_window"

scratch="$(mktemp -d)"
xvfb_pid=""
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT
cp -R examples/demo-game/. "$scratch/"

display="$(free_display 90)"
Xvfb ":$display" -screen 0 1280x1024x24 -dpi 96 -nolisten tcp -noreset >/dev/null 2>&1 &
xvfb_pid=$!
export DISPLAY=":$display" QT_QPA_PLATFORM=xcb
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
echo "Xft.dpi: 96" | xrdb -merge

cd "$scratch"
# Peak resident memory, the median of several runs.
peak() {
  for _ in $(seq 9); do /usr/bin/time -f %M "$@" 2>&1 >/dev/null | tail -n 1; done | sort -n | sed -n 5p
}
table() {  # title
  hyperfine --shell=none --warmup 5 --runs "$runs" --export-json "$scratch/times.json" \
    --command-name rivalkit "env RIVALKIT_QUIT_AFTER_PAINT=1 $program" \
    --command-name "bare window" "$bare" \
    --command-name "bare window with text" "$bare --text" >&2
  python3 - "$1" "$scratch/times.json" "$(peak env RIVALKIT_QUIT_AFTER_PAINT=1 "$program")" \
    "$(peak "$bare")" "$(peak "$bare" --text)" <<'PY'
import json, sys
title, times = sys.argv[1], sys.argv[2]
results = {r["command"]: r for r in json.load(open(times))["results"]}
kb = dict(zip(("rivalkit", "bare window", "bare window with text"), map(int, sys.argv[3:6])))
print()
print(f"| {title} | start to first paint (mean ± sd) | median | peak memory |")
print("| --- | --- | --- | --- |")
for name in ("rivalkit", "bare window", "bare window with text"):
    r = results[name]
    print(f"| {name} | {r['mean'] * 1000:.1f} ± {r['stddev'] * 1000:.1f} ms "
          f"| {r['median'] * 1000:.1f} ms | {kb[name] / 1024:.1f} MB |")
program = results["rivalkit"]
for name in ("bare window", "bare window with text"):
    r = results[name]
    print(f"| ratio to the {name} | {program['mean'] / r['mean']:.2f} "
          f"| {program['median'] / r['median']:.2f} | {kb['rivalkit'] / kb[name]:.2f} |")
PY
}
table "accessibility off"
# As a screen reader does: the accessibility bus says it is enabled.
if dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
  org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:IsEnabled \
  variant:boolean:true >/dev/null 2>&1; then
  table "accessibility on"
else
  echo "startup.sh: no accessibility bus (at-spi2-core); the second table is left out" >&2
fi
