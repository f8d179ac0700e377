"""Scenes, object templates, UI packages and the theme.

A kind that generates templates appends (content path without extension, XML text, place) to
`build.shared["layouts"]`; they are then compiled like written ones. The compiled root elements are
left in `build.shared["compiled layouts"]`, by content path.
"""

from layout.library import Library
from layout.tree import parse

ORDER = 50


def compile(build):
    library = Library(build)
    for source in build.take("*.xml", under=["theme", "res", "main", "test"]):
        with build.reporting():
            library.add(source.stem, parse(source.text(), source.at))
    for name, text, place in build.shared.get("layouts", []):
        with build.reporting():
            library.add(name, parse(text, lambda _line, place=place: place))

    compiled = build.shared["compiled layouts"] = dict(library.compile())
    for name, root in compiled.items():
        if not name.rpartition("/")[2].startswith("_"):
            build.write(name, root.to_xml(), root.place)
