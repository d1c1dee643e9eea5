#!/usr/bin/env bash
# Runs the profile-file fuzz target for SECONDS (default 30), seeded with the golden
# fixtures. Exits non-zero when the fuzzer finds a crash, a hang or a broken promise;
# the input that shows it is left in build/fuzz/ as crash-*, timeout-* or leak-*.
# Build it first: cmake --preset fuzz && cmake --build --preset fuzz
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${1:-30}"
binary=build/fuzz/fuzz/profile_fuzz
if [ ! -x "$binary" ]; then
  echo "fuzz.sh: $binary is missing; run: cmake --preset fuzz && cmake --build --preset fuzz" >&2
  exit 2
fi

# New inputs the fuzzer finds are kept between runs, so longer runs build on shorter ones.
corpus=build/fuzz/corpus/profile
mkdir -p "$corpus"
seeds="$(mktemp -d)"
trap 'rm -rf "$seeds"' EXIT
for file in tests/platform/golden/*/*.ini; do
  case_name="$(basename "$(dirname "$file")")"
  cp "$file" "$seeds/$case_name-$(basename "$file")"
done

echo "Fuzzing the profile engine for $seconds seconds"
# The fuzzer's progress lines go to a log; its last lines are shown either way.
log=build/fuzz/profile_fuzz.log
status=0
"$binary" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
  -artifact_prefix=build/fuzz/ -print_final_stats=1 "$corpus" "$seeds" >"$log" 2>&1 || status=$?
if [ "$status" -ne 0 ]; then
  tail -n 60 "$log"
  echo "fuzz.sh: the fuzzer stopped with status $status; full log in $log" >&2
  exit "$status"
fi
grep -E '^(Done|stat::number_of_executed_units)' "$log" || tail -n 3 "$log"
