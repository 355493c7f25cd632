#!/usr/bin/env python3
"""Drafts the shipped level set, assets/levels/MASTER/0.txt ... 700.txt.

    tools/levels/generate.py [--seed N] [--out FOLDER]

Levels 1 to 61 are hand-made and kept as they are; only their move limit and star
thresholds follow tools/levels/tuning.json. Every later level is designed here, the
same way on every run for a given seed: the levels that carry a tutorial step are laid
out around that step's cells, and the levels between them mix the kinds of block and
layer the player has met so far, the newest most often. The move limit of a drafted
level starts from an estimate of the work its missions ask for; tools/levels/tune.py
replaces it (and the star thresholds) by what the automatic player measured.
"""
import argparse
import json
import os
import random
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
MASTER = os.path.join(ROOT, "assets", "levels", "MASTER")
TUNING = os.path.join(HERE, "tuning.json")

LEVELS = 701
HAND_MADE = 61  # levels 1..61 keep their boards

# Block types, blocker kinds and layers, as the level files store them.
NONE, NORMAL, ITEM, SINKER, BLOCKER, WATER, COMBINATION, EMPTYWATER = range(8)
MAGICBALL, STONESLAB, LAMP, ICE, TIMEBOMB, BROOCH, MAGICPOT, CHAMELEON, SHELL, CRYSTAL, CRYSTALNEIGHBOR, \
    COLORSTONESLAB, POUCH, QUARTZ, HARP, BUTTERFLY, MIRRORON, MIRROROFF, COBRA = range(19)
L_NONE, L_BUBBLE, L_CAGE, L_EMPTY, L_LOCK, L_UNLOCK, L_DUSTMAN, L_JAM = range(8)
COL, ROW, BOMB, POP = 1, 2, 3, 4
MERGED_ITEMS = list(range(5, 11))  # what two touching items make; a gift on a late board
CROWN_DOWN, KEY_DOWN, CROWN_UP, KEY_UP, PENDANT_DOWN, RING_DOWN, PENDANT_UP, RING_UP = range(8)
DOWN_SINKERS = [CROWN_DOWN, KEY_DOWN, PENDANT_DOWN, RING_DOWN]
UP_SINKERS = [CROWN_UP, KEY_UP, PENDANT_UP, RING_UP]

# The level whose tutorial first shows a kind; a kind is never on a board before it.
# Mirrors have no tutorial step: they come in on their own level, two of them with room
# to spare, after the last obstacle the table introduces (see FIRST_MIRRORS).
FIRST_MIRRORS = 651
LAST_JAM = 700
INTRODUCED = {
    "colour": 1, "water": 3, "sinker_down": 6, "sinker_up": 7, "magicball": 9, "bubble": 16,
    "stoneslab": 23, "cage": 31, "ice": 46, "colorslab": 61, "timebomb": 76, "lamp": 91, "brooch": 106,
    "magicpot": 121, "chameleon": 136, "shell": 151, "crystal": 166, "chest": 181, "stucklamp": 221,
    "pouch": 261, "quartz": 301, "harp": 341, "trap": 381, "cobra": 421, "butterfly": 461,
    "emptywater": 501, "dustman": 601, "mirror": FIRST_MIRRORS,
}


def idx(x, y):
    return y + 9 * x


def blk(t=NORMAL, detail=0, life=0, colour=0):
    return {"blockType": t, "blockColor": colour, "detailType": detail, "blockLife": life}


def mission(mtype, t, count, detail=0, colour=0, life=0):
    return {"missionType": mtype, "type": t, "blockColor": colour, "detailType": detail,
            "missionCount": count, "blockLife": life}


def spawn(t, detail=0, life=0, colour=0, most=1, least=0, count=1, interval=5, cols=None):
    return {"blockType": t, "detailType": detail, "blockColor": colour, "blockLife": life, "max": most,
            "min": least, "spawnCount": count, "interval": interval, "cols": cols or []}


# ---- board shapes: each column is one unbroken run of cells [low, high] ----

