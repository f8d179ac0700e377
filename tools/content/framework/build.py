"""One run of the content build, as the modules in kinds/ see it."""

import contextlib
import fnmatch

from framework.files import cached, digest
from framework.outputs import ROOTS, Output, OutputWriter
from framework.references import References
from framework.source import ContentError, Source


class Build:
    """Hands sources to the kinds and collects their outputs, references and errors."""

    def __init__(self, repository, output, repack=None):
        self.repository = repository
        self.output = output
        #: The program that stores a picture's pixels in the form that decodes fastest.
        self.repack = repack
        self.references = References()
        #: What one kind leaves for another's check, such as the tables' rows.
        self.shared = {}
        self._sources = {source.name: source for source in self._find_sources()}
        self._taken = set()
        self._outputs = {}
        self._referred = []
        self._errors = []

    def sources(self, pattern, under=None):
        """The sources whose file names match, in name order; `under` is one or more folders."""
        folders = [under] if isinstance(under, str) else under
        prefixes = tuple(f"{folder}/" for folder in folders) if folders else ""
        return [
            source
            for name, source in self._sources.items()
            if name.startswith(prefixes) and fnmatch.fnmatchcase(source.path.name, pattern)
        ]

    def take(self, pattern, under=None):
        """As `sources`, and the caller answers for them: they are not copied as they stand."""
        found = self.sources(pattern, under)
        self._taken.update(source.name for source in found)
        return found

    def untaken(self):
        return [source for name, source in self._sources.items() if name not in self._taken]

    def source(self, name):
        """The source with that content path, or None."""
        return self._sources.get(name)

    def write(self, name, data, place):
        """Puts text or bytes at a content path, which includes the extension."""
        data = data.encode() if isinstance(data, str) else data
        self._add(name, Output(place, digest(data), lambda: data))

    def copy(self, name, path, place):
        """Puts a file at a content path, reading it only when it changed."""
        status = path.stat()
        self._add(name, Output(place, f"{status.st_size}-{status.st_mtime_ns}", path.read_bytes))

    def produce(self, name, place, inputs, make):
        """As `write` for bytes that are slow to make: `make()` runs on a worker thread, and only
        if the cache has nothing for `inputs`, a text holding all that the bytes depend on."""
        key = digest(inputs.encode())
        self._add(name, Output(place, key, lambda: cached(key, make)))

    def declare(self, address):
        """Says that something which is no file of its own exists, such as a UI component."""
        self.references.declare(address)

    def refer(self, address, place, extension=""):
        """Fails the build unless `address` exists in the end (with that extension, if given)."""
        self._referred.append((address, place, extension))

    def error(self, place, message):
        self._errors.append(ContentError(place, message))

    @contextlib.contextmanager
    def reporting(self):
        """Records a ContentError raised inside and goes on, so that one run shows every fault."""
        try:
            yield
        except ContentError as error:
            self._errors.append(error)

    def run(self, kinds):
        """Runs every kind's `compile`, then every `check`, and gives the errors as texts."""
        for phase in ("compile", "check"):
            for kind in kinds:
                if hasattr(kind, phase):
                    with self.reporting():
                        getattr(kind, phase)(self)
        for address, place, extension in self._referred:
            if not self.references.exists(address, extension):
                self.error(place, self.references.complaint(address, extension))
        self._errors += OutputWriter(self.output).write(self._outputs)
        return list(dict.fromkeys(str(error) for error in self._errors))

    def _add(self, name, output):
        parts = name.split("/")
        if parts[0] not in ROOTS or len(parts) < 2 or {"", ".", ".."} & set(parts):
            self.error(output.place, f'"{name}" is not a path inside {", ".join(ROOTS)}')
        elif name in self._outputs:
            self.error(output.place, f'"{name}" is already made by {self._outputs[name].place}')
        else:
            self._outputs[name] = output
            self.references.add_file(name)

    def _find_sources(self):
        for folder, prefix in (("content", ""), ("tests/content", "test/")):
            top = self.repository / folder
            for path in sorted(top.rglob("*")):
                if path.is_file() and not path.name.startswith(".") and path.name[-1] != "~":
                    relative = path.relative_to(top).as_posix()
                    yield Source(path, prefix + relative, f"{folder}/{relative}")
