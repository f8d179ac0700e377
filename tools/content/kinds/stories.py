"""Checks that everything a story names exists. Its Lua files are copied as they stand."""

import posixpath
import re

from framework.references import suggestion

COMMENT = re.compile(r"""("(?:\\.|[^"\\\n])*")|--[^\n]*""")
DECLARATIONS = re.compile(r"\b(?:public|private)\s*\(?\s*\{([^}]*)\}")
#: For each sort of name: how a story defines one, and how it uses one.
NAMES = {
    "speaker": (r'\bspeaker\(\s*"([^"]+)"', r'\bsay\(\s*"([^"]+)"\s*,'),
    "block": (
        r'\bfunction\s+block\.(\w+)|\bblock\.(\w+)\s*=|\bblock\["([^"]+)"\]\s*=',
        r'\bcall\s*\(?\s*"([^"]+)"(?!\s*\.\.)|\bShowConfirmBox\(.*,\s*"([^"]+)"\s*\)',
    ),
    "variable": (None, r"\bvar\.(\w+)"),
}
CHAPTER = re.compile(r'\bchapter\s*\(?\s*"([^"]+)"')
ADDRESS = re.compile(r'"((?:res|theme|test)/[^"]+)"(?!\s*\.\.)')


def code_of(source):
    return COMMENT.sub(lambda match: match[1] or "", source.text())


def defined_names(sort, code):
    if sort == "variable":
        return set(re.findall(r"(\w+)\s*=", " ".join(DECLARATIONS.findall(code))))
    return {match[match.lastindex] for match in re.finditer(NAMES[sort][0], code)}


def check_story(build, chapters):
    whole = "\n".join(chapters.values())
    defined = {sort: defined_names(sort, whole) for sort in NAMES}
    for source, code in chapters.items():
        for sort, (_, use) in NAMES.items():
            for match in re.finditer(use, code):
                name = match[match.lastindex]
                if name not in defined[sort]:
                    build.error(source.at_offset(code, match.start()),
                                f'the story has no {sort} "{name}"{suggestion(name, defined[sort])}')
        for match in CHAPTER.finditer(code):
            chapter = posixpath.join(source.folder, match[1])
            build.refer(chapter, source.at_offset(code, match.start()), ".lua")
        for match in ADDRESS.finditer(code):
            build.refer(match[1], source.at_offset(code, match.start()))


def check(build):
    for main in build.sources("main.lua"):
        chapters = build.sources("*.lua", under=main.folder)
        check_story(build, {source: code_of(source) for source in chapters})
