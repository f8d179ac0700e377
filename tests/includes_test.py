"""Holds the includes of src/ to the directions that docs/architecture.md gives."""

import re
import unittest
from pathlib import Path

SOURCES = Path(__file__).resolve().parents[1] / "src"

SHARED = {"platform", "services"}
FOUNDATION = SHARED | {"core", "config", "ui"}
MAIN_GAME = FOUNDATION | {"city", "battle", "world", "rogue"}

# What each folder may include besides itself. "app" may include anything.
ALLOWED = {
    "platform": set(),
    "server": {"platform"},
    "services": {"platform"},
    "boot": SHARED,
    **dict.fromkeys(("core", "config"), FOUNDATION - {"ui"}),
    "ui": FOUNDATION,
    **dict.fromkeys(("city", "battle", "world", "rogue"), MAIN_GAME),
    "tower": SHARED,
    "tower50": SHARED | {"tower"},
    "menu": SHARED | {"boot", "tower"},
}
MAIN_GAME_RULES = re.compile(r"(city|battle|world|rogue)/[^/]+$")
TOWER_RULES = re.compile(r"tower(50)?/rules/")


def includes():
    for source in sorted(SOURCES.rglob("*.[ch]*")):
        for name in re.findall(r'^#include ["<](.+)[">]', source.read_text(), re.MULTILINE):
            yield source.relative_to(SOURCES).as_posix(), name


def folder(name):
    return name.partition("/")[0]


class IncludesTest(unittest.TestCase):
    def refuse(self, is_wrong):
        self.assertEqual([pair for pair in includes() if is_wrong(*pair)], [])

    def test_folders_include_only_what_lies_below_or_beside_them(self):
        self.refuse(
            lambda source, name: folder(source) != "app"
            and (SOURCES / folder(name)).is_dir()
            and folder(name) not in ALLOWED[folder(source)] | {folder(source)}
        )

    def test_rules_include_no_windows(self):
        self.refuse(
            lambda source, name: (MAIN_GAME_RULES.match(source) or TOWER_RULES.match(source))
            and ("/windows/" in name or name.startswith("ui/"))
        )

    def test_sdl_and_lua_stay_inside_the_platform(self):
        self.refuse(
            lambda source, name: folder(source) != "platform" and name.startswith(("SDL", "lua"))
        )


if __name__ == "__main__":
    unittest.main()
