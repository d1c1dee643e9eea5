#!/usr/bin/env bash
# The script that starts each test program under Wine, with a loader that stands in for
# Wine: a program ended before its first line is started once more, and only once; a
# program that wrote a line keeps its own failure; the output and exit status pass on.
#   run-under-wine-check.sh SOURCE_DIR
set -euo pipefail
script="$1/tests/support/run-under-wine.sh"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
status=0

# The loader ends silently with status 5 as many times as the file "silent" says, then
# writes a line and ends with FAKE_STATUS.
cat >"$scratch/loader" <<'LOADER'
#!/usr/bin/env bash
echo "$*" >>"$SCRATCH/starts"
left="$(cat "$SCRATCH/silent")"
if [ "$left" -gt 0 ]; then echo $((left - 1)) >"$SCRATCH/silent"; exit 5; fi
echo "ran $*"
exit "$FAKE_STATUS"
LOADER
chmod +x "$scratch/loader"
export SCRATCH="$scratch"

# Silent ends, the program's own status: the output ("_" a space, "-" none), the status
# and the starts expected.
while read -r silent own expected_output expected_status expected_starts; do
  [ "$expected_output" != - ] || expected_output=""
  echo "$silent" >"$scratch/silent"
  rm -f "$scratch/starts"
  set +e
  output="$(FAKE_STATUS="$own" bash "$script" "$scratch/loader" test.exe --flag 2>/dev/null)"
  got=$?
  set -e
  starts="$(wc -l <"$scratch/starts")"
  if [ "$output" != "${expected_output//_/ }" ] || [ "$got" != "$expected_status" ] ||
    [ "$starts" != "$expected_starts" ]; then
    echo "silent $silent, own status $own: output '$output', status $got, $starts starts"
    status=1
  fi
done <<'CASES'
0 0 ran_test.exe_--flag 0 1
0 3 ran_test.exe_--flag 3 1
1 0 ran_test.exe_--flag 0 2
1 3 ran_test.exe_--flag 3 2
2 0 - 5 2
CASES
exit "$status"
