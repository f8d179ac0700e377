"""Draws the house style's elements as SVG text."""

from xml.sax.saxutils import escape

from art.glyphs import GLYPH_SIZE
from art.palettes import OUTLINE

FONT_FAMILY = "LXGW WenKai"
GLYPH_MARGIN = 28
GLYPH_OUTLINE = 36
PLATE_SHADE = "#10142a"


class Canvas:
    """Gives the elements of one picture and keeps the gradients that they use."""

    def __init__(self):
        self._definitions = {}
        self._scopes = 0

    def document(self, width, height, body):
        return (
            '<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
            f'width="{width:g}" height="{height:g}" font-family="{FONT_FAMILY}">'
            f'<defs>{"".join(self._definitions.values())}</defs>{body}</svg>'
        )

    def new_scope(self):
        """A prefix that keeps the ids of one embedded drawing apart from all others."""
        self._scopes += 1
        return f"s{self._scopes}-"

    def paint(self, palette):
        """A fill from the palette's light tone at the top to its dark one at the bottom."""
        return self._define(
            "linearGradient",
            f"paint{palette.light[1:]}{palette.dark[1:]}",
            'x2="0" y2="1"',
            f'<stop offset=".05" stop-color="{palette.light}"/>'
            f'<stop offset=".95" stop-color="{palette.dark}"/>',
        )

    def glyph(self, shape, palette, x, y, size, outline=1.0):
        scale = size / (GLYPH_SIZE + 2 * GLYPH_MARGIN)
        return (
            f'<g transform="translate({x:g} {y:g}) scale({scale:g}) '
            f'translate({GLYPH_MARGIN} {GLYPH_MARGIN})">'
            f'<g fill="{OUTLINE}" stroke="{OUTLINE}" stroke-width="{GLYPH_OUTLINE * outline:g}" '
            f'stroke-linejoin="round" stroke-linecap="round">{shape if outline else ""}</g>'
            f'<g fill="{self.paint(palette)}" stroke="none">{shape}</g></g>'
        )

    def label(self, text, palette, width, height, outline=1.0):
        """Outlined text, as large as fits, in the middle of the picture."""
        ems = sum(0.6 if character.isascii() else 1 for character in text) + 0.4
        size = min(height * 0.72, width / ems)
        element = (
            f'<text x="{width / 2:g}" y="{height / 2 + size * 0.35:g}" font-size="{size:g}" '
            f'font-weight="bold" text-anchor="middle">{escape(text)}</text>'
        )
        return (
            f'<g stroke="{OUTLINE}" stroke-width="{size * 0.16 * outline:g}" '
            f'stroke-linejoin="round">{element}</g><g fill="{self.paint(palette)}">{element}</g>'
        )

    def glow(self, palette, width, height):
        fill = self._define(
            "radialGradient",
            f"glow{palette.light[1:]}{palette.dark[1:]}",
            "",
            f'<stop stop-color="{palette.light}" stop-opacity=".9"/>'
            f'<stop offset=".55" stop-color="{palette.dark}" stop-opacity=".5"/>'
            f'<stop offset="1" stop-color="{palette.dark}" stop-opacity="0"/>',
        )
        return f'<rect width="{width:g}" height="{height:g}" fill="{fill}"/>'

    def plate(self, palette, width, height, is_round):
        """A dark panel lit from its middle, with an edge in the palette."""
        edge = min(width, height) * 0.03
        radius = min(width, height) * (0.5 if is_round else 0.14)
        fill = self._define(
            "radialGradient",
            f"plate{palette.dark[1:]}",
            'r=".75"',
            f'<stop stop-color="{palette.dark}" stop-opacity=".7"/>'
            f'<stop offset="1" stop-color="{palette.dark}" stop-opacity=".08"/>',
        )
        shape = (
            f'<rect x="{edge:g}" y="{edge:g}" width="{width - 2 * edge:g}" '
            f'height="{height - 2 * edge:g}" rx="{radius - edge:g}"'
        )
        return (
            f'{shape} fill="{PLATE_SHADE}" stroke="{OUTLINE}" stroke-width="{2 * edge:g}"/>'
            f'{shape} fill="{fill}" stroke="{self.paint(palette)}" stroke-width="{edge:g}"/>'
        )

    def _define(self, element, name, attributes, stops):
        self._definitions[name] = f'<{element} id="{name}" {attributes}>{stops}</{element}>'
        return f"url(#{name})"