def shape(name):
    runs = [(0, 8)] * 9
    if name == "corners":
        runs = [(1, 7)] + [(0, 8)] * 7 + [(1, 7)]
    elif name == "narrow":
        runs = [None] + [(0, 8)] * 7 + [None]
    elif name == "diamond":
        runs = [(3, 5), (2, 6), (1, 7), (0, 8), (0, 8), (0, 8), (1, 7), (2, 6), (3, 5)]
    elif name == "shoulders":
        runs = [(0, 8)] * 9  # holes cut below
    elif name == "arch":
        runs = [(0, 5), (0, 6), (0, 7)] + [(0, 8)] * 3 + [(0, 7), (0, 6), (0, 5)]
    elif name == "valley":
        runs = [(0, 8), (0, 8), (0, 7), (0, 6), (0, 5), (0, 6), (0, 7), (0, 8), (0, 8)]
    elif name == "towers":
        runs = [(0, 8), (0, 8), (2, 8), (2, 8), (0, 8), (2, 8), (2, 8), (0, 8), (0, 8)]
    elif name == "bowl":
        runs = [(2, 8), (1, 8)] + [(0, 8)] * 5 + [(1, 8), (2, 8)]
    elif name == "tall":
        runs = [None, None] + [(0, 8)] * 5 + [None, None]
    elif name == "steps":
        runs = [(0, 6), (0, 6), (0, 7), (0, 7), (0, 8), (0, 7), (0, 7), (0, 6), (0, 6)]
    elif name == "castle":
        runs = [(0, 8), (0, 7), (0, 8), (0, 7), (0, 8), (0, 7), (0, 8), (0, 7), (0, 8)]
    cells = set()
    for x, run in enumerate(runs):
        if run:
            for y in range(run[0], run[1] + 1):
                cells.add((x, y))
    if name == "shoulders":
        for x, y in [(0, 3), (0, 4), (0, 5), (8, 3), (8, 4), (8, 5)]:
            cells.discard((x, y))
        # the side columns become two runs; their lower parts fill from the rows beside them
        for y in (0, 1, 2):
            cells.discard((0, y))
            cells.discard((8, y))
    return cells


SHAPES = ["full", "corners", "narrow", "diamond", "shoulders", "arch", "valley", "towers", "bowl", "tall",
          "steps", "castle"]


class Level:
    def __init__(self, number, rng):
        self.number = number
        self.rng = rng
        self.cells = set()
        self.blocks = {}
        self.layers = {}
        self.up_rows = set()
        self.missions = []
        self.spawns = []
        self.rate = [30, 30, 30, 30, 0, 0]
        self.magicpot = 1
        self.cobra = 1
        self.work = 0.0  # the estimated moves the missions ask for
        self.reserved = set()  # cells a tutorial step points at

    def set_shape(self, name):
        self.cells = shape(name)

    def column(self, x):
        ys = sorted(y for (cx, y) in self.cells if cx == x)
        return ys

    def free(self, cell):
        return cell in self.cells and cell not in self.blocks and cell not in self.reserved and \
            self.layers.get(cell, L_NONE) == L_NONE

    def free_cells(self, rows=None, cols=None):
        out = [c for c in sorted(self.cells) if self.free(c)]
        if rows is not None:
            out = [c for c in out if c[1] in rows]
        if cols is not None:
            out = [c for c in out if c[0] in cols]
        return out

    def colours(self):
        return [i + 1 for i, w in enumerate(self.rate) if w > 0]

    def pick(self, n, rows=None, cols=None, symmetric=True):
        """Up to n free cells, mirrored left to right where the board allows."""
        pool = self.free_cells(rows, cols)
        self.rng.shuffle(pool)
        out = []
        for c in pool:
            if len(out) >= n:
                break
            if c in out:
                continue
            out.append(c)
            twin = (8 - c[0], c[1])
            if symmetric and twin != c and twin in pool and twin not in out and len(out) < n:
                out.append(twin)
        return out[:n]

    def bottom_cells(self):
        out = []
        for x in range(9):
            ys = self.column(x)
            if ys and self.free((x, ys[0])):
                out.append((x, ys[0]))
        return out

    def to_json(self, moves, stars):
        layer_info, block_info, direction_info = [], [], []
        for x in range(9):
            for y in range(9):
                c = (x, y)
                if c not in self.cells:
                    layer_info.append({"layerType": L_EMPTY})
                    block_info.append(blk(NONE))
                else:
                    layer_info.append({"layerType": self.layers.get(c, L_NONE)})
                    block_info.append(self.blocks.get(c, blk()))
                direction_info.append({"directionType": 1 if y in self.up_rows else 0})
        return {
            "stage": self.number - 1,
            "item": None,
            "touchLimit": moves,
            "starCondition": stars,
            "layerInfo": layer_info,
            "blockInfo": block_info,
            "directionInfo": direction_info,
            "missionInfo": self.missions,
            "spawnInfo": self.spawns,
            "rate": self.rate,
            "easyRate": list(self.rate),
            "magicpotType": self.magicpot,
            "cobraType": self.cobra,
            "author": "ninefold",
        }


