#!/usr/bin/env python3
"""Measures the shipped levels with the automatic player and writes the pass-rate table.

    tools/levels/passrate.py [--levels 1-701] [--plays 20] [--jobs N] [--seed 1]
                             [--binary build/app/ninefold] [--out assets/levels/MASTER/passrate.tsv]

Each level is played --plays times at its own move limit (MoveMultiplier=1), seeded, so
a run gives the same table again for the same levels, binary and seed. The levels are
shared out in small slices over --jobs processes (the machine's cores by default). The
game reads its levels from the compiled game data, so rebuild it first after a level
changes (cmake --build build --target game_data).

The table has one line per level: plays, wins, the pass rate, the median score of the
won plays, the score reached by the best tenth of them, how many won plays reached one,
two and three stars, the level's move limit and every won play's score (for the star
thresholds, tools/levels/tune.py). Measuring part of the set replaces those levels'
lines and keeps the others.
"""
import argparse
import concurrent.futures
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
MASTER = os.path.join(ROOT, "assets", "levels", "MASTER")
COLUMNS = ["level", "plays", "wins", "passrate", "median_win_score", "top_tenth_score", "one_star", "two_stars",
           "three_stars", "moves", "win_scores"]
LINE = re.compile(r"^OnEndGame: \S+ level (\d+) try (\d+) (\S+) moves (\d+) score (-?\d+) stars (\d+)")


def parse_range(text):
    a, _, b = text.partition("-")
    first, last = int(a), int(b or a)
    if first < 1 or last < first:
        raise argparse.ArgumentTypeError("a range of level numbers such as 1-701")
    return first, last


def level_count():
    n = 0
    while os.path.isfile(os.path.join(MASTER, "%d.txt" % n)):
        n += 1
    return n


def run_slice(binary, first, last, plays, seed, timeout):
    """One solver process over levels first..last; the results of its plays."""
    work = tempfile.mkdtemp(prefix="passrate-")
    try:
        env = dict(os.environ, XDG_DATA_HOME=os.path.join(work, "data"), HOME=work)
        args = [binary, "--headless", "RunGroup=g", "Levels=%d-%d" % (first, last), "PlayCount=%d" % plays,
                "MoveMultiplier=1", "ExtraParameter=seed:%d" % seed]
        try:
            subprocess.run(args, cwd=work, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                           timeout=timeout, check=False)
        except subprocess.TimeoutExpired:
            print("levels %d-%d: the run took longer than %d s; its finished plays are kept" % (first, last, timeout),
                  file=sys.stderr)
        results = []
        logs = os.path.join(work, "g")
        for name in sorted(os.listdir(logs)) if os.path.isdir(logs) else []:
            with open(os.path.join(logs, name), errors="replace") as f:
                for line in f:
                    m = LINE.match(line)
                    if m:
                        level, _, end, moves, score, stars = m.groups()
                        results.append((int(level), end == "WIN", int(moves), int(score), int(stars)))
        return results
    finally:
        shutil.rmtree(work, ignore_errors=True)


def read_table(path):
    rows = {}
    if not os.path.exists(path):
        return rows
    with open(path) as f:
        for line in f:
            if line.startswith("#") or line.startswith("level\t") or not line.strip():
                continue
            cells = line.rstrip("\n").split("\t")
            if len(cells) == len(COLUMNS) and cells[0].isdigit():
                rows[int(cells[0])] = cells
    return rows


def percentile_from_top(values, share):
    """The highest score reached by at least `share` of the values."""
    ordered = sorted(values, reverse=True)
    k = max(1, -(-len(ordered) * share // 1))
    return ordered[int(k) - 1]


def summarise(level, plays, results):
    wins = [r for r in results if r[1]]
    scores = sorted(r[3] for r in wins)
    median = scores[(len(scores) - 1) // 2] if scores else 0
    top = percentile_from_top(scores, 0.1) if scores else 0
    stars = [sum(1 for r in wins if r[4] >= k) for k in (1, 2, 3)]
    with open(os.path.join(MASTER, "%d.txt" % (level - 1))) as f:
        moves = json.load(f)["touchLimit"]
    rate = 100.0 * len(wins) / plays if plays else 0.0
    return [str(level), str(plays), str(len(wins)), "%.0f" % rate, str(median), str(top)] + \
        [str(s) for s in stars] + [str(moves), ",".join(str(s) for s in scores)]


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--levels", type=parse_range)
    ap.add_argument("--plays", type=int, default=20)
    ap.add_argument("--jobs", type=int, default=os.cpu_count() or 2)
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--slice", type=int, default=4, help="levels per solver process")
    ap.add_argument("--binary", default=os.path.join(ROOT, "build", "app", "ninefold"))
    ap.add_argument("--out", default=os.path.join(MASTER, "passrate.tsv"))
    ap.add_argument("--timeout", type=int, default=1800, help="seconds one solver process may take")
    args = ap.parse_args()
    if not os.access(args.binary, os.X_OK):
        sys.exit("passrate: no game binary at %s (build it first)" % args.binary)
    first, last = args.levels or (1, level_count())
    slices = [(a, min(last, a + args.slice - 1)) for a in range(first, last + 1, args.slice)]
    by_level = {n: [] for n in range(first, last + 1)}
    done = 0
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, args.jobs)) as pool:
        futures = [pool.submit(run_slice, args.binary, a, b, args.plays, args.seed, args.timeout) for a, b in slices]
        for future in concurrent.futures.as_completed(futures):
            for r in future.result():
                if r[0] in by_level:
                    by_level[r[0]].append(r)
            done += 1
            if done % 20 == 0 or done == len(slices):
                print("%d of %d slices measured" % (done, len(slices)), file=sys.stderr)
    rows = read_table(args.out)
    for n, results in by_level.items():
        rows[n] = summarise(n, len(results), results)
    tmp = args.out + ".tmp"
    with open(tmp, "w") as f:
        f.write("# The automatic player on every level: %d seeded plays (seed %d) at the level's own move limit.\n"
                % (args.plays, args.seed))
        f.write("# Written by tools/levels/passrate.py; measure again whenever a level changes.\n")
        f.write("\t".join(COLUMNS) + "\n")
        for n in sorted(rows):
            f.write("\t".join(rows[n]) + "\n")
    os.replace(tmp, args.out)
    short = [n for n, results in by_level.items() if len(results) < args.plays]
    if short:
        print("passrate: fewer plays than asked on levels %s" % ",".join(map(str, short)), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
