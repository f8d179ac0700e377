"""Atomic writes, outside programs, and the cache of files that are slow to make."""

import contextlib
import errno
import hashlib
import os
import subprocess
import tempfile
from pathlib import Path

from framework.source import ContentError


def digest(data):
    return hashlib.sha256(data).hexdigest()


# What a disk answers to a change of modes that it does not keep: a FAT stick or a share shows
# fixed modes and refuses (EPERM), some FUSE disks know no such call (ENOSYS, ENOTSUP), and a
# read-only one refuses every change (EROFS).
MODES_NOT_KEPT = {errno.EPERM, errno.ENOSYS, errno.ENOTSUP, errno.EOPNOTSUPP, errno.EROFS}


def write_atomically(path, data):
    path.parent.mkdir(parents=True, exist_ok=True)
    handle, temporary = tempfile.mkstemp(dir=path.parent, prefix=".")
    try:
        with os.fdopen(handle, "wb") as file:
            file.write(data)
        # Readable by all, as a file the build makes, where the disk keeps modes.
        try:
            os.chmod(temporary, 0o644)
        except OSError as error:
            if error.errno not in MODES_NOT_KEPT:
                raise
        os.replace(temporary, path)
    except BaseException:
        with contextlib.suppress(OSError):
            os.unlink(temporary)
        raise


def write_if_changed(path, data):
    if not path.is_file() or path.read_bytes() != data:
        write_atomically(path, data)


def run_program(place, *command, stdin=None):
    """Runs a program and gives its finished process; its failure is an error at `place`."""
    try:
        result = subprocess.run([str(word) for word in command], input=stdin, capture_output=True)
    except FileNotFoundError:
        raise ContentError(place, f"{command[0]} is not installed; ./play installs it") from None
    if result.returncode != 0:
        said = (result.stderr or result.stdout).decode(errors="replace").strip().splitlines()
        raise ContentError(place, f"{command[0]} failed: {' '.join(said[:2])}")
    return result


def cached(key, make):
    """The bytes that `make()` gives, kept under `key` in the user's cache folder."""
    home = Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache")
    path = home / "deepward-content" / key[:2] / key
    if path.is_file():
        return path.read_bytes()
    data = make()
    try:
        write_atomically(path, data)
    except OSError:
        pass  # Without a cache the build is only slower.
    return data
