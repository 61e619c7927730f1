#!/usr/bin/env python3
"""Writes the designer data of the 37 national teams: assets/teams/teams.json and one squad file
per team in assets/teams/squads/. Deterministic: the same script always writes the same files.

    tools/make-teams.py [--out assets/teams]

The game reads only the JSON; edit this script (or the JSON itself, for a mod) to change teams.
"""

import argparse
import json
import os
import random

SEED = 20261223

# The world tournament's layout fixes which team number sits where (groups A to H, four slots);
# 0 marks the three slots that play-off qualifiers fill.
STARTING_GROUPS = [
    [23, 9, 26, 18],
    [10, 14, 34, 0],
    [0, 24, 16, 21],
    [11, 0, 8, 31],
    [29, 0, 12, 15],
    [2, 5, 17, 7],
    [3, 27, 30, 4],
    [22, 13, 35, 28],
]
PLAYOFF_TEAMS = [1, 6, 19, 20, 25, 32, 33, 36]
# The America cup's ten entrants, in the cup's own order: group A is cup teams 0, 1, 3, 6, 8 and
# group B 2, 4, 5, 7, 9, so the strongest two head different groups.
AMERICA_CUP = [2, 27, 10, 16, 5, 30, 31, 21, 1, 6]
# The group slot each play-off team can reach (row, slot).
PLAYOFF_SLOT = {1: (3, 1), 20: (3, 1), 33: (3, 1), 6: (4, 1), 19: (4, 1), 25: (1, 3), 32: (1, 3), 36: (1, 3)}
# Opponent slot by slot and match-day.
OPPONENT_SLOTS = [[1, 2, 3], [0, 3, 2], [3, 0, 1], [2, 1, 0]]

C = {
    "red": "#c8102e", "white": "#ffffff", "blue": "#0033a0", "navy": "#13235b", "sky": "#6cace4",
    "green": "#007a3d", "lime": "#7ac143", "yellow": "#ffcd00", "orange": "#ff8200", "black": "#111111",
    "maroon": "#7a1f2b", "gold": "#c99700", "purple": "#5b2c83", "teal": "#00827f", "grey": "#8a8d8f",
    "crimson": "#a50034", "cream": "#f3e9d2",
}

