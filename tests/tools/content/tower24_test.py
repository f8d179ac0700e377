"""Damages a copy of the 24-floor tower, and expects its check to say what is wrong."""

import shutil
import sys
import tempfile
import unittest
from pathlib import Path

REPOSITORY = Path(__file__).resolve().parents[3]
sys.path.insert(0, str(REPOSITORY / "tools/content"))

import floors
from framework.build import Build
from kinds import tower24

FLOORS, STORY = tower24.FLOORS, tower24.STORY

# The file, a text in it, what it becomes, and what the error must say.
FAULTS = [
    (f"{FLOORS}/Floor_3.floor", "item wick_sword", "item ruby", "item 10042 is missing"),
    (f"{FLOORS}/Floor_19.floor", "monster 20008", "monster 20049", "monster 20008 is missing"),
    (f"{FLOORS}/Floor_9.floor", "name=StairsUp", "name=Up", 'stairs named "StairsUp"'),
    (f"{FLOORS}/Floor_0.floor", "door loose_mossy", "wall mossy", "cannot be reached"),
    (f"{FLOORS}/Floor_7.floor", "name=Floor7_Gate", "name=Gate", 'no floor has "Doors/Floor7_Gate"'),
    (f"{FLOORS}/doors.csv", ",10002", ",blue", "eventName is a number"),
    (f"{STORY}/waterways.lua", "block.NPC_DaoZei", "block.Thief", 'no block "NPC_DaoZei"'),
    (f"{STORY}/main.lua", "Shop4 = false,", "", '"Shop4" must be a public variable'),
    (f"{STORY}/mirror.lua", "ACHIEVEMENT = 19", "ACHIEVEMENT = 91", "lacks AddAchievement(19)"),
]


class TowerCheckTest(unittest.TestCase):
    def damaged(self, name, old, new):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        root = Path(folder.name)
        for part in (FLOORS, STORY):
            shutil.copytree(REPOSITORY / "content" / part, root / "content" / part)
        file = root / "content" / name
        file.write_text(file.read_text("utf-8").replace(old, new), "utf-8")
        return root

    def test_each_fault_is_named(self):
        for name, old, new, complaint in FAULTS:
            with self.subTest(complaint):
                root = self.damaged(name, old, new)
                self.assertIn(complaint, "\n".join(Build(root, root / "build").run([tower24])))

    def test_stairs_must_land_on_a_free_cell(self):
        for cell in ("0,0", "5,5"):  # A wall, and the fairy.
            root = self.damaged(f"{FLOORS}/Floor_1.floor", "Num=0", f"Num=0 toGrid={cell}")
            with self.assertRaisesRegex(floors.FloorError, r"Floor_1.floor:\d+: the stairs land"):
                floors.load_tower(root / "content" / FLOORS)


if __name__ == "__main__":
    unittest.main()
