"""The starting points of the hunt hand the monkey whole names as their ways back."""

import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[3] / "tools/monkey"))

import hunt


class WaysBack(unittest.TestCase):
    def test_each_start_gives_whole_names(self):
        for name, start in hunt.STARTS.items():
            with self.subTest(name):
                self.assertIsInstance(start.ways_back, tuple)
                for way_back in start.ways_back:
                    self.assertIsInstance(way_back, str)

    def test_anything_but_a_tuple_of_names_is_refused(self):
        for ways_back in ["ResumeButton", ["ResumeButton"], ("ResumeButton", ""), (None,)]:
            with self.subTest(ways_back=ways_back), self.assertRaises(TypeError):
                hunt.Start("", ways_back)
        self.assertEqual(hunt.Start("", ("ResumeButton",)).ways_back, ("ResumeButton",))


if __name__ == "__main__":
    unittest.main()
