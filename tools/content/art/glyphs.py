"""The glyph package, found as Node would find it."""

import functools
import json
from pathlib import Path

from framework.references import suggestion
from framework.source import ContentError

GLYPH_FILE = "node_modules/@iconify-json/game-icons/icons.json"
GLYPH_SIZE = 512


@functools.cache
def _glyphs():
    for folder in Path(__file__).resolve().parents:
        if (folder / GLYPH_FILE).is_file():
            package = json.loads((folder / GLYPH_FILE).read_bytes())
            bodies = {name: icon["body"] for name, icon in package["icons"].items()}
            aliases = package.get("aliases", {})
            return bodies | {name: bodies[alias["parent"]] for name, alias in aliases.items()}
    return {}


def glyph_shape(name, place):
    """The glyph's SVG elements in a GLYPH_SIZE square, with no paint of their own."""
    glyphs = _glyphs()
    if not glyphs:
        raise ContentError(place, "the glyph package is not installed; run npm ci")
    if name not in glyphs:
        raise ContentError(place, f'no glyph "{name}"{suggestion(name, glyphs)}')
    return glyphs[name].replace(' fill="currentColor"', "")
