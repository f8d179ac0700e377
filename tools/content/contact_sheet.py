#!/usr/bin/env python3
"""Draws the built pictures under a content folder, with their names, on one PNG."""

import argparse
import base64
import math
import subprocess
import sys
from pathlib import Path
from xml.sax.saxutils import escape

sys.dont_write_bytecode = True

from art.canvas import Canvas
from framework.outputs import ROOTS, output_path

COLUMNS = 10
CELL = 140
CAPTION = 22
BACKGROUND = "#232a45"


def draw_cell(index, picture, folder):
    x, y = index % COLUMNS * CELL, index // COLUMNS * (CELL + CAPTION)
    data = base64.b64encode(picture.read_bytes()).decode()
    name = picture.relative_to(folder).with_suffix("").as_posix()
    return (
        f'<image x="{x + 6}" y="{y + 6}" width="{CELL - 12}" height="{CELL - 12}" '
        f'href="data:image/png;base64,{data}"/>'
        f'<text x="{x + CELL / 2}" y="{y + CELL + 12}" font-size="14" fill="#eee" '
        f'text-anchor="middle">{escape(name[-19:])}</text>'
    )


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("folder", help="a content path, such as res/Sprites")
    parser.add_argument("png", help="the file to write")
    parser.add_argument("--build", type=Path, default=Path(__file__).resolve().parents[2] / "build")
    arguments = parser.parse_args()

    name = arguments.folder.removeprefix("content/")
    if name.partition("/")[0] not in ROOTS:
        parser.error(f"the folder must start with one of {', '.join(ROOTS)}")
    folder = arguments.build / output_path(name)
    pictures = sorted(folder.rglob("*.png"))
    if not pictures:
        parser.error(f"no pictures in {folder}; build the content first")

    cells = "".join(draw_cell(index, picture, folder) for index, picture in enumerate(pictures))
    document = Canvas().document(
        COLUMNS * CELL, math.ceil(len(pictures) / COLUMNS) * (CELL + CAPTION), cells
    )
    command = ["rsvg-convert", "--unlimited", "-b", BACKGROUND, "-o", arguments.png]
    return subprocess.run(command, input=document.encode()).returncode


if __name__ == "__main__":
    sys.exit(main())