# number: (name, short, overall, exp, language, flag pattern, flag colours, shirt, shirt numbers)
TEAMS = {
    0: ("Valdoria", "VAL", 91, 88, "latin", "vertical", ["green", "white", "red"], "blue", "white"),
    1: ("Isla Corvena", "COR", 73, 70, "iberian", "diagonal", ["sky", "white", "green"], "sky", "navy"),
    2: ("Montarra", "MTR", 92, 90, "iberian", "horizontal", ["sky", "white", "sky"], "sky", "black"),
    3: ("Aurelia", "AUR", 90, 87, "latin", "horizontal", ["yellow", "green"], "yellow", "green"),
    4: ("Nordhavn", "NDH", 88, 86, "germanic", "horizontal", ["black", "red", "gold"], "white", "black"),
    5: ("Castelmar", "CSM", 83, 80, "iberian", "cross", ["red", "yellow"], "red", "yellow"),
    6: ("Port Meridia", "PMR", 72, 68, "pacific", "disc", ["teal", "yellow"], "teal", "white"),
    7: ("Drovnia", "DRV", 77, 78, "slavic", "horizontal", ["white", "blue", "red"], "white", "blue"),
    8: ("Solvenza", "SLZ", 89, 88, "latin", "vertical", ["blue", "white", "red"], "navy", "white"),
    9: ("Karsland", "KRS", 84, 82, "germanic", "cross", ["white", "red"], "red", "white"),
    10: ("Estrelia", "ESL", 87, 85, "iberian", "horizontal", ["red", "yellow", "red"], "red", "yellow"),
    11: ("Ruthenmark", "RTM", 86, 84, "germanic", "vertical", ["black", "yellow", "red"], "orange", "black"),
    12: ("Baltavia", "BLT", 80, 76, "slavic", "horizontal", ["green", "white", "maroon"], "maroon", "white"),
    13: ("Teranova", "TNV", 84, 79, "latin", "diagonal", ["green", "yellow", "blue"], "green", "yellow"),
    14: ("Ostravel", "OSV", 82, 80, "slavic", "horizontal", ["white", "red"], "white", "red"),
    15: ("Galdessa", "GLD", 76, 74, "eastern", "disc", ["white", "crimson"], "white", "crimson"),
    16: ("Pelloria", "PLR", 81, 77, "latin", "vertical", ["purple", "white", "purple"], "purple", "white"),
    17: ("Vintara", "VNT", 80, 79, "nordic", "cross", ["blue", "yellow"], "yellow", "blue"),
    18: ("Hallvik", "HLV", 77, 75, "nordic", "cross", ["red", "white", "blue"], "red", "white"),
    19: ("Zarqan", "ZRQ", 71, 66, "eastern", "horizontal", ["black", "white", "green"], "green", "white"),
    20: ("Ombria", "OMB", 70, 69, "african", "diagonal", ["green", "yellow", "red"], "yellow", "green"),
    21: ("Lusitra", "LST", 76, 75, "iberian", "vertical", ["green", "red"], "crimson", "white"),
    22: ("Brevanne", "BRV", 87, 86, "latin", "vertical", ["navy", "white", "red"], "navy", "white"),
    23: ("Caledra", "CLD", 88, 84, "african", "horizontal", ["green", "gold", "red"], "green", "gold"),
    24: ("Samarind", "SMR", 82, 78, "eastern", "disc", ["green", "white"], "white", "green"),
    25: ("Tokhara", "TKH", 69, 65, "asian", "disc", ["white", "red"], "navy", "white"),
    26: ("Veskara", "VSK", 79, 76, "asian", "horizontal", ["red", "white", "navy"], "red", "white"),
    27: ("Altamira", "ALT", 83, 81, "iberian", "horizontal", ["sky", "white", "sky"], "white", "sky"),
    28: ("Kvarnholm", "KVH", 75, 73, "nordic", "cross", ["sky", "white", "navy"], "sky", "navy"),
    29: ("Duravia", "DRA", 85, 82, "slavic", "diagonal", ["red", "white", "blue"], "red", "white"),
    30: ("Maranca", "MRC", 79, 77, "african", "vertical", ["orange", "white", "green"], "orange", "green"),
    31: ("Serevo", "SRV", 78, 76, "slavic", "horizontal", ["blue", "yellow"], "blue", "yellow"),
    32: ("Namboa", "NMB", 67, 64, "african", "disc", ["yellow", "black"], "yellow", "black"),
    33: ("Yarelia", "YRL", 66, 63, "pacific", "diagonal", ["blue", "white", "red"], "blue", "white"),
    34: ("Polvania", "PLV", 75, 72, "slavic", "horizontal", ["white", "crimson", "white"], "crimson", "white"),
    35: ("Quessa", "QSS", 78, 74, "eastern", "vertical", ["red", "white", "black"], "black", "white"),
    36: ("Atoll Verde", "ATV", 64, 62, "pacific", "horizontal", ["lime", "navy", "lime"], "lime", "navy"),
}

# Free from the start: a mix of play-off sides (the long road) and mid-table group sides.
FREE_TEAMS = {1, 6, 7, 15, 18, 21, 28, 34}

