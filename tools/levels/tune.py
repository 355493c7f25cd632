#!/usr/bin/env python3
"""Sets move limits and star thresholds from the pass-rate table.

    tools/levels/tune.py moves [--levels A-B]   move limits toward the difficulty curve
    tools/levels/tune.py stars                  star thresholds from the won plays' scores
    tools/levels/tune.py report                 how the table stands against the targets

Both write tools/levels/tuning.json, which tools/levels/generate.py applies; run the
generator afterwards, rebuild the game data and measure the changed levels again
(tools/levels/passrate.py --levels ...). The score of a play does not depend on the star
thresholds, so `stars` also brings the table's star columns up to date without a new
measurement; a changed move limit does need one.

The curve (CURVE): the automatic player wins about 95% of the plays of the first levels,
about 68% by level 60 and about 45% of the last ones, a little more on a level that
carries a tutorial step or follows one.
"""
import argparse
import json
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import generate  # noqa: E402
import passrate  # noqa: E402

TABLE = os.path.join(generate.MASTER, "passrate.tsv")
TUTORIAL_LEVELS = sorted(set(generate.TUTORIAL_LEVELS) | {1, 2, 3, 4, 5, 6, 7, 8, 9, 12, 16, 19, 23, 25, 31, 33,
                                                          46, 61, generate.FIRST_MIRRORS})
MIN_MOVES, MAX_MOVES = 5, 80
MAX_HAND_MADE_MOVES = 50  # a hand-made level that needs more has a fault to mend instead


# (level, pass rate): the curve between these points is straight.
CURVE = [(1, 97.0), (10, 93.0), (30, 80.0), (60, 68.0), (150, 63.0), (300, 58.0), (500, 52.0),
         (generate.LEVELS, 45.0)]


def target(level):
    """The pass rate (percent) a level should have."""
    t = CURVE[-1][1]
    for (a, ta), (b, tb) in zip(CURVE, CURVE[1:]):
        if a <= level <= b:
            t = ta + (tb - ta) * (level - a) / (b - a)
            break
    if level in TUTORIAL_LEVELS or level - 1 in TUTORIAL_LEVELS:
        t = max(t + 4.0, 65.0)
    return min(t, 97.0)


def load_tuning():
    if os.path.exists(generate.TUNING):
        with open(generate.TUNING) as f:
            return json.load(f)
    return {}


def save_tuning(tuning):
    ordered = {k: tuning[k] for k in sorted(tuning, key=int)}
    tmp = generate.TUNING + ".tmp"
    with open(tmp, "w") as f:
        json.dump(ordered, f, indent=1, sort_keys=True)
        f.write("\n")
    os.replace(tmp, generate.TUNING)


def level_file(level):
    with open(os.path.join(generate.MASTER, "%d.txt" % (level - 1))) as f:
        return json.load(f)


