#!/usr/bin/env bash
# Runs the fuzz targets for SECONDS in all (default 30), shared between them, or one
# target for all of them: profile (the profile-file engine, seeded with the golden
# fixtures), passes (loading and saving over game folders, seeded with the demo and
# golden game folders) or tuning (the reader of tunings, seeded with the examples). Exits non-zero when a fuzzer finds a crash, a hang or a broken
# promise; the input that shows it is left in build/fuzz/ as crash-*, timeout-* or leak-*.
# Build them first: cmake --preset fuzz && cmake --build --preset fuzz
set -euo pipefail
cd "$(dirname "$0")/.."
# Absolute paths: the passes target works inside a private folder of its own.
root="$PWD"

seconds="${1:-30}"
case "${2:-all}" in
  all) targets=(profile passes tuning) ;;
  profile | passes | tuning) targets=("$2") ;;
  *) echo "usage: $0 [SECONDS] [profile|passes|tuning]" >&2; exit 2 ;;
esac
share=$((seconds / ${#targets[@]}))
[ "$share" -ge 1 ] || share=1

seeds="$(mktemp -d)"
# The passes target's game folders, in memory where there is such a file system.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then
  games="$(mktemp -d -p /dev/shm)"
else
  games="$(mktemp -d)"
fi
export RIVALKIT_FUZZ_FOLDER="$games"
trap 'rm -rf "$seeds" "$games"' EXIT

# Profile engine: one seed per golden file.
seed_profile() {
  for file in tests/platform/golden/*/*.ini; do
    case_name="$(basename "$(dirname "$file")")"
    cp "$file" "$1/$case_name-$(basename "$file")"
  done
}

# Passes: AIRacers.ini with each backslash doubled, a backslash and one more character
# to end it, then racetune.ini; also copies with values that do not convert.
seed_passes() {
  local n=0
  for folder in examples/demo-game/AI tests/tuning/golden/demo tests/tuning/golden/empty; do
    n=$((n + 1))
    { sed 's/\\/\\\\/g' "$folder/AIRacers.ini"; printf '\\E'; cat "$folder/racetune.ini"; } \
      >"$1/folder-$n"
    sed -e 's/^maxspeed=.*/maxspeed=230/' "$1/folder-$n" >"$1/folder-$n-maxspeed"
    sed -e 's/^\(Racer.OverallSpeedFactor=0\.9[0-9]\).*/\1 ; normal/' \
      -e 's/^\(Racer.Glue.close_lap_factor=\).*/\10,7/' "$1/folder-$n" >"$1/folder-$n-factors"
  done
}

# Tunings: the examples, and one of every setting.
seed_tuning() {
  cp examples/tunings/*.tuning "$1/"
  printf '# all\nopponents_attitude = angry\ncop_mode_opponents_attitude = timid\ntraffic_attitude = neutral\ntraffic_speed = 200\nhelicopter_top_speed = 50\nrace_speed_factor = 70\ncop_mode_speed_factor = 120\nbeginner_difference = 0\nintermediate_difference = 20\nskill_spread = 1\nclass_factor = 2\nclose_lap_factor = 3\nspread_factor = 4\nx = y\n' >"$1/all.tuning"
}

status=0
for target in "${targets[@]}"; do
  binary="$root/build/fuzz/fuzz/${target}_fuzz"
  if [ ! -x "$binary" ]; then
    echo "fuzz.sh: $binary is missing; run: cmake --preset fuzz && cmake --build --preset fuzz" >&2
    exit 2
  fi
  # New inputs the fuzzer finds are kept between runs, so longer runs build on shorter ones.
  corpus="$root/build/fuzz/corpus/$target"
  mkdir -p "$corpus" "$seeds/$target"
  "seed_$target" "$seeds/$target"
  # Inputs that once found a fault run first, every time.
  [ -d "fuzz/regressions/$target" ] && cp fuzz/regressions/"$target"/* "$seeds/$target/"

  echo "Fuzzing the $target target for $share seconds"
  # The fuzzer's progress lines go to a log; its last lines are shown either way.
  log="$root/build/fuzz/${target}_fuzz.log"
  "$binary" -max_total_time="$share" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
    -artifact_prefix="$root/build/fuzz/" -print_final_stats=1 "$corpus" "$seeds/$target" >"$log" 2>&1 ||
    status=$?
  if [ "$status" -ne 0 ]; then
    tail -n 60 "$log"
    echo "fuzz.sh: the $target fuzzer stopped with status $status; full log in $log" >&2
    exit "$status"
  fi
  grep -E '^(Done|stat::number_of_executed_units)' "$log" || tail -n 3 "$log"
done
