#!/usr/bin/env python3
"""Packs the committed PNG icons (packaging/icons/hicolor/) into packaging/windows/tupfolino.ico.

Windows takes the program's icon from an .ico file compiled into the .exe. Since Windows Vista an .ico
may hold PNG images as they are, so the sizes Windows asks for (16 to 256 pixels) are copied in
unchanged and no picture is drawn twice. Needs nothing beyond Python; the result is committed, so the
build needs no Python. Run `python3 packaging/windows/make-ico.py` after make-icons.py changed the PNGs.
"""

import struct
from pathlib import Path

APP_ID = "de.quorvant.Tupfolino"
SIZES = (16, 24, 32, 48, 64, 128, 256)
HEADER = struct.Struct("<HHH")
ENTRY = struct.Struct("<BBBBHHII")


def png_size(data):
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG")
    return struct.unpack(">II", data[16:24])


def main():
    here = Path(__file__).resolve().parent
    theme = here.parent / "icons" / "hicolor"
    images = []
    for size in SIZES:
        data = (theme / f"{size}x{size}" / "apps" / f"{APP_ID}.png").read_bytes()
        if png_size(data) != (size, size):
            raise ValueError(f"{size}x{size} icon has another size")
        images.append((size, data))
    offset = HEADER.size + ENTRY.size * len(images)
    entries, bodies = [], []
    for size, data in images:
        # A width or height of 256 is written as 0; 32 bits per pixel, one plane, no palette.
        entries.append(ENTRY.pack(size % 256, size % 256, 0, 0, 1, 32, len(data), offset))
        bodies.append(data)
        offset += len(data)
    ico = here / "tupfolino.ico"
    ico.write_bytes(HEADER.pack(0, 1, len(images)) + b"".join(entries) + b"".join(bodies))
    print(ico.relative_to(here.parent.parent))


if __name__ == "__main__":
    main()