def tune_moves(rows, tuning, levels):
    changed = []
    for level in levels:
        row = rows.get(level)
        if not row:
            continue
        plays, wins, moves = int(row[1]), int(row[2]), int(row[9])
        if plays == 0:
            continue
        rate = 100.0 * wins / plays
        want = target(level)
        new = moves
        if rate < want - 10 or wins < 3:
            gap = (want - rate) / 100.0
            new = moves + max(1, int(math.ceil(moves * gap * (0.9 if wins else 1.4))))
        elif rate > want + 10 and (level > generate.HAND_MADE or rate > want + 20):
            gap = (rate - want) / 100.0
            new = moves - max(1, int(moves * gap * 0.6))
        if new > moves and moves >= 55 and level > generate.HAND_MADE and rate < want - 10:
            entry = tuning.setdefault(str(level), {})
            if entry.get("ease", 0) >= 3 and wins < 2 and level not in generate.TUTORIAL_LEVELS:
                # even the lightest missions fail: the board itself stands in the way, so
                # the level is drafted anew
                entry["variant"] = entry.get("variant", 0) + 1
                entry["ease"] = 0
                new = 30
            else:
                # more moves no longer help: ask less of the level instead
                entry["ease"] = entry.get("ease", 0) + 1
                new = max(MIN_MOVES, moves * 2 // 3)
            changed.append(level)
        new = max(MIN_MOVES, min(MAX_MOVES if level > generate.HAND_MADE else MAX_HAND_MADE_MOVES, new))
        if new != moves:
            tuning.setdefault(str(level), {})["touchLimit"] = new
            changed.append(level)
    return changed


def thresholds(scores):
    """One star at (a little under) the median won play, three at the best tenth's score."""
    scores = sorted(scores)
    median = scores[(len(scores) - 1) // 2]
    top = passrate.percentile_from_top(scores, 0.1)
    for step in (100, 10, 1):
        first = int(median * 0.85) // step * step
        third = top // step * step
        if first > 0 and third - first >= 2 * step:
            return [first, (first + third) // 2 // step * step, third]
    return [1, 2, 3]


def tune_stars(rows, tuning):
    for level, row in rows.items():
        scores = [int(s) for s in row[10].split(",") if s]
        if not scores:
            continue
        stars = thresholds(scores)
        tuning.setdefault(str(level), {})["starCondition"] = stars
        row[6:9] = [str(sum(1 for s in scores if s >= t)) for t in stars]


def write_table(rows, path=TABLE):
    with open(path) as f:
        head = [line for line in f if line.startswith("#")]
    tmp = path + ".tmp"
    with open(tmp, "w") as f:
        f.writelines(head)
        f.write("\t".join(passrate.COLUMNS) + "\n")
        for n in sorted(rows):
            f.write("\t".join(rows[n]) + "\n")
    os.replace(tmp, path)


def report(rows):
    faults = []
    bands = []
    last_band = (generate.LEVELS - 1) // 10 * 10 - 9  # 691: the last run takes in level 701
    for start in range(1, last_band + 1, 10):
        end = generate.LEVELS + 1 if start == last_band else start + 10
        band = [rows[n] for n in range(start, end) if n in rows]
        if band:
            bands.append((start, sum(100.0 * int(r[2]) / max(1, int(r[1])) for r in band) / len(band)))
    for n, row in sorted(rows.items()):
        if int(row[2]) < 2:
            faults.append("level %d: won %s of %s" % (n, row[2], row[1]))
        if n - 1 in TUTORIAL_LEVELS and n - 1 > 1 and int(row[2]) * 2 < int(row[1]):
            faults.append("level %d (after a tutorial step): won %s of %s" % (n, row[2], row[1]))
        wins = int(row[2])
        if wins:
            median_ok = int(row[6]) * 2 >= wins
            third_ok = int(row[8]) * 10 >= wins
            if not (median_ok and third_ok):
                faults.append("level %d: stars %s/%s/%s of %d wins" % (n, row[6], row[7], row[8], wins))
    for (a, pa), (b, pb) in zip(bands, bands[1:]):
        if pb > pa + 15:
            faults.append("levels %d-%d: %.0f%% after %.0f%%" % (b, b + 9, pb, pa))
    if bands and bands[0][1] < 90:
        faults.append("levels 1-10: %.0f%%" % bands[0][1])
    if bands and not 30 <= bands[-1][1] <= 60:
        faults.append("levels %d-%d: %.0f%%" % (bands[-1][0], generate.LEVELS, bands[-1][1]))
    print(" ".join("%d:%.0f" % b for b in bands))
    for f in faults:
        print(f)
    return faults


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("what", choices=["moves", "stars", "report"])
    ap.add_argument("--levels", type=passrate.parse_range)
    args = ap.parse_args()
    rows = passrate.read_table(TABLE)
    tuning = load_tuning()
    if args.what == "moves":
        first, last = args.levels or (1, generate.LEVELS)
        changed = tune_moves(rows, tuning, range(first, last + 1))
        save_tuning(tuning)
        print(",".join(map(str, changed)))
    elif args.what == "stars":
        tune_stars(rows, tuning)
        save_tuning(tuning)
        write_table(rows)
    else:
        return 1 if report(rows) else 0
    return 0


if __name__ == "__main__":
    sys.exit(main())
