"""Spoils one cell of the shipped tables at a time and expects the compiler to say where."""

import csv
import io
import shutil
import sys
import tempfile
import unittest
from pathlib import Path

REPOSITORY = Path(__file__).resolve().parents[3]
sys.path.insert(0, str(REPOSITORY / "tools/content"))

from framework.source import Source
from tables import packing, rules
from tables.database import Database

# The file, the first cell of the row, the column, its new text, and what the error must say.
FAULTS = [
    ("Item", 30002, "value", "many", 'column value: "many" is not a 32-bit integer'),
    ("Item", 30002, "value", "2147483648", "not a 32-bit integer"),
    ("Item", 30003, "id", "30002", "is taken by"),
    ("Item", 32001, "need1", "39999", "column need1: Item has no row 39999"),
    ("Item", 32001, "need1", "30027", "gems and energy are no price"),
    ("Item", 31001, "type", "4", "lost on death"),
    ("Building", 20020, "unlock_map", "14", "Map has no row 14"),
    ("Building", 20020, "unlock_point", "126", "only battle and seal points"),
    ("Building", 20046, "unlock_building", "20051", "cycle"),
    ("Building", 20003, "unlock_building", "20001", "the house before"),
    ("Outside", 9, "open_max", "5", "at least 10"),
    ("Worker", 5, "Input_res1", "30009", "producer needs a lower id"),
    ("Field", 1, "gather1_number", "9|3", "not a minimum and a maximum"),
    ("Shop", 1, "pre_point", "121", "is no shop"),
    ("Task", 3, "unlock_task", "1", "forks"),
    ("Task", 15, "info", "旧猎场在离城六步远的雾里。", "says 6 steps, but point 123 lies at [5]"),
    ("Task", 25, "info", "封印在离城十步远的山顶。", "says 10 steps, but point 145 lies at [12]"),
    ("Hero", 10040, "need1_num", "5", "a count without an item"),
    ("Hero", 10001, "level", "7", "from 1 to 6"),
    ("Monster", 11011, "SPEED", "0", "at least 1"),
    ("Monster", 11901, "extra_skill", "", "rage after 120 seconds"),
    ("Monster", 11011, "monster_id", "10000", "also an id of Hero"),
    ("ExtraSkill", 101, "ally_place", "1", "that animation is at 2"),
    ("formulas/Attributes", 29, "count_time", "0", "must not be empty"),
    ("formulas/Blueprints", 1, "little_entry", "1|1|2", "must be from 0 to 2"),
    ("MainRole", 3, "addtion_num", "50", "promises 0.05%"),
    ("MapPoint", 774, "post_unlock", "774", "cycle"),
    ("MapPoint", 121, "monster", "", "must not be empty"),
    ("Terrain", 1, "terrain2_odds", "", "goes with a tile"),
    ("RogueWeight", 1, "chance", "1", "told apart by value"),
    ("RogueDiffcult", 1, "dmgMult", "15", "whole tens"),
    ("RogueLayer", 8, "isRoomType", "1|3", "no boss"),
    # The seal wants a key that lies behind it; the first camp wants what only a trip brings.
    ("MapPoint", 125, "need_item", "31001", "can never get to this"),
    ("Building", 20050, "need1", "30008", "can never get to this"),
    ("Hero", 10005, "pre_hero_id", "", "can never get to this"),
]


class TablesTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        shutil.copytree(REPOSITORY / "content/tables", self.folder / "tables")

    def faults(self):
        def find(name):
            path = self.folder / name
            return Source(path, name, name) if path.exists() else None

        db = Database(find)
        rules.check(db)
        return [str(fault) for fault in db.faults]

    def faults_with(self, file, is_the_row, column, text):
        """The faults after one cell is changed, and that cell's "file:line:"."""
        path = self.folder / f"tables/{file}.csv"
        original = path.read_text(encoding="utf-8")
        header, *rows = csv.reader(io.StringIO(original))
        index = next(index for index, row in enumerate(rows) if is_the_row(dict(zip(header, row))))
        rows[index][header.index(column)] = text
        with path.open("w", encoding="utf-8", newline="") as spoiled:
            csv.writer(spoiled).writerows([header, *rows])
        faults = self.faults()
        path.write_text(original, encoding="utf-8")
        return faults, f"tables/{file}.csv:{index + 2}:"

    def assert_reported(self, faults, place, message):
        self.assertTrue(any(place in fault and message in fault for fault in faults), faults)

    def test_the_shipped_tables_are_sound(self):
        self.assertEqual(self.faults(), [])

    def test_a_spoiled_cell_is_reported_at_its_line(self):
        for file, key, column, text, message in FAULTS:
            with self.subTest(file=file, key=key, column=column):
                faults, place = self.faults_with(
                    file, lambda row: next(iter(row.values())) == str(key), column, text
                )
                self.assert_reported(faults, place, message)

    def test_a_point_that_cannot_be_placed_is_reported(self):
        faults, place = self.faults_with(
            "Map", lambda row: row["map_foot"] == "1", "point_1", "121"
        )
        self.assert_reported(faults, place, "no free cell")
        # On a map of 15 by 15 the farthest cell is 14 steps from the centre.
        faults, place = self.faults_with(
            "Map", lambda row: row["map_foot"] == "9", "map_foot", "15"
        )
        self.assert_reported(faults, place, "no free cell")

    def test_a_point_beyond_the_food_is_reported(self):
        terrain = self.folder / "tables/Terrain.csv"
        terrain.write_text(terrain.read_text("utf-8").replace(",15,15,", ",15,201,"), "utf-8")
        # The seal's task tells how far it lies, and would be the first to report the move.
        tasks = self.folder / "tables/Task.csv"
        tasks.write_text(tasks.read_text("utf-8").replace("封印离城九步远。", ""), "utf-8")
        faults, _ = self.faults_with("Map", lambda row: row["map_foot"] == "9", "map_foot", "99")
        self.assert_reported(faults, "MapPoint.csv", "can never get to this")

    def test_an_item_needs_a_source_and_a_use(self):
        faults, _ = self.faults_with("Shop", lambda row: row["shop_id"] == "21", "item_id", "30012")
        self.assert_reported(faults, "Item.csv", "can never get to this")
        faults, _ = self.faults_with(
            "MapPoint", lambda row: row["point_id"] == "165", "need_item", ""
        )
        self.assert_reported(faults, "Item.csv", "nothing uses this item")

    def test_a_table_without_rows_is_reported(self):
        (self.folder / "tables/Scale.csv").write_text("id,name\n")
        self.assert_reported(self.faults(), "Scale.csv:1:", "at least one row")

    def test_packing(self):
        row = packing.encode_record([5, "ab", None])
        self.assertEqual(packing.zero_pack(row), bytes.fromhex("45 02 0C 02 0C 61 62"))
        runs = b"\xff\xff" + b"x" * 2048 + b"\xff\x00" + b"x" * 8
        self.assertEqual(packing.zero_pack(b"x" * 2056), runs)


if __name__ == "__main__":
    unittest.main()
