"""Where content paths lead, and the writing of the output folders and their manifests."""

import json
import os
import time
from concurrent.futures import ThreadPoolExecutor
from typing import Callable, NamedTuple

from framework.files import digest, write_atomically, write_if_changed
from framework.references import UI_FOLDER, UI_SCHEME
from framework.source import ContentError, Place

MANIFEST = "manifest.json"
MANIFEST_FORMAT = 1
VERSION_DIGITS = 12

# The first folder of a content path: its output folder, and its location in there.
ROOTS = {
    "res": ("package", "Assets/Res/"),
    "main": ("package", "Assets/Deepward/Res/"),
    "theme": ("package", "Assets/Theme/"),
    "service": ("service", ""),
    "test": ("test-content", "Assets/Test/"),
}
PACKAGES = ("package", "test-content")


class Output(NamedTuple):
    """A file to write. `key` changes whenever the bytes that `make` gives would."""

    place: Place
    key: str
    make: Callable[[], bytes]


def output_path(name):
    root, _, rest = name.partition("/")
    folder, location = ROOTS[root]
    return f"{folder}/{location}{rest}"


class OutputWriter:
    """Brings the output folders up to date, making only the files whose keys changed."""

    def __init__(self, folder):
        self._folder = folder
        self._state_file = folder / "content-state.json"
        self._before = _read_json(self._state_file)
        self._written = {}

    def write(self, outputs):
        """Writes `outputs` (by content path), removes all other files, and gives the errors."""
        self._state_file.unlink(missing_ok=True)
        self._remove_stale({output_path(name) for name in outputs})
        with ThreadPoolExecutor(os.cpu_count()) as pool:
            errors = [error for error in pool.map(self._write_one, outputs.items()) if error]
        write_atomically(self._state_file, json.dumps(self._written).encode())
        for package in PACKAGES:
            self._write_manifest(package)
        return errors

    def _write_one(self, item):
        name, output = item
        path = output_path(name)
        entry = self._before.get(path)
        if not entry or entry["key"] != output.key or not (self._folder / path).is_file():
            try:
                data = output.make()
            except ContentError as error:
                return error
            write_atomically(self._folder / path, data)
            entry = {"key": output.key, "size": len(data), "sha256": digest(data)}
        self._written[path] = entry
        return None

    def _remove_stale(self, wanted):
        wanted = wanted | {f"{package}/{MANIFEST}" for package in PACKAGES}
        for top in {folder for folder, _ in ROOTS.values()}:
            for folder, _, files in os.walk(self._folder / top, topdown=False):
                relative = os.path.relpath(folder, self._folder)
                for file in files:
                    if f"{relative}/{file}" not in wanted:
                        os.remove(os.path.join(folder, file))
                if not os.listdir(folder):
                    os.rmdir(folder)
            (self._folder / top).mkdir(parents=True, exist_ok=True)

    def _write_manifest(self, package):
        files = {
            path.removeprefix(f"{package}/"): {"size": entry["size"], "sha256": entry["sha256"]}
            for path, entry in sorted(self._written.items())
            if path.startswith(f"{package}/")
        }
        version = digest(json.dumps(files).encode())[:VERSION_DIGITS]
        path = self._folder / package / MANIFEST
        previous = _read_json(path)
        manifest = {
            "format": MANIFEST_FORMAT,
            "version": version,
            "built": previous["built"] if previous.get("version") == version else int(time.time()),
            "roots": _roots_of(package),
            "files": files,
        }
        write_if_changed(path, json.dumps(manifest, ensure_ascii=False).encode())


def _roots_of(package):
    """Each way an address can begin, with the location that it stands for."""
    roots = {f"{root}/": at for root, (folder, at) in ROOTS.items() if folder == package}
    if output_path(UI_FOLDER).startswith(f"{package}/"):
        roots[UI_SCHEME] = output_path(UI_FOLDER).removeprefix(f"{package}/")
    return roots


def _read_json(path):
    try:
        return json.loads(path.read_bytes())
    except (OSError, ValueError):
        return {}
