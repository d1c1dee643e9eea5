#!/usr/bin/env bash
# Start-up of the window against a bare Qt Widgets window of the same size, side by side
# in one run: the time from starting the process to the window's first paint (each ends
# right after it), and the peak memory. Both are release builds of this tree, shown on a
# virtual X server at 96 dpi, with the demo game folder. The files are in the page cache
# (a few warm-up runs come first), so the figures are those of a start from a warm disk.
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
cmake --build --preset release --target Rivalkit rivalkit_bare_window >/dev/null
program="$root/build/release/src/app/rivalkit"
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
hyperfine --shell=none --warmup 5 --runs "$runs" --export-json "$scratch/times.json" \
  --command-name rivalkit "env RIVALKIT_QUIT_AFTER_PAINT=1 $program" \
  --command-name "bare window" "$bare" >&2

# Peak resident memory, the median of several runs of each.
peak() {
  for _ in $(seq 9); do /usr/bin/time -f %M "$@" 2>&1 >/dev/null | tail -n 1; done | sort -n | sed -n 5p
}
program_kb="$(peak env RIVALKIT_QUIT_AFTER_PAINT=1 "$program")"
bare_kb="$(peak "$bare")"

python3 - "$scratch/times.json" "$program_kb" "$bare_kb" <<'PY'
import json, sys
results = {r["command"]: r for r in json.load(open(sys.argv[1]))["results"]}
program, bare = results["rivalkit"], results["bare window"]
program_kb, bare_kb = int(sys.argv[2]), int(sys.argv[3])
print()
print("| start to first paint | time (mean ± sd) | median | peak memory |")
print("| --- | --- | --- | --- |")
for name, r, kb in (("rivalkit", program, program_kb), ("bare Qt window", bare, bare_kb)):
    print(f"| {name} | {r['mean'] * 1000:.1f} ± {r['stddev'] * 1000:.1f} ms "
          f"| {r['median'] * 1000:.1f} ms | {kb / 1024:.1f} MB |")
print(f"| ratio | {program['mean'] / bare['mean']:.2f} | {program['median'] / bare['median']:.2f} "
      f"| {program_kb / bare_kb:.2f} |")
PY
