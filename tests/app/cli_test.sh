#!/usr/bin/env bash
# Starts the real executable the way the README does and checks exit codes, output and events.
set -u
exe="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail=0
check() { if ! eval "$2"; then echo "FAIL: $1"; fail=1; else echo "ok: $1"; fi; }

"$exe" --headless --max-seconds 5 --events "$work/e.jsonl" --data-dir "$work/data" 2>"$work/run.log"
rc=$?
check "headless run exits 0" '[[ $rc -eq 0 ]]'
check "writes a scene event" 'grep -q "\"event\":\"scene\"" "$work/e.jsonl"'
check "creates the data folder" '[[ -d "$work/data" ]]'

"$exe" --print-save --data-dir "$work/data" >"$work/save.json"
rc=$?
check "--print-save shows the new save as JSON" '[[ $rc -eq 0 ]] && grep -q "\"tutoDone\": false" "$work/save.json"'
"$exe" --print-save "$work/run.log" 2>"$work/ps.log"
rc=$?
check "--print-save of a bad file exits 1 with a message" '[[ $rc -eq 1 ]] && grep -q "cannot read the save file" "$work/ps.log"'

long="$work/$(printf 'n%.0s' $(seq 300))"
"$exe" --print-save "$long" 2>"$work/long.log"
rc=$?
check "--print-save of a file it cannot open says why, not that there is none" \
  '[[ $rc -eq 1 ]] && grep -q "cannot open the save file: .*File name too long" "$work/long.log"'
"$exe" --print-save "$work/none.dat" 2>"$work/none.log"
rc=$?
check "--print-save of a missing file says there is none" '[[ $rc -eq 1 ]] && grep -q "no save file at" "$work/none.log"'

"$exe" --bogus 2>"$work/bogus.log"
rc=$?
check "unknown flag exits 2" '[[ $rc -eq 2 ]]'
check "unknown flag is named" 'grep -q "unknown option .--bogus." "$work/bogus.log"'

"$exe" --help >"$work/help.txt"
rc=$?
check "--help exits 0 and lists flags" '[[ $rc -eq 0 ]] && grep -q -- "--max-seconds" "$work/help.txt"'

"$exe" --headless --max-seconds 1 --events /nonexistent-dir/e.jsonl 2>"$work/ev.log"
rc=$?
check "unwritable events file exits 2 with a message" '[[ $rc -eq 2 ]] && grep -q "cannot write events file" "$work/ev.log"'

touch "$work/afile"
for shot in /nonexistent-dir/s.png "$work/afile/s.png" "$work"; do
  SDL_VIDEODRIVER=offscreen "$exe" --max-seconds 30 --screenshot "$shot" --data-dir "$work/shots" 2>"$work/shot.log"
  rc=$?
  check "an unwritable screenshot path ($shot) exits 2 at start" \
    '[[ $rc -eq 2 ]] && grep -q "cannot write the screenshot" "$work/shot.log" && ! grep -q "scene" "$work/shot.log"'
done
"$exe" --headless --max-seconds 1 --data-dir "$work/afile/sub" 2>"$work/dd.log"
rc=$?
check "unusable data folder exits 2 with a message" '[[ $rc -eq 2 ]] && grep -q "data folder" "$work/dd.log"'

# A second game on the same data folder would write over the first one's saves. Headless time runs
# far faster than real time, so the first game is given a long virtual life and is killed after.
"$exe" --headless --max-seconds 100000 --data-dir "$work/shared" 2>/dev/null &
first=$!
for _ in $(seq 100); do
  [[ -f "$work/shared/.lock" ]] && ! flock -n "$work/shared/.lock" true 2>/dev/null && break
  sleep 0.1
done
"$exe" --headless --max-seconds 1 --data-dir "$work/shared" 2>"$work/second.log"
rc=$?
kill "$first" 2>/dev/null
wait "$first" 2>/dev/null
check "a second game on the same data folder exits 2 and says why" \
  '[[ $rc -eq 2 ]] && grep -q "the game is already running with it" "$work/second.log"'

# Designer data the game cannot play without stops it at start; data it can do without is logged.
assets="${ST_ASSET_DIR:-$(dirname "$0")/../../assets}"
cp -r "$assets" "$work/assets"
echo '{"teams": [' >"$work/assets/teams/teams.json"
# A window loads Mesa's drivers, whose allocations a leak checker cannot name (see .ci/run).
for mode in --headless ""; do
  leaks=$([[ -z $mode ]] && echo detect_leaks=0)
  ASAN_OPTIONS="${ASAN_OPTIONS:-}${leaks:+:$leaks}" SDL_VIDEODRIVER=offscreen ST_ASSET_DIR="$work/assets" \
    "$exe" $mode --max-seconds 2 --data-dir "$work/noteams" 2>"$work/teams.log"
  rc=$?
  check "broken team records stop the game at start (${mode:-windowed})" \
    '[[ $rc -eq 1 ]] && grep -q "cannot start: .*teams.json: is not valid JSON" "$work/teams.log"'
done
check "and nothing is saved" '[[ ! -e "$work/noteams/playerInfo.dat" ]]'
cp "$assets/teams/teams.json" "$work/assets/teams/teams.json"
echo 'not json' >"$work/assets/settings/links.json"
ST_ASSET_DIR="$work/assets" "$exe" --headless --max-seconds 2 --data-dir "$work/nolinks" 2>"$work/links.log"
rc=$?
check "a broken links file is logged at start and the game plays on" \
  '[[ $rc -eq 0 ]] && grep -q "links: .*links.json. is not a links file" "$work/links.log"'

"$exe" --headless --max-seconds 1 --scene NoSuchScene 2>"$work/sc.log"
rc=$?
check "unknown scene exits 2 and lists scenes" '[[ $rc -eq 2 ]] && grep -q "unknown scene" "$work/sc.log"'

"$exe" --headless --max-seconds 1 --window 1920by1080 2>"$work/win.log"
rc=$?
check "bad --window exits 2 with a message" '[[ $rc -eq 2 ]] && grep -q -- "--window expects" "$work/win.log"'

exit $fail
