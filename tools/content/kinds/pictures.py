"""SVG files, *.pictures lists and *.sheet lists, each picture becoming a PNG."""

import functools
import posixpath

from art.gallery import Gallery, Picture
from framework.files import run_program
from framework.source import ContentError, split_layers, split_words

ORDER = -10
#: Part of each picture's cache key: a change to how pictures are stored makes them anew.
STORED_AS = "png, rows unfiltered, a data chunk for each band of 128 rows"


def compile(build):
    gallery = Gallery(build)
    for source in build.take("*.svg"):
        if not source.is_private:
            gallery.add(source.stem, Picture(source.at(), source.folder, [[source.path.name]]))
    for source in build.take("*.pictures"):
        _read_lines(build, gallery, source, source.folder)
    for source in build.take("*.sheet"):
        frames = _read_lines(build, gallery, source, source.stem)
        write_sheet_index(build, source.stem, frames, source.at())
    render(build, gallery)


def write_sheet_index(build, sheet, frames, place):
    build.write(f"{sheet}.sheet", "".join(f"{frame}\n" for frame in frames), place)


def render(build, gallery):
    for name, picture in gallery.items():
        if not _is_private(name):
            # Declared first, so that a faulty picture is one error and not one for each use.
            build.references.add_file(f"{name}.png")
            with build.reporting():
                document = gallery.document(name)
                make = functools.partial(_rasterise, build, document, picture.place)
                build.produce(f"{name}.png", picture.place, f"{STORED_AS}\n{document}", make)


def _read_lines(build, gallery, source, folder):
    names = []
    for place, line in source.lines():
        with build.reporting():
            name, *words = split_words(line, place)
            gallery.add(f"{folder}/{name}", Picture(place, folder, split_layers(words, place)))
            names.append(name)
    return [name for name in names if not _is_private(name)]


def _is_private(name):
    return posixpath.basename(name).startswith("_")


def _rasterise(build, document, place):
    """The rasteriser's PNG, stored again in the form that decodes fastest (PngRepack.h)."""
    drawn = run_program(place, "rsvg-convert", "--format=png", stdin=document.encode()).stdout
    if build.repack is None:
        raise ContentError(place, "the build was given no program to store pictures")
    return run_program(place, build.repack, stdin=drawn).stdout
