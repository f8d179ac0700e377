#!/usr/bin/env python3
"""Generates the main game's UI bindings from its compiled layouts. See docs/windows.md."""

import argparse
import zlib
from pathlib import Path
from xml.etree import ElementTree

import cpp
import model


def files_for(definitions, shards):
    """The text of each file, by its path below the output folder."""
    files = {definition.binding.header: cpp.header(definition) for definition in definitions}
    # A binding's source file depends on its name alone, so a new one disturbs no other file.
    for shard in range(shards):
        own = [d for d in definitions if zlib.crc32(d.binding.name.encode()) % shards == shard]
        files[f"Bindings{shard}.cpp"] = cpp.source(own)
    files["BindingCatalogue.cpp"] = cpp.catalogue(definitions)
    files["Headers.txt"] = "".join(sorted(d.binding.header + "\n" for d in definitions))
    return files


def write_changes(output, files):
    """Leaves unchanged files alone, so that moving a button compiles nothing."""
    for path in output.rglob("*.h"):
        if path.relative_to(output).as_posix() not in files:
            path.unlink()
    for name, text in files.items():
        path = output / name
        if not path.exists() or path.read_text(encoding="utf-8") != text:
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(text, encoding="utf-8")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("packages", type=Path, help="the folder of the compiled UI packages")
    parser.add_argument("output", type=Path)
    parser.add_argument("--shards", type=int, default=1, help="how many source files to write")
    arguments = parser.parse_args()

    descriptions = sorted(arguments.packages.glob("*/*_fui.bytes"))
    definitions = model.define([ElementTree.parse(path).getroot() for path in descriptions])
    write_changes(arguments.output, files_for(definitions, arguments.shards))


if __name__ == "__main__":
    main()