# ---- the kinds: each places itself on a level and sets its mission ----
# `amount` grows from 0 (gentle) to 1 (the end of the set).

def add_colour(lv, amount):
    c = lv.rng.choice(lv.colours())
    if any(m["type"] == NORMAL and m["blockColor"] == c for m in lv.missions):
        return
    n = int(12 + 14 * amount + lv.rng.randint(0, 6))
    lv.missions.append(mission(1, NORMAL, n, colour=c))
    lv.work += n / 3.2


def add_water(lv, amount):
    n = lv.rng.randint(3, 5)
    for c in lv.pick(n, rows=range(2, 8)):
        lv.blocks[c] = blk(WATER, colour=lv.rng.choice(lv.colours()))
    count = n + lv.rng.randint(1, 2 + int(3 * amount))
    lv.missions.append(mission(1, WATER, count))
    lv.spawns.append(spawn(WATER, most=2, interval=3))
    lv.work += count * 1.3


def add_sinker(lv, amount, up):
    kinds = list(UP_SINKERS if up else DOWN_SINKERS)
    lv.rng.shuffle(kinds)
    count = 1 + int(amount * 2.5 + lv.rng.random())
    kinds = kinds[:lv.rng.randint(1, 2)]
    rows = range(5, 8) if not up else range(1, 4)
    cols = sorted({x for (x, y) in lv.cells if 1 <= x <= 7})
    for k, kind in enumerate(kinds):
        on_board = lv.pick(1, rows=rows, cols=cols, symmetric=False)
        for c in on_board:
            lv.blocks[c] = blk(SINKER, detail=kind)
        want = count if k == 0 else 1
        if want > len(on_board):
            lv.spawns.append(spawn(SINKER, detail=kind, most=1, interval=4, cols=cols[1:-1] or cols))
        lv.missions.append(mission(1, SINKER, want, detail=kind))
        lv.work += 4.5 * want


def add_blocker(lv, kind, n, life=0, colour=0, rows=None, per=0.5, symmetric=True, share=1.0):
    cells = lv.pick(n, rows=rows, symmetric=symmetric)
    for c in cells:
        col = colour if colour >= 0 else lv.rng.choice(lv.colours())
        lv.blocks[c] = blk(BLOCKER, detail=kind, life=life, colour=col)
    count = max(1, int(len(cells) * share))
    return cells, count


def add_counted(lv, kind, lo, hi, amount, life=0, colour=0, per=0.5, rows=None, share=1.0, mission_life=0):
    n = int(lo + (hi - lo) * min(1.0, amount + lv.rng.random() * 0.3))
    cells, count = add_blocker(lv, kind, n, life=life, colour=colour, rows=rows, share=share)
    if cells:
        lv.missions.append(mission(1, BLOCKER, count, detail=kind, life=mission_life))
        lv.work += count * per * (life + 1)


def add_layer(lv, layer, lo, hi, amount, per, mission_type=None, rows=None):
    n = int(lo + (hi - lo) * min(1.0, amount + lv.rng.random() * 0.3))
    cells = lv.pick(n, rows=rows)
    for c in cells:
        lv.layers[c] = layer
    if mission_type is not None and cells:
        lv.missions.append(mission(2, mission_type, len(cells)))
        lv.work += len(cells) * per
    return cells


def add_items(lv, n):
    for c in lv.pick(n, rows=range(1, 8)):
        lv.blocks[c] = blk(ITEM, detail=lv.rng.choice([COL, ROW, BOMB]))


def add_rocket_drops(lv):
    if not any(s["blockType"] == ITEM for s in lv.spawns):
        lv.spawns.append(spawn(ITEM, detail=lv.rng.choice([COL, ROW]), most=1, interval=4))