# Name parts per team "language": initials, then surname onsets, middles and endings.
LANGUAGES = {
    "latin": ("ACDFGLMNPRSTV", ["Mar", "Ben", "Cor", "Fal", "Ves", "Ron", "Tal", "Sab", "Ler", "Gal", "Pel", "Dor"],
              ["a", "e", "i", "o", "an", "el", "or", "in", "ar"], ["ssi", "lli", "rano", "dini", "cci", "ves", "tore", "lo", "meri", "zzo"]),
    "iberian": ("ADEFIJLMNRSV", ["Ver", "Cal", "Sor", "Bar", "Mel", "Tor", "Qui", "Lar", "Ondo", "Pra", "Gue", "Ari"],
                ["a", "e", "i", "o", "ad", "er", "en", "ol"], ["dez", "nio", "rra", "ndo", "les", "vas", "tano", "zal", "nero", "cia"]),
    "germanic": ("BFGHJKLMNSTW", ["Hol", "Brem", "Kau", "Wend", "Stam", "Frei", "Dorn", "Ried", "Lang", "Gott", "Wal", "Ros"],
                 ["", "en", "er", "el", "a", "i"], ["mann", "berg", "feld", "stein", "hart", "ler", "bach", "wald", "ke", "rich"]),
    "nordic": ("AEFHIKLMNOST", ["Sven", "Bjor", "Hald", "Eik", "Lind", "Stor", "Vik", "Ask", "Tor", "Fjel", "Rag", "Dal"],
               ["", "e", "a", "er"], ["sen", "gaard", "lund", "vik", "strom", "by", "holm", "rud", "mo", "berg"]),
    "slavic": ("ABDGIKLMNOPSV", ["Mir", "Vol", "Kras", "Dub", "Zel", "Bor", "Stan", "Ryb", "Hor", "Lev", "Pet", "Sok"],
              ["o", "a", "i", "e", "ov", "en"], ["vic", "ski", "nko", "chev", "ran", "slav", "dek", "nov", "lak", "vin"]),
    "eastern": ("ABFHJKMNORSTY", ["Khal", "Sam", "Far", "Zar", "Nad", "Rash", "Tam", "Jal", "Qas", "Bad", "Har", "Mur"],
               ["a", "i", "u", "e", "ah"], ["ri", "din", "mal", "zad", "qani", "fi", "ssam", "del", "yan", "hir"]),
    "african": ("ABDEJKMNOSTY", ["Ade", "Kwa", "Osu", "Mba", "Nda", "Tem", "Obi", "Kon", "Bal", "Seg", "Ama", "Dia"],
                ["", "a", "e", "o", "wu"], ["yemi", "bola", "nte", "kou", "lani", "jeba", "mbe", "sah", "doro", "nyo"]),
    "pacific": ("AEIKLMNOPRST", ["Kai", "Mana", "Tau", "Lea", "Pule", "Rua", "Tane", "Hiko", "Vai", "Moe", "Sefa", "Ahi"],
                ["", "a", "e", "i", "o"], ["lani", "kea", "moa", "tua", "nui", "fono", "aki", "vale", "mata", "rangi"]),
    "asian": ("AEHIKMNRSTY", ["Tana", "Kiri", "Hosh", "Mura", "Sak", "Yoshi", "Oda", "Hara", "Nishi", "Kawa", "Mori", "Shin"],
              ["", "a", "i", "o", "u"], ["moto", "kawa", "ta", "naga", "zaki", "da", "mura", "ki", "hara", "yama"]),
}

# Skin tones 0 (lightest) to 5, weighted per language; hair colours 0 black, 1 brown,
# 2 light brown, 3 blond, 4 red, 5 grey (the rig's tables).
SKIN_WEIGHTS = {
    "latin": [2, 4, 3, 2, 1, 1], "iberian": [1, 3, 4, 2, 1, 1], "germanic": [6, 3, 1, 1, 1, 1],
    "nordic": [7, 3, 1, 1, 1, 0], "slavic": [6, 4, 1, 1, 0, 0], "eastern": [1, 2, 4, 3, 1, 0],
    "african": [0, 0, 1, 2, 4, 5], "pacific": [0, 1, 2, 4, 3, 1], "asian": [2, 5, 3, 1, 0, 0],
}
HAIR_WEIGHTS = {
    "latin": [4, 5, 2, 1, 1, 0], "iberian": [5, 5, 2, 1, 1, 0], "germanic": [1, 3, 3, 4, 2, 0],
    "nordic": [1, 2, 3, 6, 2, 0], "slavic": [2, 4, 3, 3, 1, 0], "eastern": [7, 4, 1, 0, 0, 0],
    "african": [9, 2, 0, 0, 0, 0], "pacific": [8, 3, 1, 0, 0, 0], "asian": [9, 2, 0, 0, 0, 0],
}
KEEPER_SHIRTS = ["green", "black", "yellow", "grey", "orange", "purple", "teal"]

