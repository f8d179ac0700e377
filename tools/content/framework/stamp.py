"""Tells cheaply whether any input changed since the last good build."""

import os
import zlib


class Stamp:
    """A checksum over the names, sizes and times of all files under some paths."""

    def __init__(self, file, watched):
        self._file = file
        listing = "\n".join(line for path in watched for line in sorted(_describe(str(path))))
        self._value = f"{len(listing)}-{zlib.crc32(os.fsencode(listing))}"

    def is_current(self):
        return self._file.is_file() and self._file.read_text() == self._value

    def clear(self):
        self._file.unlink(missing_ok=True)

    def save(self):
        self._file.write_text(self._value)


def _describe(path):
    if os.path.isdir(path):
        for entry in os.scandir(path):
            if entry.name != "__pycache__":
                yield from _describe(entry.path)
    elif os.path.exists(path):
        status = os.stat(path)
        yield f"{path} {status.st_size} {status.st_mtime_ns}"