def add_kind(lv, kind, amount):
    r = lv.rng
    if kind == "colour":
        add_colour(lv, amount)
    elif kind == "water":
        add_water(lv, amount)
    elif kind == "sinker_down":
        add_sinker(lv, amount, up=False)
    elif kind == "sinker_up":
        add_sinker(lv, amount, up=True)
    elif kind == "magicball":
        add_counted(lv, MAGICBALL, 6, 18, amount, per=0.45)
    elif kind == "bubble":
        add_layer(lv, L_BUBBLE, 10, 26, amount, 0.4, L_BUBBLE)
    elif kind == "stoneslab":
        life = r.choice([0, 0, 1] if amount < 0.4 else [0, 1, 1, 2])
        add_counted(lv, STONESLAB, 6, 16, amount, life=life, per=0.5)
    elif kind == "cage":
        add_layer(lv, L_CAGE, 5, 14, amount, 0.7, L_CAGE, rows=range(0, 8))
    elif kind == "ice":
        add_counted(lv, ICE, 3, 8, amount, per=0.8, rows=range(0, 6))
    elif kind == "colorslab":
        add_counted(lv, COLORSTONESLAB, 6, 14, amount, life=r.choice([0, 0, 1]), colour=-1, per=0.7)
    elif kind == "timebomb":
        n = r.randint(2, 3 + int(2 * amount))
        life = r.randint(14, 20)
        for c in lv.pick(n, rows=range(3, 8)):
            lv.blocks[c] = blk(BLOCKER, detail=TIMEBOMB, life=life)
        if amount > 0.3 and r.random() < 0.5:
            lv.spawns.append(spawn(BLOCKER, detail=TIMEBOMB, life=life, most=1, interval=6))
    elif kind == "lamp":
        add_counted(lv, LAMP, 4, 10, amount, per=1.1, share=0.6)
        add_items(lv, 3)
        add_rocket_drops(lv)
    elif kind == "stucklamp":
        add_counted(lv, LAMP, 3, 8, amount, life=1, per=1.0, share=0.6)
        add_items(lv, 3)
        add_rocket_drops(lv)
    elif kind == "brooch":
        # a brooch holds a gem for each of red, yellow, green and blue (and pink on the
        # larger one): the board needs those colours
        life = 4 if lv.rate[2] > 0 and lv.rate[4] > 0 else 3
        n = r.randint(1, 2 + int(amount))
        cells, count = add_blocker(lv, BROOCH, n, life=life, rows=range(1, 7))
        if cells:
            lv.missions.append(mission(1, BLOCKER, count, detail=BROOCH, life=life))
            lv.work += count * 2.2 * (life + 1)
    elif kind == "magicpot":
        lv.magicpot = 0 if amount < 0.35 else (1 if amount < 0.8 else 2)
        add_counted(lv, MAGICPOT, 4, 10, amount, per=0.9)
    elif kind == "chameleon":
        for c in lv.pick(r.randint(4, 8 + int(4 * amount))):
            lv.blocks[c] = blk(BLOCKER, detail=CHAMELEON, colour=r.choice(lv.colours()))
        add_colour(lv, amount)
    elif kind == "shell":
        add_counted(lv, SHELL, 5, 12, amount, life=r.choice([0, 1]), per=0.55)
    elif kind == "crystal":
        placed = 0
        cells = lv.free_cells()
        r.shuffle(cells)
        life = r.choice([0, 1, 2])
        for (x, y) in cells:
            if placed >= 1 + int(amount * 2):
                break
            quad = [(x, y), (x + 1, y), (x + 1, y + 1), (x, y + 1)]
            if y < 1 or y > 6 or not all(lv.free(q) for q in quad):
                continue
            lv.blocks[quad[0]] = blk(BLOCKER, detail=CRYSTAL, life=life)
            for q in quad[1:]:
                lv.blocks[q] = blk(BLOCKER, detail=CRYSTALNEIGHBOR)
            placed += 1
        if placed:
            lv.missions.append(mission(1, BLOCKER, placed * (life + 1), detail=CRYSTAL))
            lv.work += placed * (life + 1) * 1.6
    elif kind == "chest":
        pairs = 0
        cells = lv.free_cells(rows=range(4, 8))
        r.shuffle(cells)
        for (x, y) in cells:
            if pairs >= 1 + int(amount * 2):
                break
            pair = [(x, y), (x, y + 1)]
            around = [(x - 1, y), (x + 1, y), (x - 1, y + 1), (x + 1, y + 1), (x, y - 1), (x, y + 2)]
            if not all(lv.free(p) for p in pair) or any(lv.blocks.get(a, {}).get("blockType") == COMBINATION
                                                         for a in around):
                continue
            for p in pair:
                lv.blocks[p] = blk(COMBINATION)
            pairs += 1
        if pairs:
            lv.missions.append(mission(1, COMBINATION, pairs))
            lv.work += pairs * 3.5
            if amount > 0.25 and r.random() < 0.5:
                lv.spawns.append(spawn(COMBINATION, most=2, interval=4))
    elif kind == "pouch":
        cells = lv.bottom_cells()
        r.shuffle(cells)
        cells = cells[:r.randint(1, 2 + int(amount))]
        for c in cells:
            lv.blocks[c] = blk(BLOCKER, detail=POUCH)
        if cells:
            hits = len(cells) * r.randint(3, 5)
            lv.missions.append(mission(1, BLOCKER, hits, detail=POUCH))
            lv.work += hits * 0.8
    elif kind == "quartz":
        add_counted(lv, QUARTZ, 4, 10, amount, life=1, per=0.7, share=0.7)
    elif kind == "harp":
        add_counted(lv, HARP, 4, 9, amount, life=r.choice([1, 2]), per=0.55)
    elif kind == "trap":
        cells = add_layer(lv, L_LOCK, 6, 14, amount, 0)
        for i, c in enumerate(cells):
            lv.layers[c] = L_LOCK if i % 2 == 0 else L_UNLOCK
        lv.work += 2
    elif kind == "cobra":
        lv.cobra = 0 if amount < 0.75 else (1 if amount < 0.92 else 2)
        cells = lv.bottom_cells()
        r.shuffle(cells)
        for c in cells[:1 + int(amount > 0.85)]:
            lv.blocks[c] = blk(BLOCKER, detail=COBRA, life=2)
        lv.work += 3
    elif kind == "butterfly":
        add_counted(lv, BUTTERFLY, 4, 9, amount, life=r.choice([0, 1]), colour=-1, per=0.8, share=0.7)
    elif kind == "emptywater":
        lv.up_rows = {0, 1}
        n = 3 + int(amount * 2)
        for c in lv.pick(n, rows=range(3, 8)):
            lv.blocks[c] = blk(EMPTYWATER)
        add_items(lv, 2)
        add_rocket_drops(lv)
        kind = r.choice(DOWN_SINKERS)
        for c in lv.pick(1, rows=range(6, 8), cols=range(2, 7), symmetric=False):
            lv.blocks[c] = blk(SINKER, detail=kind)
            lv.missions.append(mission(1, SINKER, 1, detail=kind))
            lv.work += 7
    elif kind == "dustman":
        add_layer(lv, L_DUSTMAN, 2, 4, amount, 0, rows=range(1, 8))
        lv.work += 2
    elif kind == "mirror":
        n = 2 if lv.number == FIRST_MIRRORS else r.randint(2, 4 + int(2 * amount))
        cells = lv.pick(n, rows=range(2, 8))
        for i, c in enumerate(cells):
            lv.blocks[c] = blk(BLOCKER, detail=MIRROROFF if i % 2 == 0 else MIRRORON)
        if cells:
            lv.missions.append(mission(1, BLOCKER, len(cells), detail=MIRROROFF))
            lv.work += len(cells) * 1.4


