#!/usr/bin/env bash
# tools/manager-match-stats.sh BIN TEAM1:TEAM2 [MATCHES] [JOBS] [KEYS]: plays MATCHES seeded career
# group matches (default 1000) headless with the autoplay bot, TEAM1 at home, the player's team
# TEAM1 (a fresh save's team is 0, so TEAM1 is 0 unless the save says otherwise), and prints goals
# per match, the share of draws, cards, penalties and free kicks per match. KEYS are more --autoplay
# keys for the bot, e.g. tempo=0.25 (a fresh save's tempo is 0, the slowest).
set -euo pipefail
bin="$1"
teams="$2"
matches="${3:-1000}"
jobs="${4:-4}"
keys="${5:+,$5}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
seq 1 "$matches" | xargs -P "$jobs" -I{} sh -c \
  "mkdir -p '$work/d{}' && '$bin' --headless --seed {} --data-dir '$work/d{}' --events '$work/e{}.jsonl' \
   --scene PlayMode --teams '$teams' --autoplay speed=8,matches=1$keys --max-seconds 900 >/dev/null 2>&1; rm -rf '$work/d{}'"
python3 - "$work" "$matches" <<'PY'
import glob, json, sys
work, wanted = sys.argv[1], int(sys.argv[2])
played = goals = draws = cards = 0
awarded = {"penalty": 0, "freekick": 0}
taken = {"penalty": 0, "freekick": 0}
setpiece_goals = 0
for path in glob.glob(work + "/e*.jsonl"):
    end = None
    for line in open(path):
        e = json.loads(line)
        if e["event"] == "mm_end":
            end = e
        elif e["event"] == "mm_foul" and e.get("setpiece"):
            awarded[e["setpiece"]] += 1
        elif e["event"] == "setpiece" and e["kind"] in taken:
            taken[e["kind"]] += 1
        elif e["event"] == "mm_goal" and e["from"] != "attack":
            setpiece_goals += 1
    if not end:
        continue
    played += 1
    goals += sum(end["score"])
    draws += end["score"][0] == end["score"][1]
    cards += end["team1YellowCards"] + end["team2YellowCards"] + end["team1RedCards"] + end["team2RedCards"]
n = max(played, 1)
print(f"matches ended: {played} of {wanted}")
print(f"goals per match: {goals / n:.2f} (from set pieces {setpiece_goals / n:.2f})")
print(f"draws: {100.0 * draws / n:.1f} %")
print(f"cards per match: {cards / n:.2f}")
for kind in ("penalty", "freekick"):
    print(f"{kind} per match: awarded {awarded[kind] / n:.2f}, taken on the pitch {taken[kind] / n:.2f}")
PY
