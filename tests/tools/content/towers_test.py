"""Damages a copy of each tower, and expects its check to say what is wrong."""

import shutil
import sys
import tempfile
import unittest
from pathlib import Path

REPOSITORY = Path(__file__).resolve().parents[3]
sys.path.insert(0, str(REPOSITORY / "tools/content"))

import floors
from framework.build import Build
from kinds import tower24, tower50

FLOORS, STORY = tower24.FLOORS, tower24.STORY
FLOORS50, STORY50 = tower50.FLOORS, tower50.STORY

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
FAULTS_50 = [
    (f"{FLOORS50}/Floor_17.floor", "item silver_sword", "item peach", "item 10043 is missing"),
    (f"{FLOORS50}/Floor_48_ancient.floor", "item holy_sword", "item peach", "10045 is missing"),
    (f"{FLOORS50}/Floor_36.floor", "Door_6 (9)", "Door_6 (8)", '"Door_6 (9)" is missing'),
    (f"{FLOORS50}/Floor_38.floor", " active=false", "", "Floor38_HW_1 needs"),
    (f"{FLOORS50}/Floor_8.floor", " ADD_TO_DIE_LIST=true", "", "lacks ADD_TO_DIE_LIST"),
    (f"{FLOORS50}/Floor_23.floor", "? ? . ? . ?", ". . . . . .", "43 hidden walls must count"),
    (f"{FLOORS50}/Floor_22_ancient.floor", "1 . <", ". 1 <", "taken cell of Floor_22_ancient"),
    (f"{FLOORS50}/Floor_28.floor", "door seal", "wall terrian_0", "cannot be reached"),
    (f"{STORY50}/crystal.lua", "|Monsters/Floor49_8", "|Monsters/Pin", 'has "Monsters/Pin"'),
    (f"{STORY50}/winter.lua", "block.Floor35_Thief", "block.Thief", 'no block "Floor35_Thief"'),
    (f"{STORY50}/main.lua", "Shop_32 = 0,", "", '"Shop_32" must be a public variable'),
    (f"{STORY50}/endings.lua", "GameWin(3)", "GameWin(2)", "lacks GameWin(3)"),
    (f"{STORY50}/notes.csv", "text21,", "text99,", 'no note "text21"'),
]


class TowerCheckTest(unittest.TestCase):
    def damaged(self, name, old, new):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        root = Path(folder.name)
        for part in (FLOORS, STORY, FLOORS50, STORY50):
            shutil.copytree(REPOSITORY / "content" / part, root / "content" / part)
        file = root / "content" / name
        file.write_text(file.read_text("utf-8").replace(old, new), "utf-8")
        return root

    def test_each_fault_is_named(self):
        for check, faults in ((tower24, FAULTS), (tower50, FAULTS_50)):
            for name, old, new, complaint in faults:
                with self.subTest(complaint):
                    root = self.damaged(name, old, new)
                    self.assertIn(complaint, "\n".join(Build(root, root / "build").run([check])))

    def test_stairs_must_land_on_a_free_cell(self):
        for cell in ("0,0", "5,5"):  # A wall, and the fairy.
            root = self.damaged(f"{FLOORS}/Floor_1.floor", "Num=0", f"Num=0 toGrid={cell}")
            with self.assertRaisesRegex(floors.FloorError, r"Floor_1.floor:\d+: the stairs land"):
                floors.load_tower(root / "content" / FLOORS)


if __name__ == "__main__":
    unittest.main()