# Kinds that cannot share a board: water lifts the board, so no sinker leaves downward
# beside it; an empty potion lowers it; sinkers that rise want the whole board flooded.
CLASH = {
    "water": {"sinker_down", "emptywater", "sinker_up", "pouch", "cobra"},
    "sinker_up": {"sinker_down", "emptywater", "water", "pouch", "cobra", "chest"},
    "emptywater": {"water", "sinker_up", "sinker_down", "pouch", "cobra"},
    "sinker_down": {"water", "sinker_up", "emptywater", "pouch", "cobra"},
    "lamp": {"stucklamp"},
    "stucklamp": {"lamp"},
    "pouch": {"water", "sinker_up", "cobra", "sinker_down", "emptywater"},
    "cobra": {"water", "sinker_up", "pouch", "sinker_down", "emptywater"},
}


# ---- the tutorial levels: what each step points at stands on its cells ----

def tutorial_level(lv, number):
    r = lv.rng
    lv.set_shape("full")

    def put(cells, info):
        for c in cells:
            lv.blocks[c] = dict(info)
            lv.reserved.add(c)

    if number == 76:
        put([(1, 3), (4, 1), (4, 3), (4, 5), (7, 3)], blk(BLOCKER, TIMEBOMB, life=22))
        add_colour(lv, 0)
        add_colour(lv, 0)
    elif number == 91:
        cells = [(3, 1), (4, 1), (5, 1), (1, 3), (1, 4), (1, 5), (3, 3), (4, 3), (5, 3), (3, 4), (3, 5), (4, 5),
                 (5, 5), (5, 4), (7, 3), (7, 4), (7, 5), (3, 7), (4, 7), (5, 7)]
        put(cells, blk(BLOCKER, LAMP))
        put([(4, 4)], blk(ITEM, BOMB))
        add_rocket_drops(lv)
        lv.missions.append(mission(1, BLOCKER, 10, detail=LAMP))
        lv.work += 14
    elif number == 106:
        lv.rate = [30, 30, 0, 30, 30, 0]
        put([(2, 4), (6, 4)], blk(BLOCKER, BROOCH, life=3))
        lv.missions.append(mission(1, BLOCKER, 2, detail=BROOCH, life=3))
        lv.work += 8
    elif number == 121:
        lv.magicpot = 0
        put([(x, y) for x in (1, 3, 5, 7) for y in (2, 4, 6)], blk(BLOCKER, MAGICPOT))
        lv.missions.append(mission(1, BLOCKER, 8, detail=MAGICPOT))
        lv.work += 8
    elif number == 136:
        for x in (1, 4, 7):
            for y in (2, 4, 6, 8):
                put([(x, y)], blk(BLOCKER, CHAMELEON, colour=r.choice(lv.colours())))
        add_colour(lv, 0)
    elif number == 151:
        put([(0, 0), (3, 0), (5, 0), (8, 0), (2, 2), (6, 2), (4, 3), (1, 4), (7, 4), (0, 6), (3, 6), (5, 6),
             (8, 6)], blk(BLOCKER, SHELL, life=1))
        lv.missions.append(mission(1, BLOCKER, 10, detail=SHELL))
        lv.work += 12
    elif number == 166:
        for (x, y) in [(1, 3), (6, 3)]:
            put([(x, y)], blk(BLOCKER, CRYSTAL, life=1))
            put([(x + 1, y), (x + 1, y + 1), (x, y + 1)], blk(BLOCKER, CRYSTALNEIGHBOR))
        lv.missions.append(mission(1, BLOCKER, 4, detail=CRYSTAL))
        lv.work += 7
    elif number == 181:
        # two closed chests that open each other, and an open one beside them that the
        # opened chest then joins
        put([(4, 3), (4, 4)], blk(COMBINATION, life=1))
        put([(5, 3)], blk(COMBINATION))
        for c in [(3, 3), (3, 4), (5, 4), (4, 2), (4, 5), (6, 3), (5, 2)]:
            lv.reserved.add(c)
        pairs = [[(1, 5), (1, 6)], [(7, 5), (7, 6)]]
        for pair in pairs:
            put(pair, blk(COMBINATION))
        lv.missions.append(mission(1, COMBINATION, 3))
        lv.work += 10
    elif number == 221:
        put([(1, 2), (1, 6), (2, 4), (4, 2), (4, 4), (4, 6), (6, 4), (7, 2), (7, 6)], blk(BLOCKER, LAMP, life=1))
        add_items(lv, 3)
        add_rocket_drops(lv)
        lv.missions.append(mission(1, BLOCKER, 6, detail=LAMP))
        lv.work += 14
    elif number == 261:
        # the pouches stand on the board's edge with no cells under them, so no column
        # below a pouch waits for blocks that cannot pass it
        lv.cells -= {(0, 0), (0, 2), (0, 4), (8, 0), (8, 2), (8, 4)}
        put([(0, 1), (0, 3), (0, 5), (2, 0), (4, 0), (6, 0), (8, 1), (8, 3), (8, 5)], blk(BLOCKER, POUCH))
        lv.missions.append(mission(1, BLOCKER, 12, detail=POUCH))
        lv.work += 8
    elif number == 301:
        put([(1, 1), (1, 5), (2, 3), (2, 7), (3, 1), (3, 5), (4, 3), (4, 7), (5, 1), (5, 5), (6, 3), (6, 7), (7, 1),
             (7, 5)], blk(BLOCKER, QUARTZ, life=1))
        lv.missions.append(mission(1, BLOCKER, 10, detail=QUARTZ))
        lv.work += 12
    elif number == 341:
        put([(0, 1), (0, 7), (1, 0), (1, 8), (2, 4), (3, 3), (3, 5), (4, 2), (4, 4), (4, 6), (5, 3), (5, 5), (6, 0),
             (6, 4), (6, 8), (7, 1), (7, 7)], blk(BLOCKER, HARP, life=2))
        lv.missions.append(mission(1, BLOCKER, 8, detail=HARP))
        lv.work += 14
    elif number == 381:
        cells = [(1, 0), (1, 1), (1, 3), (1, 4), (1, 6), (1, 7), (3, 2), (3, 5), (4, 2), (4, 5), (6, 0), (6, 1),
                 (6, 3), (6, 4), (6, 6), (6, 7)]
        for i, c in enumerate(cells):
            lv.layers[c] = L_LOCK if i % 2 == 0 else L_UNLOCK
            lv.reserved.add(c)
        add_colour(lv, 0.1)
        add_colour(lv, 0.1)
    elif number == 421:
        lv.cobra = 0
        put([(3, 0)], blk(BLOCKER, COBRA, life=2))
        add_colour(lv, 0.1)
        add_colour(lv, 0.1)
    elif number == 461:
        for c in [(1, 3), (2, 1), (2, 3), (2, 5), (3, 2), (3, 5), (4, 2), (4, 5), (5, 1), (5, 3), (5, 5), (6, 3)]:
            put([c], blk(BLOCKER, BUTTERFLY, life=1, colour=r.choice(lv.colours())))
        lv.missions.append(mission(1, BLOCKER, 8, detail=BUTTERFLY))
        lv.work += 14
    elif number == 501:
        lv.up_rows = {0, 1, 2}
        put([(0, 2), (1, 5), (3, 7), (5, 6), (6, 2)], blk(EMPTYWATER))
        put([(3, 0)], blk(ITEM, COL))
        put([(5, 8)], blk(SINKER, CROWN_DOWN))
        lv.missions.append(mission(1, SINKER, 1, detail=CROWN_DOWN))
        add_items(lv, 2)
        add_rocket_drops(lv)
        lv.work += 10
    elif number == 601:
        for c in [(2, 4), (4, 2), (4, 6), (6, 4)]:
            lv.layers[c] = L_DUSTMAN
            lv.reserved.add(c)
        add_colour(lv, 0.1)
        add_colour(lv, 0.1)
    elif number == 701:
        cells = [(x, y) for x in (2, 4, 6) for y in (2, 4, 6)]
        for i, c in enumerate(cells):
            put([c], blk(BLOCKER, MIRROROFF if i % 2 == 0 else MIRRORON))
        lv.missions.append(mission(1, BLOCKER, 9, detail=MIRROROFF))
        lv.work += 14
    else:
        raise ValueError("no tutorial at level %d" % number)


