#!/usr/bin/env bash
# Saves of a game folder of two 50 MB files as whole processes, each beside its floor in the
# same run: a process that replaces both game files durably (each written as a new file,
# flushed, renamed into place, the folder flushed) and does nothing else. Every save runs as
# the program a player starts: a later save and the first save (`rivalkit --apply`, both
# files changing; the first keeps the game's files first), going back (`rivalkit --restore`),
# and a save in place, for an AI folder that takes no new file (as a player's account,
# `nobody`, the floor then too). Before each timed run the folder is laid out again and the
# disk synced, so that no run pays for another's writes. Prints the medians, the ratio of
# each save to its floor, and each save's peak memory beside the folder's size.
#
#   bench/saves.sh [RUNS]      RUNS timed runs of each (default 10); as root, for `nobody`
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
. scripts/common.sh
scripts/install-deps.sh "${BUILD_PACKAGES[@]}" "${DESKTOP_TOOL_PACKAGES[@]}"
runs="${1:-10}"
[ "$(id -u)" = 0 ] || { echo "bench/saves.sh: run it as root, for the save as nobody" >&2; exit 2; }

cmake --preset release >/dev/null
cmake --build --preset release --target Rivalkit rivalkit_durable_copy >/dev/null
program="$root/build/release/src/app/rivalkit"
floor="$root/build/release/bench/saves/rivalkit_durable_copy"

# On the machine's disk, beside the build: a tmpfs would make every flush free.
mkdir -p build
scratch="$(mktemp -d "$root/build/saves-bench.XXXXXX")"
trap 'rm -rf "$scratch"' EXIT
chmod 755 "$scratch"

# The demo game with 50 MB of sections of its own kind behind each file's own.
python3 - "$root/examples/demo-game/AI" "$scratch/template/AI" <<'PY'
import os, sys
source, target = sys.argv[1], sys.argv[2]
os.makedirs(target)
for name in ("AIRacers.ini", "racetune.ini"):
    data = open(os.path.join(source, name), "rb").read()
    block = b"".join(b"[padding%06d]\r\nvalue=%s\r\n" % (i, b"x" * 40) for i in range(1000))
    with open(os.path.join(target, name), "wb") as out:
        out.write(data)
        while out.tell() < 50 << 20:
            out.write(block)
PY
size_mb=$(( $(du -sb "$scratch/template" | cut -f1) / 1048576 ))
printf 'traffic_speed = 40\nrace_speed_factor = 99\n' > "$scratch/one.tuning"
printf 'traffic_speed = 45\nrace_speed_factor = 101\n' > "$scratch/two.tuning"
export HOME="$scratch/home"
mkdir -p "$HOME"

# The files as a save of each tuning leaves them, for laying a folder out before a run and
# for the floor's sources.
state() {  # name tuning
  cp -R "$scratch/template" "$scratch/$1"
  "$program" --apply "$2" "$scratch/$1" >/dev/null 2>&1
}
state after-one "$scratch/one.tuning"
state after-two "$scratch/two.tuning"

# later: a folder whose set is kept, holding the second tuning's values; the first's saved.
cp -R "$scratch/after-two" "$scratch/later"
lay_later="cp $scratch/after-two/AI/AIRacers.ini $scratch/after-two/AI/racetune.ini $scratch/later/AI/ && sync"
# first: the game's own files, no set.
lay_first="rm -rf $scratch/first && cp -R $scratch/template $scratch/first && sync"
# back: a changed folder and its set.
cp -R "$scratch/after-one" "$scratch/back"
lay_back="cp $scratch/after-one/AI/AIRacers.ini $scratch/after-one/AI/racetune.ini $scratch/back/AI/ && sync"
# in place: AI is root's and takes no new file for nobody, whose files are; nobody's data
# folder keeps the set and the records.
mkdir -p "$scratch/inplace/AI" "$scratch/nobody-home" "$scratch/floor-nobody/AI"
cp "$scratch/template/AI/"*.ini "$scratch/inplace/AI/"
chown nobody "$scratch/inplace/AI/"*.ini "$scratch/nobody-home" "$scratch/floor-nobody/AI"
chmod 755 "$scratch/inplace" "$scratch/inplace/AI"
as_nobody="runuser -u nobody -- env HOME=$scratch/nobody-home"
$as_nobody "$program" --apply "$scratch/two.tuning" "$scratch/inplace" >/dev/null 2>&1
lay_inplace="cp --no-preserve=ownership $scratch/after-two/AI/AIRacers.ini $scratch/after-two/AI/racetune.ini $scratch/inplace/AI/ && sync"
cp "$scratch/after-two/AI/"*.ini "$scratch/floor-nobody/AI/"
chown nobody "$scratch/floor-nobody/AI/"*.ini

floor_into() {  # folder
  echo "$floor $scratch/after-one/AI/AIRacers.ini $1/AI/AIRacers.ini $scratch/after-one/AI/racetune.ini $1/AI/racetune.ini"
}
mkdir -p "$scratch/floor/AI"
cp "$scratch/after-two/AI/"*.ini "$scratch/floor/AI/"
lay_floor="cp $scratch/after-two/AI/AIRacers.ini $scratch/after-two/AI/racetune.ini $scratch/floor/AI/ && sync"
lay_floor_nobody="cp --no-preserve=ownership $scratch/after-two/AI/AIRacers.ini $scratch/after-two/AI/racetune.ini $scratch/floor-nobody/AI/ && sync"

# The saves and their floors are run in turn, round after round (bench/in_turn.py); a
# ratio is the median of the rounds' own ratios.
PYTHONDONTWRITEBYTECODE=1 PYTHONPATH="$root/bench" python3 - "$runs" "$size_mb" <<PY
import shlex, statistics, sys
from in_turn import run_in_turn
runs, size = int(sys.argv[1]), int(sys.argv[2])
commands = [(name, shlex.split(command), None, lay) for name, lay, command in [
    ("floor", "$lay_floor", "$(floor_into "$scratch/floor")"),
    ("a later save", "$lay_later", "$program --apply $scratch/one.tuning $scratch/later"),
    ("the first save", "$lay_first", "$program --apply $scratch/one.tuning $scratch/first"),
    ("going back", "$lay_back", "$program --restore $scratch/back"),
    ("floor as nobody", "$lay_floor_nobody", "runuser -u nobody -- $(floor_into "$scratch/floor-nobody")"),
    ("a save in place", "$lay_inplace", "$as_nobody $program --apply $scratch/one.tuning $scratch/inplace"),
]]
times, kb = run_in_turn(commands, runs)
memory = {name: [k / 1024 for k in runs_kb] for name, runs_kb in kb.items()}
print(f"| save of {size} MB | median | ratio to its floor | peak memory | memory / folder |")
print("| --- | --- | --- | --- | --- |")
for name, floor in [("a later save", "floor"), ("the first save", "floor"),
                    ("going back", "floor"), ("a save in place", "floor as nobody")]:
    ratio = statistics.median(a / b for a, b in zip(times[name], times[floor]))
    mb = statistics.median(memory[name])
    print(f"| {name} | {statistics.median(times[name]) * 1000:.0f} ms | {ratio:.2f} | "
          f"{mb:.0f} MB | {mb / size:.2f} |")
for floor in ("floor", "floor as nobody"):
    print(f"| {floor} | {statistics.median(times[floor]) * 1000:.0f} ms | 1 | | |")
PY
