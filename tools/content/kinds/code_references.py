"""Checks the string literals in src/ that are content addresses."""

import re

from framework.source import Place

LITERAL = re.compile(r'"((?:(?:res|main|theme)/|ui://)[^"\\\s{}%]+)"(\s*\+)?')
COMMENT = re.compile(r"\s*(//|/?\*|#\s*include)")
UNCHECKED = "// unchecked address"


def check(build):
    for path in sorted((build.repository / "src").rglob("*")):
        if path.suffix in (".h", ".cpp"):
            _check_file(build, path)


def _check_file(build, path):
    text = path.read_text(errors="replace")
    lines = text.split("\n")
    for match in LITERAL.finditer(text):
        address, is_continued = match.groups()
        number = text.count("\n", 0, match.start()) + 1
        line = lines[number - 1]
        if COMMENT.match(line) or UNCHECKED in line or build.references.is_folder(address):
            continue
        is_prefix = is_continued or address[-1] in "/_#-"
        if not (is_prefix and build.references.has_prefix(address)):
            build.refer(address, Place(path.relative_to(build.repository).as_posix(), number))