TUTORIAL_LEVELS = [76, 91, 106, 121, 136, 151, 166, 181, 221, 261, 301, 341, 381, 421, 461, 501, 601, 701]


def design(number, seed, variant=0):
    rng = random.Random(seed * 100003 + number + 7919 * variant)
    lv = Level(number, rng)
    amount = min(1.0, max(0.0, (number - 60) / 640.0))
    if number >= 200 and rng.random() < 0.25 + 0.25 * amount:
        lv.rate = [30, 30, 30, 30, 30, 0]
    if number in TUTORIAL_LEVELS:
        tutorial_level(lv, number)
        return lv
    lv.set_shape(rng.choice(SHAPES))
    known = [k for k, first in INTRODUCED.items() if first <= number and k != "colour"]
    # the newest kinds are the likeliest, older ones stay in the mix
    weights = []
    for k in known:
        age = number - INTRODUCED[k]
        weights.append(3.0 if age < 15 else (1.6 if age < 60 else 1.0))
    chosen = []
    wanted = 1 + (rng.random() < 0.55 + 0.3 * amount) + (rng.random() < 0.15 + 0.35 * amount)
    # a level right after a tutorial step shows that step's kind again, on its own
    recent = [k for k in known if 0 < number - INTRODUCED[k] <= 3]
    if recent:
        chosen.append(recent[-1])
        wanted = 1
    if number == FIRST_MIRRORS:
        chosen, wanted = ["mirror"], 1
        add_colour(lv, amount)  # time to watch the two mirrors turn while the jewels are gathered
    tries = 0
    while len(chosen) < wanted and tries < 50:
        tries += 1
        k = rng.choices(known, weights)[0]
        if k in chosen or any(k in CLASH.get(c, ()) for c in chosen):
            continue
        chosen.append(k)
    if "brooch" in chosen and lv.rate[4] == 0:
        lv.rate = [30, 30, 0, 30, 30, 0]  # the brooch's four gem colours
    if "sinker_up" in chosen:
        lv.up_rows = set(range(9))
    if any(k in chosen for k in ("pouch", "cobra")) and lv.cells != shape("full"):
        lv.set_shape(rng.choice(["full", "corners", "narrow", "tall"]))
    for k in chosen:
        add_kind(lv, k, amount)
    if not lv.missions or (len(lv.missions) < 3 and rng.random() < 0.35):
        add_colour(lv, amount)
    if number > 200 and rng.random() < 0.1:
        for c in lv.pick(1, rows=range(2, 7)):
            lv.blocks[c] = blk(ITEM, detail=rng.choice(MERGED_ITEMS))
    if number == LAST_JAM:
        # the duel's opponent leaves two claimed cells on the last stretch of the map, a
        # nod to the duel that the player knows by then (they are free cells)
        for c in lv.pick(2, rows=range(3, 6)):
            lv.layers[c] = L_JAM
    return lv


