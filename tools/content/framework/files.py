"""Atomic writes, outside programs, and the cache of files that are slow to make."""

import contextlib
import hashlib
import os
import subprocess
import tempfile
from pathlib import Path

from framework.source import ContentError


def digest(data):
    return hashlib.sha256(data).hexdigest()


def write_atomically(path, data):
    path.parent.mkdir(parents=True, exist_ok=True)
    handle, temporary = tempfile.mkstemp(dir=path.parent, prefix=".")
    with os.fdopen(handle, "wb") as file:
        file.write(data)
    # Readable by all, as a file the build makes; a disk without modes (a FAT stick, a share)
    # refuses the change and shows its own.
    with contextlib.suppress(PermissionError):
        os.chmod(temporary, 0o644)
    os.replace(temporary, path)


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
