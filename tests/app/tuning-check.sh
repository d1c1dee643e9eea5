#!/usr/bin/env bash
# rivalkit --export and --apply from a terminal without a display: a tuning exported from
# one game folder and applied to another gives the same values there, with the game's
# files kept first; damaged, oversized and out-of-range tunings are refused with status 2
# and change no byte; a save the folder refuses gives status 1 and names the cause.
# Arguments: the program, the demo game folder, the folder of example tunings.
set -euo pipefail
program="$1"
demo="$2"
examples="$3"
export QT_QPA_PLATFORM=xcb DISPLAY= WAYLAND_DISPLAY=
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
export XDG_CONFIG_HOME="$scratch/config"
mkdir "$scratch/one" "$scratch/two"
cp -r "$demo/." "$scratch/one/"
printf '[entity2]\r\nattitude=timid\r\n[entity13]\r\nspeed=80\r\n' >"$scratch/two.ini"
cp -r "$demo/." "$scratch/two/"
cp "$scratch/two.ini" "$scratch/two/AI/AIRacers.ini"
fingerprint() { (cd "$1" && find . -type f -print0 | sort -z | xargs -0 sha256sum); }

# A round trip, through a changed value.
"$program" --export "$scratch/one" >"$scratch/one.tuning"
sed -i 's/^traffic_speed = .*/traffic_speed = 120/' "$scratch/one.tuning"
before="$(fingerprint "$scratch/one")"
"$program" --export "$scratch/one" >/dev/null
[ "$(fingerprint "$scratch/one")" = "$before" ] || { echo "--export changed a byte"; exit 1; }
"$program" --apply "$scratch/one.tuning" "$scratch/two" >/dev/null
"$program" --export "$scratch/two" | tail -n +2 >"$scratch/two.values"
tail -n +2 "$scratch/one.tuning" | diff - "$scratch/two.values" ||
  { echo "the values applied are not the values exported"; exit 1; }
cmp -s "$scratch/two/AI/Before Rivalkit/AIRacers.ini" "$scratch/two.ini" ||
  { echo "the game's file was not kept before the save"; exit 1; }

# Refused tunings: status 2, the line named, no byte changed.
before="$(fingerprint "$scratch/two")"
check_refused() {  # text of the tuning, what the message must hold
  printf '%s' "$1" >"$scratch/bad.tuning"
  status=0
  output="$("$program" --apply "$scratch/bad.tuning" "$scratch/two" 2>&1)" || status=$?
  [ "$status" = 2 ] || { echo "status $status for: $1"; exit 1; }
  [[ "$output" == *"$2"* ]] || { echo "said: $output"; exit 1; }
  [ "$(fingerprint "$scratch/two")" = "$before" ] || { echo "a refused tuning changed a byte"; exit 1; }
}
check_refused $'# x\ntraffic_speed = 500\n' "line 2: traffic_speed takes a whole number from 10 to 200"
check_refused $'opponents_attitude = wild\n' "line 1: opponents_attitude takes one of aggressive"
check_refused $'traffic_speed 20\n' "line 1 is no 'name = value'"
head -c 70000 /dev/zero | tr '\0' '#' >"$scratch/huge.tuning"
status=0
output="$("$program" --apply "$scratch/huge.tuning" "$scratch/two" 2>&1)" || status=$?
[ "$status" = 2 ] && [[ "$output" == *"larger than 64 KB"* ]] || { echo "huge: $status $output"; exit 1; }
status=0
"$program" --apply "$scratch/missing.tuning" "$scratch/two" 2>/dev/null || status=$?
[ "$status" = 2 ] || { echo "a missing tuning file gave status $status"; exit 1; }
[ "$(fingerprint "$scratch/two")" = "$before" ] || { echo "a refused tuning changed a byte"; exit 1; }

# Names it does not know are passed over and named.
printf 'traffic_speed = 40\nwind = 3\n' >"$scratch/part.tuning"
output="$("$program" --apply "$scratch/part.tuning" "$scratch/two" 2>&1)"
[[ "$output" == *"passed over what Rivalkit does not know: wind"* ]] || { echo "said: $output"; exit 1; }
"$program" --export "$scratch/two" | grep -qx 'traffic_speed = 40' || { echo "not applied"; exit 1; }

# A save the folder refuses: status 1, the cause named.
mkdir "$scratch/three"
cp -r "$demo/." "$scratch/three/"
: >"$scratch/three/AI/Before Rivalkit"
status=0
output="$("$program" --apply "$scratch/part.tuning" "$scratch/three" 2>&1)" || status=$?
[ "$status" = 1 ] && [[ "$output" == *"Unable to write to"* ]] || { echo "refused save: $status $output"; exit 1; }

# No game folder: status 2.
status=0
"$program" --export "$scratch" >/dev/null 2>&1 || status=$?
[ "$status" = 2 ] || { echo "no game folder gave status $status"; exit 1; }

# The example tunings are tunings.
for example in "$examples"/*.tuning; do
  "$program" --apply "$example" "$scratch/one" >/dev/null || { echo "$example is refused"; exit 1; }
done
echo "tunings: round trip, refusals and examples as they should be"