def ask_for_the_ice_on_the_board(data):
    """Levels 48 and 60 ask for more ice than they hold, and ice only spreads on a turn
    that breaks none: the automatic player won them once or four times in twenty plays
    even with 80 moves. They ask for the ice they hold."""
    ice = sum(1 for b in data["blockInfo"] if b["blockType"] == BLOCKER and b["detailType"] == ICE)
    for m in data["missionInfo"]:
        if m["missionType"] == 1 and m["type"] == BLOCKER and m["detailType"] == ICE:
            m["missionCount"] = min(m["missionCount"], ice)


MENDS = {48: ask_for_the_ice_on_the_board, 60: ask_for_the_ice_on_the_board}


def mend_hand_made(data):
    """The two faults the editor's check finds on the hand-made boards, mended without
    touching what their tutorial steps point at: a jewel of a colour that never drops
    gets that colour the smallest weight, and a board with fewer than three jewels of
    random colour (where boosters land) gets them in its corners, far from the middle
    where the steps play."""
    blocks = data["blockInfo"]
    for rate in (data["rate"], data["easyRate"]):
        for b in blocks:
            c = b["blockColor"]
            if 1 <= c <= 6 and rate[c - 1] < 1:
                rate[c - 1] = 1
    randoms = sum(1 for b in blocks if b["blockType"] == NORMAL and b["blockColor"] == 0)
    if randoms >= 3:
        return
    on = [(x, y) for x in range(9) for y in range(9) if data["layerInfo"][idx(x, y)]["layerType"] != L_EMPTY]
    xs, ys = [c[0] for c in on], [c[1] for c in on]
    corners = [(min(xs), max(ys)), (max(xs), max(ys)), (min(xs), min(ys)), (max(xs), min(ys))]
    for c in corners:
        if randoms >= 3:
            break
        b = blocks[idx(*c)]
        if c in on and b["blockType"] == NORMAL and b["blockColor"] != 0:
            b["blockColor"] = 0
            randoms += 1


