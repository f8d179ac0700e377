"""The survival test fails a round in which the game ended by itself, however it ended, and shows
the last lines of its error output. A stand-in for the driver becomes the real one and ends it a
few steps into the burst of a kill, before the kill."""

import os
import sys
import tempfile
import unittest
from pathlib import Path
from unittest import mock

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))

import survival_test
from survival_test import GAMES, Run, kill_in_mid_play

GAME = GAMES["24 floors"]
# More than a round of kills sends before its burst, which then has 1,600 commands.
COMMANDS_INTO_THE_BURST = 24


def until_it_ends(run):
    run.process.wait(timeout=60)


class EndedBeforeItsKill(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        folder = tempfile.TemporaryDirectory()
        cls.addClassCleanup(folder.cleanup)
        cls.folder = Path(folder.name)
        Run.error_folder = cls.folder / "errors"
        with Run(DRIVER, cls.folder / "data", "opening") as run:
            run.play(f"run {survival_test.PLAYTHROUGHS}/{GAME.opening}.play", *GAME.step)
            run.quit()

    def stand_in(self, ends, commands=COMMANDS_INTO_THE_BURST):
        patch = mock.patch.dict(
            os.environ,
            STAND_IN_DRIVER=str(DRIVER),
            STAND_IN_COMMANDS=str(commands),
            STAND_IN_ENDS=ends,
        )
        patch.start()
        self.addCleanup(patch.stop)
        return HERE / "stand_in_driver.py"

    def test_a_game_alive_at_its_kill_passes(self):
        kill_in_mid_play(DRIVER, self.folder / "data", GAME)

    def test_a_game_that_ended_fails_its_round_naming_how(self):
        cases = [
            ("SIGSEGV", "killed by SIGSEGV", []),
            (
                "AddressSanitizer",
                "killed by SIGABRT",
                ["ERROR: AddressSanitizer: heap-use-after-free", "#1 0x5634a2d0 in main"],
            ),
            ("exit", "exited with status 0", []),
        ]
        for ends, how, report in cases:
            with self.subTest(ends):
                driver = self.stand_in(ends)
                with self.assertRaises(AssertionError) as failure:
                    kill_in_mid_play(driver, self.folder / "data", GAME, pause=until_it_ends)
                told = str(failure.exception)
                self.assertIn(f"the game ended before its kill, {how}", told)
                for line in [f"stand-in: ends the game by {ends} after", *report]:
                    self.assertIn(line, told)
                kept = Path(told.split("kept whole in ")[1].split(":\n")[0])
                self.assertEqual(kept.parent, Run.error_folder)
                self.assertIn(f"stand-in: ends the game by {ends}", kept.read_text())

    def test_a_game_that_ends_before_the_burst_fails_naming_how(self):
        driver = self.stand_in("SIGSEGV", commands=3)
        with self.assertRaises(AssertionError) as failure:
            kill_in_mid_play(driver, self.folder / "data", GAME)
        told = str(failure.exception)
        self.assertIn("the game ended, killed by SIGSEGV", told)
        self.assertIn("stand-in: ends the game by SIGSEGV after", told)


if __name__ == "__main__":
    DRIVER = Path(sys.argv[1]).resolve()
    unittest.main(argv=sys.argv[:1])
