#!/usr/bin/env python3
"""Draws Tupfolino's menu icon into packaging/icons/hicolor/.

The icon is our board picture, the one the game paints as its window icon (info/BoardPicture.cpp):
twenty dots in five rows of four, in the five palette colours, on a grey ground. This script writes it
as SVG from the same numbers, then renders the PNG sizes of the hicolor theme with rsvg-convert
(Debian package librsvg2-bin). The results are committed, so building and packaging need no renderer;
run `python3 packaging/make-icons.py` from anywhere to make them anew.
"""

import subprocess
from pathlib import Path

APP_ID = "de.quorvant.Tupfolino"
SIZE = 256
ROWS, COLUMNS = 5, 4
# Red, blue, yellow, lime, fuchsia: the palette in the game's order.
PALETTE = ("#ff0000", "#0000ff", "#ffff00", "#00ff00", "#ff00ff")
GROUND = "#c0c0c0"
RIM = "#606060"
# The window icon is painted at 32 px with a 0.6 px rim; the icon keeps that proportion at every size.
RIM_WIDTH = 0.6 * SIZE / 32
PNG_SIZES = (16, 22, 24, 32, 48, 64, 128, 256)


def board_svg():
    cell_width, cell_height = SIZE / COLUMNS, SIZE / ROWS
    radius = 0.8 * min(cell_width, cell_height) / 2
    dots = []
    for row in range(ROWS):
        for column in range(COLUMNS):
            # Each row starts one colour further on, so every colour shows and no column repeats one.
            colour = PALETTE[(row + column) % len(PALETTE)]
            dots.append(
                f'  <circle cx="{(column + 0.5) * cell_width:g}" cy="{(row + 0.5) * cell_height:g}" '
                f'r="{radius:g}" fill="{colour}"/>'
            )
    return "\n".join(
        [
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{SIZE}" height="{SIZE}" viewBox="0 0 {SIZE} {SIZE}">',
            f'  <rect width="{SIZE}" height="{SIZE}" fill="{GROUND}"/>',
            f'  <g stroke="{RIM}" stroke-width="{RIM_WIDTH:g}">',
            *("  " + dot for dot in dots),
            "  </g>",
            "</svg>",
            "",
        ]
    )


def main():
    theme = Path(__file__).resolve().parent / "icons" / "hicolor"
    scalable = theme / "scalable" / "apps" / f"{APP_ID}.svg"
    scalable.parent.mkdir(parents=True, exist_ok=True)
    scalable.write_text(board_svg(), encoding="utf-8")
    print(scalable.relative_to(theme))
    for size in PNG_SIZES:
        png = theme / f"{size}x{size}" / "apps" / f"{APP_ID}.png"
        png.parent.mkdir(parents=True, exist_ok=True)
        subprocess.run(["rsvg-convert", "-w", str(size), "-h", str(size), "-o", str(png), str(scalable)], check=True)
        print(png.relative_to(theme))


if __name__ == "__main__":
    main()