def fuse_time_bombs(data, number):
    """A time bomb goes off a few moves before the level's last move: never harmless, and
    never so soon that more moves could not make the level easier."""
    life = max(10, data["touchLimit"] - 2 - number % 5)
    for b in data["blockInfo"] + data["spawnInfo"]:
        if b["blockType"] == BLOCKER and b["detailType"] == TIMEBOMB:
            b["blockLife"] = life


def estimate_moves(lv):
    return max(15, min(60, int(round(10 + lv.work * 0.9))))


def dump(path, data):
    text = json.dumps(data, indent=1) + "\n"
    if os.path.exists(path):
        with open(path) as f:
            if f.read() == text:
                return False
    tmp = path + ".tmp"
    with open(tmp, "w") as f:
        f.write(text)
    os.replace(tmp, path)
    return True


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--seed", type=int, default=47)
    ap.add_argument("--out", default=MASTER)
    args = ap.parse_args()
    tuning = {}
    if os.path.exists(TUNING):
        with open(TUNING) as f:
            tuning = json.load(f)
    changed = 0
    for number in range(1, LEVELS + 1):
        path = os.path.join(args.out, "%d.txt" % (number - 1))
        tuned = tuning.get(str(number), {})
        if number <= HAND_MADE:
            with open(os.path.join(MASTER, "%d.txt" % (number - 1))) as f:
                data = json.load(f)
            mend_hand_made(data)
            if number in MENDS:
                MENDS[number](data)
        else:
            lv = design(number, args.seed, tuned.get("variant", 0))
            data = lv.to_json(estimate_moves(lv), None)
            data["starCondition"] = [data["touchLimit"] * 250, data["touchLimit"] * 500, data["touchLimit"] * 800]
        if tuned.get("ease") and number > HAND_MADE:
            for m in data["missionInfo"]:
                m["missionCount"] = max(1, int(m["missionCount"] * 0.7 ** tuned["ease"]))
        if "touchLimit" in tuned:
            data["touchLimit"] = tuned["touchLimit"]
        if "starCondition" in tuned:
            data["starCondition"] = tuned["starCondition"]
        if number > HAND_MADE:
            fuse_time_bombs(data, number)
        changed += dump(path, data)
    print("%d level files written, %d changed" % (LEVELS, changed), file=sys.stderr)


if __name__ == "__main__":
    main()
