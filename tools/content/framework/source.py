"""Source files, places in them, and the error that names a place."""

import posixpath
import shlex
from typing import NamedTuple


class Place(NamedTuple):
    """A line of a file, the file being named from the repository's root."""

    file: str
    line: int = 1

    def __str__(self):
        return f"{self.file}:{self.line}"


class ContentError(Exception):
    """A fault in the content, for its author to mend."""

    def __init__(self, place, message):
        super().__init__(f"{place}: error: {message}")


class Source:
    """One file of content. Its `name` is its content path, such as "res/Sprites/items.pictures"."""

    def __init__(self, path, name, shown_as):
        self.path = path
        self.name = name
        self.folder = posixpath.dirname(name)
        self.stem = posixpath.splitext(name)[0]
        self._shown_as = shown_as

    @property
    def is_private(self):
        """A file whose name starts with "_" only serves other files and gives no output."""
        return self.path.name.startswith("_")

    def at(self, line=1):
        return Place(self._shown_as, line)

    def at_offset(self, text, offset):
        return self.at(text.count("\n", 0, offset) + 1)

    def text(self):
        data = self.path.read_bytes()
        try:
            return data.decode("utf-8-sig")
        except UnicodeDecodeError as error:
            line = data.count(b"\n", 0, error.start) + 1
            raise ContentError(self.at(line), "the file is not UTF-8") from None

    def lines(self):
        """Yields (place, text) for each line that is neither blank nor a "#" comment."""
        for number, line in enumerate(self.text().splitlines(), 1):
            line = line.strip()
            if line and not line.startswith("#"):
                yield self.at(number), line


def split_words(line, place):
    """Splits at spaces outside double quotes. A lone "#" starts a comment."""
    lexer = shlex.shlex(line, posix=True)
    lexer.whitespace_split = True
    lexer.commenters = lexer.escape = ""
    lexer.quotes = '"'
    words = []
    try:
        for word in lexer:
            if word == "#":
                break
            words.append(word)
    except ValueError:
        raise ContentError(place, "a quotation mark is not closed") from None
    return words


def split_layers(words, place):
    """Splits a line's words at each lone "+"."""
    layers = [[]]
    for word in words:
        if word == "+":
            layers.append([])
        else:
            layers[-1].append(word)
    if not all(layers):
        raise ContentError(place, "a layer is empty: expected something after the name or the +")
    return layers
