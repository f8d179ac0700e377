"""The addresses that exist, against which every reference is checked."""

import difflib
import posixpath

UI_SCHEME = "ui://"
UI_FOLDER = "main/UI/"
SOUND_EXTENSIONS = (".mp3", ".wav")


def content_path(address):
    """"ui://Icon/coin" is "main/UI/Icon/coin", and "res/Sheet#frame" is "res/Sheet/frame"."""
    if address.startswith(UI_SCHEME):
        address = UI_FOLDER + address.removeprefix(UI_SCHEME)
    stem, extension = posixpath.splitext(address)
    if extension in SOUND_EXTENSIONS:
        address = stem + ".ogg"
    return address.replace("#", "/")


class References:
    """Outputs, known with and without their extension, and other declared things."""

    def __init__(self):
        self._known = set()
        self._folders = set()

    def add_file(self, name):
        self.declare(name)
        self._known.add(posixpath.splitext(name)[0])

    def declare(self, address):
        name = content_path(address)
        self._known.add(name)
        while name := posixpath.dirname(name):
            self._folders.add(name)

    def exists(self, address, extension=""):
        name = content_path(address)
        return (name if name.endswith(extension) else name + extension) in self._known

    def is_folder(self, address):
        return content_path(address).rstrip("/") in self._folders

    def has_prefix(self, address):
        prefix = content_path(address)
        return any(name.startswith(prefix) for name in self._known)

    def complaint(self, address, extension=""):
        name = content_path(address)
        folder = posixpath.dirname(name)
        beside = [
            posixpath.basename(known) for known in self._known if posixpath.dirname(known) == folder
        ]
        kind = f" as a {extension} file" if extension else ""
        return f'"{address}" does not exist{kind}{suggestion(posixpath.basename(name), beside)}'


def suggestion(word, choices):
    """A remark to end an error with, naming the choices that look like `word`."""
    close = difflib.get_close_matches(word, sorted(choices), n=3)
    return f" (did you mean {', '.join(close)}?)" if close else ""
