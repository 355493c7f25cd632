#!/usr/bin/env python3
"""Draws a contact sheet of the level set: one small board per level, every cell in the
colour of what it holds, for a glance over shapes and obstacles.

    tools/levels/sheet.py OUT.png [--levels A-B] [--cell 6] [--per-row 25]

Jewels are light grey (their colour when the level fixes it), layers tint the cell,
cells off the board are black, and a white tick under a board marks a tutorial level.
"""
import argparse
import json
import os
import struct
import sys
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import generate  # noqa: E402

JEWELS = {0: (200, 200, 200), 1: (80, 140, 255), 2: (240, 70, 70), 3: (200, 90, 220), 4: (250, 220, 60),
          5: (80, 200, 90), 6: (255, 150, 40)}
BLOCKERS = {
    generate.MAGICBALL: (150, 60, 200), generate.STONESLAB: (110, 110, 120), generate.LAMP: (255, 200, 0),
    generate.ICE: (170, 230, 255), generate.TIMEBOMB: (30, 30, 30), generate.BROOCH: (255, 0, 140),
    generate.MAGICPOT: (140, 70, 20), generate.CHAMELEON: (0, 160, 120), generate.SHELL: (255, 190, 170),
    generate.CRYSTAL: (220, 220, 255), generate.CRYSTALNEIGHBOR: (190, 190, 230),
    generate.COLORSTONESLAB: (90, 90, 160), generate.POUCH: (200, 160, 60), generate.QUARTZ: (120, 255, 220),
    generate.HARP: (120, 80, 40), generate.BUTTERFLY: (255, 120, 0), generate.MIRRORON: (200, 255, 255),
    generate.MIRROROFF: (100, 130, 160), generate.COBRA: (0, 110, 0),
}
TYPES = {generate.ITEM: (255, 255, 255), generate.SINKER: (255, 215, 0), generate.WATER: (0, 90, 255),
         generate.COMBINATION: (170, 100, 30), generate.EMPTYWATER: (150, 200, 255)}
LAYERS = {generate.L_BUBBLE: (120, 200, 255), generate.L_CAGE: (60, 60, 60), generate.L_LOCK: (120, 0, 0),
          generate.L_UNLOCK: (200, 100, 100), generate.L_DUSTMAN: (90, 70, 50)}


def cell_colour(block, layer):
    t = block["blockType"]
    if t == generate.BLOCKER:
        c = BLOCKERS.get(block["detailType"], (255, 0, 255))
    elif t in TYPES:
        c = TYPES[t]
    else:
        c = JEWELS.get(block["blockColor"], (200, 200, 200))
    if layer in LAYERS:
        lc = LAYERS[layer]
        c = tuple((a + 2 * b) // 3 for a, b in zip(c, lc))
    return c


def write_png(path, width, height, pixels):
    raw = b"".join(b"\x00" + bytes(row) for row in pixels)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("out")
    ap.add_argument("--levels", default="1-%d" % generate.LEVELS)
    ap.add_argument("--cell", type=int, default=6)
    ap.add_argument("--per-row", type=int, default=25)
    args = ap.parse_args()
    a, _, b = args.levels.partition("-")
    levels = list(range(int(a), int(b or a) + 1))
    board = 9 * args.cell
    pad = 4
    tile = board + pad
    rows = (len(levels) + args.per_row - 1) // args.per_row
    width, height = args.per_row * tile + pad, rows * (tile + 3) + pad
    pixels = [[40] * (3 * width) for _ in range(height)]
    for k, number in enumerate(levels):
        with open(os.path.join(generate.MASTER, "%d.txt" % (number - 1))) as f:
            data = json.load(f)
        ox = pad + (k % args.per_row) * tile
        oy = pad + (k // args.per_row) * (tile + 3)
        for x in range(9):
            for y in range(9):
                i = generate.idx(x, y)
                layer = data["layerInfo"][i]["layerType"]
                colour = (0, 0, 0) if layer == generate.L_EMPTY else cell_colour(data["blockInfo"][i], layer)
                if data["directionInfo"][i]["directionType"] == 1 and layer != generate.L_EMPTY:
                    colour = tuple(c * 3 // 4 for c in colour[:2]) + (min(255, colour[2] + 60),)
                for py in range(args.cell - 1):
                    row = pixels[oy + (8 - y) * args.cell + py]
                    for px in range(args.cell - 1):
                        at = 3 * (ox + x * args.cell + px)
                        row[at:at + 3] = colour
        if number in generate.TUTORIAL_LEVELS:
            for px in range(board):
                at = 3 * (ox + px)
                pixels[oy + board + 1][at:at + 3] = (255, 255, 255)
    write_png(args.out, width, height, pixels)
    return 0


if __name__ == "__main__":
    sys.exit(main())
