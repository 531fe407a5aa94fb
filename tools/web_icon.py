#!/usr/bin/env python3
"""Draws the game's icon, a pixel-art wall of bricks with a ball flying at it on the game's sky: the web
app's icon-192.png and icon-512.png into FOLDER, or with --hicolor the desktop's icon theme sizes into
FOLDER/NxN/apps/wallop.png. Standard library only, so the build needs nothing."""
import struct
import sys
import zlib
from pathlib import Path

SKY = (0x7e, 0xc8, 0xf0)
MORTAR = (0xd9, 0xc8, 0xb0)
BRICKS = [(0xe0, 0x5a, 0x3a), (0xc8, 0x46, 0x2c), (0xf0, 0x8c, 0x3c)]
BALL = (0x2f, 0x6f, 0xe0)
SHINE = (0xff, 0xff, 0xff)

# 16 x 16 cells: '#' brick, '.' sky, 'o' ball, '*' the ball's shine.
CELLS = [
    "................",
    "..############..",
    "..############..",
    "..############..",
    "..############..",
    "..#####..#####..",
    "..####....####..",
    "..#####..#####..",
    "..############..",
    "..############..",
    "...........oo...",
    "..........o*oo..",
    "..........oooo..",
    "...........oo...",
    "................",
    "................",
]


def colour(x: int, y: int) -> tuple:
    cell = CELLS[y][x]
    if cell == "o":
        return BALL
    if cell == "*":
        return SHINE
    if cell != "#":
        return SKY
    # Running bond: a brick is two cells wide, each row shifted by one.
    if y % 2 == 0 and x % 2 == 0:
        return MORTAR if (x + y) % 6 == 0 else BRICKS[(x // 2 + y) % 3]
    return BRICKS[(x // 2 + y + (y % 2)) % 3]


def png(size: int) -> bytes:
    rows = bytearray()
    for py in range(size):
        rows.append(0)  # no filter
        for px in range(size):
            rows.extend(colour(px * 16 // size, py * 16 // size))

    def chunk(kind: bytes, data: bytes) -> bytes:
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", size, size, 8, 2, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(rows), 9)) + chunk(b"IEND", b"")


# The freedesktop icon theme's usual application sizes.
HICOLOR_SIZES = (16, 24, 32, 48, 64, 128, 256, 512)


def main() -> int:
    args = sys.argv[1:]
    hicolor = args[:1] == ["--hicolor"]
    if hicolor:
        args = args[1:]
    if len(args) != 1:
        print("usage: web_icon.py [--hicolor] FOLDER", file=sys.stderr)
        return 2
    folder = Path(args[0])
    if hicolor:
        for size in HICOLOR_SIZES:
            apps = folder / f"{size}x{size}" / "apps"
            apps.mkdir(parents=True, exist_ok=True)
            (apps / "wallop.png").write_bytes(png(size))
        return 0
    folder.mkdir(parents=True, exist_ok=True)
    for size in (192, 512):
        (folder / f"icon-{size}.png").write_bytes(png(size))
    return 0


if __name__ == "__main__":
    sys.exit(main())
