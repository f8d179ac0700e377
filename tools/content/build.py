#!/usr/bin/env python3
"""Compiles content/ into the resource package and the service's data. See docs/content.md."""

import argparse
import importlib
import pkgutil
import sys
from pathlib import Path

sys.dont_write_bytecode = True

from framework.stamp import Stamp

REPOSITORY = Path(__file__).resolve().parents[2]
WATCHED = ["content", "tests/content", "src", "tools/content", "tools/repack", "package-lock.json"]


def load_kinds():
    """Every module in kinds/, by its ORDER (0 unless it says otherwise) and then by name."""
    import kinds

    names = sorted(module.name for module in pkgutil.iter_modules(kinds.__path__))
    modules = [importlib.import_module(f"kinds.{name}") for name in names]
    return sorted(modules, key=lambda module: getattr(module, "ORDER", 0))


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--output", type=Path, default=REPOSITORY / "build", help="build folder")
    parser.add_argument("--repack", type=Path, required=True, help="the program that stores pictures")
    parser.add_argument("--force", action="store_true", help="run even if nothing changed")
    arguments = parser.parse_args()

    output = arguments.output.resolve()
    stamp = Stamp(output / "content-stamp", [REPOSITORY / path for path in WATCHED])
    if not arguments.force and stamp.is_current() and (output / "package").is_dir():
        return 0
    stamp.clear()

    # Imported late: most runs end above.
    from framework.build import Build

    errors = Build(REPOSITORY, output, arguments.repack).run(load_kinds())
    for error in errors:
        print(error, file=sys.stderr)
    if errors:
        return 1
    stamp.save()
    return 0


if __name__ == "__main__":
    sys.exit(main())
