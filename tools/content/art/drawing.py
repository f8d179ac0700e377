"""Our own SVG files: template parameters, palette paints and <glyph> elements."""

import re
from xml.parsers import expat
from xml.sax.saxutils import escape

from art.glyphs import glyph_shape
from art.options import Options
from art.palettes import PALETTES, find_palette
from framework.source import ContentError

PARAMETER = re.compile(r"\$\{([\w.-]+)(?:\|([^}]*))?\}")
ROOT = re.compile(r"<svg\b([^>]*)>(.*)</svg>", re.DOTALL)
ATTRIBUTE = re.compile(r"""([\w:-]+)\s*=\s*(["'])(.*?)\2""", re.DOTALL)
GLYPH = re.compile(r"<!--.*?-->|<glyph\b([^>]*)/>", re.DOTALL)
ID = re.compile(r"""(\sid=["']|url\(#|href=["']#)([\w.-]+)""")
PALETTE_PAINT = re.compile(rf"url\(#({'|'.join(PALETTES)})\)")
PALETTE_TONES = {
    f"{name}.{tone}": colour
    for name, palette in PALETTES.items()
    for tone, colour in palette._asdict().items()
}


class Drawing:
    """An SVG source with its parameters filled in, ready to be embedded in a picture."""

    def __init__(self, source, parameters, palette, place):
        self._source = source
        self._text = _fill_in(source, parameters, palette, place)
        _check_syntax(source, self._text)
        root = ROOT.search(self._text)
        if not root:
            raise ContentError(source.at(), "expected <svg>...</svg>")
        self._span = root.span(2)
        self._attributes = _attributes(root[1])
        self.size = self._read_size()

    def draw(self, canvas, width, height):
        scope = canvas.new_scope()
        own = {name for opening, name in ID.findall(self._text) if "id=" in opening}
        start, end = self._span
        body = GLYPH.sub(lambda match: self._glyph(canvas, match, start), self._text[start:end])
        body = ID.sub(lambda match: match[1] + scope * (match[2] in own) + match[2], body)
        body = PALETTE_PAINT.sub(lambda match: canvas.paint(PALETTES[match[1]]), body)
        attributes = {"viewBox": "0 0 {:g} {:g}".format(*self.size)} | self._attributes
        attributes |= {"width": f"{width:g}", "height": f"{height:g}"}
        opening = " ".join(f'{name}="{value}"' for name, value in attributes.items())
        return f"<svg {opening}>{body}</svg>"

    def _read_size(self):
        box = self._attributes.get("viewBox", "").replace(",", " ").split()[2:]
        stated = [self._attributes.get(name) for name in ("width", "height")]
        try:
            width, height = (float(n.removesuffix("px")) for n in (stated if all(stated) else box))
        except ValueError:
            raise ContentError(self._source.at(), "<svg> needs a size or a viewBox") from None
        return width, height

    def _glyph(self, canvas, match, offset):
        if match[1] is None:
            return ""
        place = self._source.at_offset(self._text, offset + match.start())
        options = Options(_attributes(match[1]), place)
        shape = glyph_shape(options.text("name", ""), place)
        palette = find_palette(options.text("palette", "silver"), place)
        x, y, size = options.number("x", 0), options.number("y", 0), options.number("size", 160)
        body = canvas.glyph(shape, palette, x, y, size, options.number("outline", 1))
        body = options.placed(body, x, y, size, size)
        options.finish()
        return body


def _attributes(text):
    return {name: value for name, _, value in ATTRIBUTE.findall(text)}


def _fill_in(source, parameters, palette, place):
    text = source.text()
    found = PARAMETER.findall(text)
    for name in parameters.keys() - {name for name, _ in found}:
        raise ContentError(place, f'"{name}" is neither an option nor a parameter of {source.name}')
    values = PALETTE_TONES | {name: default for name, default in found if default}
    if palette:
        values |= palette._asdict() | {"palette": f"{palette.light}:{palette.dark}"}
    values |= {name: escape(value, {'"': "&quot;"}) for name, value in parameters.items()}

    def value_of(match):
        value = values.get(match[1], match[2])
        if value is None:
            where = source.at_offset(text, match.start())
            raise ContentError(place, f"{match[0]} at {where} is given no value")
        return value

    return PARAMETER.sub(value_of, text)


def _check_syntax(source, text):
    try:
        expat.ParserCreate().Parse(text, True)
    except expat.ExpatError as error:
        raise ContentError(source.at(error.lineno), expat.ErrorString(error.code)) from None
