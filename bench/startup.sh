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
# The three are started in turn, round after round (bench/in_turn.py); a ratio's median is
# that of the rounds' own ratios.
table() {  # title
  PYTHONDONTWRITEBYTECODE=1 PYTHONPATH="$root/bench" python3 - "$1" "$runs" "$program" "$bare" <<'PY'
import statistics, sys
from in_turn import run_in_turn
title, runs, program, bare = sys.argv[1], int(sys.argv[2]), sys.argv[3], sys.argv[4]
commands = [
    ("rivalkit", [program], {"RIVALKIT_QUIT_AFTER_PAINT": "1"}, None),
    ("bare window", [bare], None, None),
    ("bare window with text", [bare, "--text"], None, None),
]
names = [name for name, _, _, _ in commands]
times, memory = run_in_turn(commands, runs, warmups=5)
print()
print(f"| {title} | start to first paint (mean ± sd) | median | peak memory |")
print("| --- | --- | --- | --- |")
for name in names:
    t = times[name]
    print(f"| {name} | {statistics.mean(t) * 1000:.1f} ± {statistics.stdev(t) * 1000:.1f} ms "
          f"| {statistics.median(t) * 1000:.1f} ms | {statistics.median(memory[name]) / 1024:.1f} MB |")
ours = times["rivalkit"]
for name in ("bare window", "bare window with text"):
    paired = [a / b for a, b in zip(ours, times[name])]
    print(f"| ratio to the {name} | {statistics.mean(ours) / statistics.mean(times[name]):.2f} "
          f"| {statistics.median(paired):.2f} "
          f"| {statistics.median(memory['rivalkit']) / statistics.median(memory[name]):.2f} |")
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