DEFENDER, MIDFIELDER, FORWARD = 0, 1, 2
# (defenders, midfielders, forwards) of formations 1 to 8.
FORMATIONS = {1: (4, 5, 1), 2: (4, 4, 2), 3: (4, 3, 3), 4: (3, 4, 3), 5: (3, 5, 2), 6: (3, 6, 1), 7: (5, 4, 1), 8: (5, 3, 2)}
SQUAD_SHAPE = {DEFENDER: 6, MIDFIELDER: 6, FORWARD: 4}


def clamp(value, lo, hi):
    return max(lo, min(hi, value))


def hex_color(name):
    return C[name]


def contrast(name):
    light = {"white", "yellow", "sky", "lime", "cream", "gold", "orange", "grey"}
    return "black" if name in light else "white"


def team_weight(overall, exp):
    """The AI-match weight of a team on its own (the opponent's bonuses aside)."""
    w = (overall // 5 - 10) + (exp // 5 - 10)
    if overall >= 83:
        w += 15
    if exp >= 81:
        w += 10
    if overall >= 91:
        w += 30
    if overall <= 74:
        w -= 15
    if exp <= 74:
        w -= 8
    return w


def lock_for(num, overall):
    """(openLevel, buyGems): free teams first, the strongest open at the top levels."""
    if num in FREE_TEAMS:
        return 0, 0
    for floor, level, gems in [(91, 10, 300), (90, 9, 240), (88, 8, 180), (85, 7, 130), (83, 6, 90),
                               (82, 5, 70), (80, 4, 50), (76, 3, 30), (0, 2, 15)]:
        if overall >= floor:
            return level, gems
    return 2, 15


def make_name(rng, language, used):
    initials, onsets, middles, endings = LANGUAGES[language]
    while True:
        surname = rng.choice(onsets) + rng.choice(middles) + rng.choice(endings)
        surname = surname[0].upper() + surname[1:].lower()
        name = f"{rng.choice(initials)}. {surname}"
        if name not in used:
            used.add(name)
            return name


def appearance(rng, language, keeper):
    hair_type = rng.choices([0, 1, 2], weights=[1, 5, 4])[0]
    beard_type = rng.choices([0, 1, 2, 3], weights=[6, 2, 2, 1] if not keeper else [5, 2, 2, 2])[0]
    hair_color = rng.choices(range(6), weights=HAIR_WEIGHTS[language])[0]
    return {
        "skinToneNum": rng.choices(range(6), weights=SKIN_WEIGHTS[language])[0],
        "eyeColorNum": rng.choices(range(3), weights=[6, 3, 2])[0],
        "hairTypeNum": hair_type,
        "hairColorNum": hair_color,
        "beardTypeNum": beard_type,
        "beardColorNum": hair_color,
        "shirtNumColorNum": 0,
    }


def outfield(rng, language, used, pos, power, num):
    near = {DEFENDER: [MIDFIELDER], MIDFIELDER: [DEFENDER, FORWARD], FORWARD: [MIDFIELDER]}
    pos_powers = []
    for p in (DEFENDER, MIDFIELDER, FORWARD):
        if p == pos:
            pos_powers.append(power)
        elif p in near[pos]:
            pos_powers.append(clamp(power - rng.randint(5, 13), 30, 99))
        else:
            pos_powers.append(clamp(power - rng.randint(15, 28), 25, 99))
    skill = (power - 55) / 2.2
    penalty = skill + rng.gauss(0, 2.5) + {DEFENDER: -1.5, MIDFIELDER: 0.5, FORWARD: 2.0}[pos]
    freekick = (power - 55) / 2.5 + rng.gauss(0, 3.0) + {DEFENDER: -2.0, MIDFIELDER: 1.5, FORWARD: 1.0}[pos]
    freekick = round(clamp(freekick, 0.0, 20.0), 1)
    height = rng.gauss({DEFENDER: 1.85, MIDFIELDER: 1.78, FORWARD: 1.81}[pos], 0.05)
    return {
        "actorName": make_name(rng, language, used),
        "num": num,
        "mainPos": pos,
        "posPowers": pos_powers,
        "isLeftFoot": rng.random() < 0.25,
        "penaltyPower": round(clamp(penalty, 0.0, 20.0), 1),
        "freekickPower": freekick,
        "shootPower": round(clamp(rng.gauss(13.0, 2.0), 9.0, 18.0), 1),
        "canShootTopOfWall": freekick >= 11 and rng.random() < 0.55,
        "canTrivela": rng.random() < (0.05 + (0.2 if freekick > 14 else 0.0)),
        "heightVal": round(clamp(height, 1.66, 2.0), 2),
        "tiredValue": 1.0,
        "ratingValue": 6.0,
        "appearance": appearance(rng, language, False),
    }


def goalkeeper(rng, language, used, power, num):
    return {
        "actorName": make_name(rng, language, used),
        "num": num,
        "overall": power,
        "mainPos": 0,
        "posPowers": [clamp(power - 40, 20, 60)] * 3,
        "isLeftFoot": rng.random() < 0.2,
        "penaltyPower": round(clamp(rng.gauss(5.0, 2.0), 0.0, 12.0), 1),
        "freekickPower": round(clamp(rng.gauss(3.0, 1.5), 0.0, 8.0), 1),
        "shootPower": round(clamp(rng.gauss(12.0, 1.5), 9.0, 16.0), 1),
        "canShootTopOfWall": False,
        "canTrivela": False,
        "heightVal": round(clamp(rng.gauss(1.90, 0.04), 1.80, 2.0), 2),
        "tiredValue": 1.0,
        "ratingValue": 6.0,
        "appearance": appearance(rng, language, True),
    }


def make_squad(rng, num, team):
    name, short, overall, _exp, language, _pattern, _colors, shirt, numbers = team
    formation = rng.randint(1, 8)
    starters_by_pos = dict(zip((DEFENDER, MIDFIELDER, FORWARD), FORMATIONS[formation]))
    used_names = set()
    shirt_numbers = list(range(2, 12)) + list(range(13, 23))
    starters, bench = [], []
    for pos in (DEFENDER, MIDFIELDER, FORWARD):
        powers = sorted((clamp(overall + rng.randint(-4, 4), 45, 97) for _ in range(starters_by_pos[pos])),
                        reverse=True)
        powers += sorted((clamp(overall - rng.randint(3, 11), 40, 95)
                          for _ in range(SQUAD_SHAPE[pos] - starters_by_pos[pos])), reverse=True)
        for i, power in enumerate(powers):
            entry = (pos, power)
            (starters if i < starters_by_pos[pos] else bench).append(entry)
    # Starters wear 2 to 11, the bench the higher numbers; keepers 1 and 12.
    start_numbers = shirt_numbers[:10]
    rng.shuffle(start_numbers)
    bench_numbers = rng.sample(shirt_numbers[10:], len(bench))
    shooters = [outfield(rng, language, used_names, pos, power, n) for (pos, power), n in zip(starters, start_numbers)]
    shooters += [outfield(rng, language, used_names, pos, power, n) for (pos, power), n in zip(bench, bench_numbers)]
    keepers = [goalkeeper(rng, language, used_names, clamp(overall + rng.randint(-2, 3), 45, 97), 1),
               goalkeeper(rng, language, used_names, clamp(overall - rng.randint(4, 10), 40, 95), rng.choice([12, 23]))]
    penalty_taker = max(range(10), key=lambda s: (shooters[s]["penaltyPower"], -s))
    freekick_taker = max(range(10), key=lambda s: (shooters[s]["freekickPower"], -s))
    keeper_shirt = KEEPER_SHIRTS[num % len(KEEPER_SHIRTS)]
    if keeper_shirt == shirt:
        keeper_shirt = KEEPER_SHIRTS[(num + 1) % len(KEEPER_SHIRTS)]
    return {
        "team": name,
        "formationSortNum": formation,
        "playingStyle": rng.randint(1, 5),
        "penaltyUserNum": penalty_taker,
        "freekickUserNum": freekick_taker,
        "teamMainShirtColor": hex_color(shirt),
        "teamShirtNumColor": hex_color(numbers),
        "teamKeeperShirtColor": hex_color(keeper_shirt),
        "teamKeeperNumColor": hex_color(contrast(keeper_shirt)),
        "shooters": shooters,
        "keepers": keepers,
    }


def group_place(num):
    if num in PLAYOFF_SLOT:
        return PLAYOFF_SLOT[num]
    for row, group in enumerate(STARTING_GROUPS):
        for slot, team in enumerate(group):
            if team == num and not (num == 0 and (row, slot) in PLAYOFF_SLOT.values()):
                return row, slot
    raise ValueError(f"team {num} has no group")


def team_record(num, team):
    name, short, overall, exp, _language, pattern, colors, _shirt, _numbers = team
    row, slot = group_place(num)
    oppos = [STARTING_GROUPS[row][OPPONENT_SLOTS[slot][day]] for day in range(3)]
    level, gems = lock_for(num, overall)
    record = {
        "teamNum": num,
        "flagName": name,
        "flagNameShort": short,
        "overall": overall,
        "exp": exp,
        "openLevel": level,
        "buyGems": gems,
        "playoffTeam": num in PLAYOFF_TEAMS,
        "groupNum": row,
        "groupOppos": oppos,
        "fanColor1": list(C).index(colors[0]),
        "fanColor2": list(C).index(colors[-1]),
        "coachNum": num,
        "flag": {"pattern": pattern, "colors": [hex_color(c) for c in colors]},
    }
    if num in AMERICA_CUP:
        record["americaCup"] = AMERICA_CUP.index(num)
    return record


def write_json(path, data):
    with open(path, "w", encoding="utf-8", newline="\n") as out:
        json.dump(data, out, indent=1, ensure_ascii=False)
        out.write("\n")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    here = os.path.dirname(os.path.abspath(__file__))
    parser.add_argument("--out", default=os.path.join(here, "..", "assets", "teams"))
    args = parser.parse_args()

    assert sorted(TEAMS) == list(range(37))
    assert len(set(AMERICA_CUP)) == 10 and all(0 <= t < 36 for t in AMERICA_CUP)
    assert len({t[1] for t in TEAMS.values()}) == 37, "short names must be unique"
    for num, team in TEAMS.items():
        assert team_weight(team[2], team[3]) != 0, f"team {num} would weigh nothing in AI matches"

    squads = os.path.join(args.out, "squads")
    os.makedirs(squads, exist_ok=True)
    rng = random.Random(SEED)
    write_json(os.path.join(args.out, "teams.json"), {"teams": [team_record(n, TEAMS[n]) for n in range(37)]})
    for num in range(37):
        write_json(os.path.join(squads, TEAMS[num][1] + ".json"), make_squad(rng, num, TEAMS[num]))


if __name__ == "__main__":
    main()
