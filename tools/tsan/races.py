#!/usr/bin/env python3
"""Tells the race reports in the files of a folder: for each file, named after the test or the
program that wrote it, each kind of report and, for each access, the sanitizer's wrapper that
saw it (memcpy, memcmp, new) and the first frames past it, of our code or of a library.
Exits with 1 when the folder holds any file, since the sanitizer writes one only to report.

usage: races.py FOLDER
"""

import re
import sys
from collections import Counter
from pathlib import Path

FRAME = re.compile(r"^\s+#\d+ (.*) \(([^()]*)\)$")
# The sanitizer's own runtime, whose frames are the wrappers of the calls it watches.
RUNTIME = re.compile(r"^lib[a-z]san\.so")
# The standard library's templates, between our code and whatever called it.
STANDARD = re.compile(r" /usr/include/c\+\+/")
# Stacks that tell where a thread, a block or a lock began, rather than where an access was.
BACKGROUND = re.compile(r"^(Thread T|Location is|Mutex M\d+ (\(|created)|As if synchronized)")
# What differs between two reports of one race.
DETAILS = re.compile(r" of size \d+| at 0x[0-9a-f]+")
FRAMES_SHOWN = 2


def short_function(name):
    """A function's name without its template arguments and its parameters."""
    while (shorter := re.sub(r"<[^<>]*>", "", name)) != name:
        name = shorter
    return re.sub(r"(?<!operator)\((?:[^()]|\([^()]*\))*\)( const)?$", "", name)


def frame_text(line):
    """A frame's line as (function, 'function file:line', its module), or 'module+offset' in
    place of the names of a frame that has none."""
    found = FRAME.match(line)
    if not found:
        return None
    named, module = found.groups()
    module = module.rsplit("/", 1)[-1]
    function, _, place = named.rpartition(" ")
    if function == "<null>":
        return function, module, module
    function = short_function(function)
    if place == "<null>":
        return function, function, module
    return function, f"{function} {place.rsplit('/', 1)[-1]}", module


def reports(text):
    """Each report of a log as (kind, ((stack's header, its frames in short), ...))."""
    for block in re.split(r"^=+$", text, flags=re.M):
        warning = re.search(r"WARNING: ThreadSanitizer: (.*?)(?: \(pid=\d+\))?$", block, re.M)
        if not warning:
            continue
        stacks, header, shown, wrapper = [], None, [], None
        for line in block.splitlines() + [""]:
            frame = frame_text(line)
            if frame and header:
                function, text, module = frame
                if RUNTIME.match(module):
                    wrapper = wrapper or function
                elif len(shown) < FRAMES_SHOWN and not STANDARD.search(line):
                    shown.append(text)
                continue
            if header:
                stacks.append((header, " < ".join(([wrapper] if wrapper else []) + shown)))
                header = None
            title = line.strip()
            if line.startswith("  ") and title.endswith(":") and not BACKGROUND.match(title):
                header, shown, wrapper = DETAILS.sub("", title[:-1]), [], None
        yield warning.group(1), tuple(stacks)


def main():
    files = sorted(path for path in Path(sys.argv[1]).iterdir() if path.is_file())
    total = 0
    for path in files:
        name = re.sub(r"\.\d+$", "", path.name)
        text = path.read_text(errors="replace")
        found = Counter(reports(text))
        total += sum(found.values())
        if not found:
            print(f"{name}: no report, but\n    " + text.strip().replace("\n", "\n    "))
        else:
            print(f"{name}: {sum(found.values())} reports")
        for (kind, stacks), count in found.most_common():
            print(f"  {count} x {kind}")
            for header, frames in stacks:
                print(f"    {header}: {frames}")
    if files:
        print(f"{total} reports from {len(files)} programs")
    return 1 if files else 0


if __name__ == "__main__":
    sys.exit(main())
