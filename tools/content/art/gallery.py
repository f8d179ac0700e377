"""Pictures described by lines of layers, and their composition into SVG documents."""

import posixpath
from typing import NamedTuple

from art.canvas import Canvas
from art.drawing import Drawing
from art.glyphs import glyph_shape
from art.options import Options
from art.palettes import PALETTES, find_palette
from framework.source import ContentError, Place

DEFAULT_SIZE = (160, 160)
LARGEST_SIDE = 4096
FLAGS = ("flip", "flipy")
SCALE_ON_PLATE = 0.76


class Picture(NamedTuple):
    """`layers` run from the back to the front; each is a subject followed by its settings."""

    place: Place
    folder: str
    layers: list


class Gallery:
    """Every picture by its content path, so that one may be built on another."""

    def __init__(self, build):
        self._build = build
        self._pictures = {}
        self._open = []

    def add(self, name, picture):
        if name in self._pictures:
            first = self._pictures[name].place
            raise ContentError(picture.place, f'"{name}" is already made by {first}')
        self._pictures[name] = picture

    def items(self):
        return self._pictures.items()

    def document(self, name):
        canvas = Canvas()
        self._open = []
        size, body = self._draw(name, canvas, None, None)
        return canvas.document(*size, body)

    def _draw(self, name, canvas, size, recolour):
        """The first layer settles the size, unless it is given, and takes the new palette."""
        picture = self._pictures[name]
        if name in self._open:
            raise ContentError(picture.place, f'"{name}" is built on itself')
        self._open.append(name)
        bodies = []
        for words in picture.layers:
            size, body = self._draw_layer(picture, words, canvas, size, recolour)
            bodies.append(body)
            recolour = None
        self._open.pop()
        return size, "".join(bodies)

    def _draw_layer(self, picture, words, canvas, size, recolour):
        palette, options = _read_settings(words[1:], picture.place)
        stated = options.numbers("size", (0, 0))
        if any(stated) and not all(1 <= side <= LARGEST_SIDE for side in stated):
            raise ContentError(picture.place, f"a side must be from 1 to {LARGEST_SIDE} pixels")
        size = size or (stated if any(stated) else None)
        backings = {kind: options.text(kind) for kind in ("plate", "disc", "glow")}
        placing = Options(_take_placing(options), picture.place)

        size, body = self._draw_subject(
            picture, words[0], canvas, size, recolour or palette, options
        )
        options.finish()
        if backings["plate"] or backings["disc"]:
            body = Options({"scale": str(SCALE_ON_PLATE)}, picture.place).placed(body, 0, 0, *size)
        body = _draw_backings(canvas, backings, size, picture.place) + body
        return size, placing.placed(body, 0, 0, *size)

    def _draw_subject(self, picture, subject, canvas, size, palette, options):
        place = picture.place
        if subject.startswith("@"):
            name = _resolve(subject[1:].replace("#", "/"), picture, self._pictures.get)
            return self._draw(name, canvas, size, palette)
        if subject.endswith(".svg"):
            source = self._build.source(_resolve(subject, picture, self._build.source))
            drawing = Drawing(source, options.rest(), palette, place)
            size = size or drawing.size
            return size, drawing.draw(canvas, *size)
        width, height = size = size or DEFAULT_SIZE
        if subject == "-":
            return size, ""
        palette = palette or PALETTES["silver"]
        outline = options.number("outline", 1)
        if subject.startswith("text="):
            return size, canvas.label(subject.removeprefix("text="), palette, *size, outline)
        side = min(size)
        x, y = (width - side) / 2, (height - side) / 2
        return size, canvas.glyph(glyph_shape(subject, place), palette, x, y, side, outline)


def _read_settings(words, place):
    palette = None
    values = {}
    for word in words:
        name, is_pair, value = word.partition("=")
        if is_pair or name in FLAGS:
            values[name] = value
        else:
            palette = find_palette(word, place)
    return palette, Options(values, place)


def _take_placing(options):
    names = ("shift", "scale", "rotate", "opacity", *FLAGS)
    return {name: value for name in names if (value := options.text(name)) is not None}


def _draw_backings(canvas, backings, size, place):
    body = ""
    for kind, name in backings.items():
        if name and kind == "glow":
            body += canvas.glow(find_palette(name, place), *size)
        elif name:
            body += canvas.plate(find_palette(name, place), *size, is_round=kind == "disc")
    return body


def _resolve(reference, picture, find):
    """Looks in the picture's folder, then in each folder above it, then from the content root."""
    folder = picture.folder
    while True:
        name = posixpath.normpath(posixpath.join(folder, reference))
        if find(name):
            return name
        if not folder:
            raise ContentError(picture.place, f'"{reference}" does not exist')
        folder = posixpath.dirname(folder)
