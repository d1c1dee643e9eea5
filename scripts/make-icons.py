#!/usr/bin/env python3
"""Makes the program's icons from its one drawing, resources/icons/hicolor/scalable/apps/
org.example.Rivalkit.svg (a small window with a green title bar, on a 32-unit grid):

- the PNG files a Linux desktop asks for, 16 to 256 pixels, rendered from the SVG with
  rsvg-convert (Debian: librsvg2-bin), edges kept crisp;
- resources/rivalkit.ico for Rivalkit.exe, with 16, 32, 48 and 256 pixel images: the
  32-pixel one is the design's own picture in 16 colours
  (resources/icons/rivalkit-32-design.ico), the others are the rendered PNGs.

Run it again after changing the drawing and commit what it writes."""

import pathlib
import shutil
import struct
import subprocess
import sys

APP_ID = "org.example.Rivalkit"
SIZES = (16, 22, 24, 32, 48, 64, 128, 256)
EXE_SIZES = (16, 32, 48, 256)

ROOT = pathlib.Path(__file__).resolve().parent.parent / "resources"
HICOLOR = ROOT / "icons" / "hicolor"
SVG = HICOLOR / "scalable" / "apps" / f"{APP_ID}.svg"
DESIGN_ICO = ROOT / "icons" / "rivalkit-32-design.ico"


def render(size):
    return subprocess.run(
        ["rsvg-convert", "--width", str(size), "--height", str(size), str(SVG)],
        check=True, capture_output=True).stdout


def design_image():
    """The one image of the design's icon file: its directory entry and its bytes."""
    data = DESIGN_ICO.read_bytes()
    _, kind, count = struct.unpack_from("<HHH", data, 0)
    if kind != 1 or count != 1:
        sys.exit(f"{DESIGN_ICO} should hold exactly one icon image")
    entry = data[6:22]
    size, offset = struct.unpack_from("<II", entry, 8)
    return entry[:8], data[offset:offset + size]


def ico(images):
    """An icon file of (16-byte entry without size and offset, bytes) pairs."""
    header = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    entries = b""
    body = b""
    for head, data in images:
        entries += head + struct.pack("<II", len(data), offset + len(body))
        body += data
    return header + entries + body


def png_entry(size):
    # Width and height 0 stand for 256; PNG images are 32-bit.
    side = 0 if size == 256 else size
    return struct.pack("<BBBBHH", side, side, 0, 0, 1, 32)


def main():
    if not shutil.which("rsvg-convert"):
        sys.exit("make-icons.py: rsvg-convert is missing (Debian: apt-get install librsvg2-bin)")
    rendered = {size: render(size) for size in SIZES}
    for size, data in rendered.items():
        folder = HICOLOR / f"{size}x{size}" / "apps"
        folder.mkdir(parents=True, exist_ok=True)
        (folder / f"{APP_ID}.png").write_bytes(data)
    images = []
    for size in EXE_SIZES:
        images.append(design_image() if size == 32 else (png_entry(size), rendered[size]))
    (ROOT / "rivalkit.ico").write_bytes(ico(images))


if __name__ == "__main__":
    main()
