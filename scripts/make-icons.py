#!/usr/bin/env python3
"""Draws the program's icon, a small window with a green title bar, at the sizes a
Linux desktop asks for: PNG files from 16 to 256 pixels and one SVG, under
resources/icons/hicolor. The drawing is the 32-pixel icon of resources/rivalkit.xpm as
rectangles, each edge placed on the nearest whole pixel, so every size stays sharp.
Standard library only; run it again after changing the drawing."""

import pathlib
import struct
import zlib

APP_ID = "org.example.Rivalkit"
SIZES = (16, 22, 24, 32, 48, 64, 128, 256)

BLACK = (0, 0, 0)
WHITE = (255, 255, 255)
SILVER = (192, 192, 192)
GREY = (128, 128, 128)
GREEN = (0, 128, 0)
LIME = (0, 255, 0)
NAVY = (0, 0, 128)

# (left, top, right, bottom) on the 32-pixel grid, right and bottom exclusive, drawn in
# this order, later over earlier.
RECTANGLES = (
    ((4, 5, 31, 30), GREY),     # shadow
    ((2, 3, 30, 29), BLACK),    # frame
    ((3, 4, 29, 28), WHITE),    # lit edge
    ((4, 5, 29, 28), SILVER),   # face
    ((5, 6, 28, 7), LIME),      # title bar, lit top line
    ((5, 7, 28, 12), GREEN),    # title bar
    ((6, 7, 14, 10), WHITE),    # caption
    ((24, 7, 27, 8), WHITE),    # close button
    ((24, 8, 27, 10), SILVER),
    ((25, 8, 26, 10), BLACK),
    ((24, 10, 27, 11), BLACK),
    ((5, 12, 28, 13), GREY),    # edge below the title bar
    ((5, 13, 28, 27), WHITE),   # client area
    ((7, 14, 26, 16), NAVY),    # a selected line
    ((7, 18, 17, 20), SILVER),  # two lines of text
    ((7, 22, 22, 24), SILVER),
)


def snap(edge, size):
    return int(edge * size / 32 + 0.5)


def draw(size):
    pixels = [[(0, 0, 0, 0)] * size for _ in range(size)]
    for (left, top, right, bottom), colour in RECTANGLES:
        x0, y0, x1, y1 = (snap(e, size) for e in (left, top, right, bottom))
        x1 = max(x1, x0 + 1)  # a line never vanishes at small sizes
        y1 = max(y1, y0 + 1)
        for y in range(y0, min(y1, size)):
            for x in range(x0, min(x1, size)):
                pixels[y][x] = colour + (255,)
    return pixels


def png(pixels):
    size = len(pixels)
    raw = b"".join(b"\0" + b"".join(bytes(p) for p in row) for row in pixels)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def svg():
    shapes = "\n".join(
        f'  <rect x="{l}" y="{t}" width="{r - l}" height="{b - t}" fill="#{c[0]:02x}{c[1]:02x}{c[2]:02x}"/>'
        for (l, t, r, b), c in RECTANGLES)
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 0 32 32"'
            ' shape-rendering="crispEdges">\n' + shapes + "\n</svg>\n")


def main():
    root = pathlib.Path(__file__).resolve().parent.parent / "resources" / "icons" / "hicolor"
    for size in SIZES:
        folder = root / f"{size}x{size}" / "apps"
        folder.mkdir(parents=True, exist_ok=True)
        (folder / f"{APP_ID}.png").write_bytes(png(draw(size)))
    scalable = root / "scalable" / "apps"
    scalable.mkdir(parents=True, exist_ok=True)
    (scalable / f"{APP_ID}.svg").write_text(svg())


if __name__ == "__main__":
    main()
