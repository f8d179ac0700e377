"""The two-tone palettes that every picture is painted in."""

import re
from typing import NamedTuple

from framework.references import suggestion
from framework.source import ContentError

OUTLINE = "#14101c"


class Palette(NamedTuple):
    light: str
    dark: str


PALETTES = {
    "gold": Palette("#ffeb9e", "#dc961e"),
    "silver": Palette("#f6f9ff", "#8797b3"),
    "bronze": Palette("#f3bd84", "#a05f2c"),
    "wood": Palette("#dca564", "#84502a"),
    "stone": Palette("#bdb8b0", "#686360"),
    "bone": Palette("#fffaea", "#c9b791"),
    "red": Palette("#ff9483", "#bd2429"),
    "orange": Palette("#ffcb78", "#e05a1a"),
    "green": Palette("#b8ee86", "#2f8c3a"),
    "teal": Palette("#93f2d9", "#188a88"),
    "blue": Palette("#a2dbff", "#2c69cc"),
    "ice": Palette("#f0fdff", "#74c0e8"),
    "purple": Palette("#e0b0ff", "#7437bd"),
    "pink": Palette("#ffcbe2", "#dc5193"),
    "shadow": Palette("#838aa6", "#383b54"),
}
COLOURS = re.compile(r"(#[0-9a-fA-F]{6})(?::(#[0-9a-fA-F]{6}))?")


def find_palette(name, place):
    """A palette by name, or a one-off written "#light:#dark" or "#colour"."""
    if name in PALETTES:
        return PALETTES[name]
    if match := COLOURS.fullmatch(name):
        return Palette(match[1], match[2] or match[1])
    raise ContentError(place, f'no palette "{name}"{suggestion(name, PALETTES)}')
