"""A sitting that the hunt keeps with --record replays in the driver by the recipe at its top,
from another folder, and plays as the sitting did.

usage: replay_test.py BUILD"""

import argparse
import json
import shlex
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[3]
sys.path.insert(0, str(ROOT / "tools/monkey"))

import hunt

ACTIONS = 80
# One of each kind, on the saves that are quick to make; every start's scripts are looked up by
# tests/tools/driver/scripts_test.py.
STARTS = ["empty", "tutorial", "early_city", "city_4", "trial_7_13", "caravan_6"]
STARTS += ["tower24_5", "tower50_10"]
# What a player keeps; the device's own keys and the service are made anew in each folder.
SAVES = ("Deepward/autosave", "SaveFile")


class KeptSittings(unittest.TestCase):
    def setUp(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        self.folder = Path(folder.name)
        # The hunt keeps its sittings beside the programs it runs, so it gets a folder of them.
        self.kept = self.folder / "kept"
        self.kept.mkdir()
        for program in ("deepward-monkey", "deepward-campaign"):
            (self.kept / program).symlink_to(BUILD / program)
        self.elsewhere = self.folder / "elsewhere"
        self.elsewhere.mkdir()

    def test_a_sitting_from_each_kind_of_start_replays(self):
        starts = STARTS
        command = [sys.executable, "-B", ROOT / "tools/monkey/hunt.py", self.kept, "--record"]
        command += ["--starts", *starts, "--sittings", str(len(starts))]
        command += ["--actions", str(ACTIONS), "--jobs", "1"]
        hunted = subprocess.run(command, capture_output=True, text=True)
        self.assertEqual(hunted.returncode, 0, hunted.stdout + hunted.stderr)
        for seed in range(1, len(starts) + 1):
            name = starts[seed % len(starts)]
            with self.subTest(name):
                script = self.kept / f"monkey-{seed}.play"
                self.assertIn(f"from {name};", script.read_text().splitlines()[0])
                played = self.replay_from(script, self.elsewhere / f"{seed}")
                self.assertEqual(played.returncode, 0, played.stderr)
                answers = [json.loads(line) for line in played.stdout.splitlines()]
                self.assertEqual([answer for answer in answers if answer["errors"]], [])

    def replay_from(self, script, data):
        """Runs the recipe's lines with the kept sitting named from the folder it lies in."""
        recipe = [line[1:].split() for line in script.read_text().splitlines()[1:3]]
        played = None
        for words in recipe:
            if words[0] not in ("deepward-campaign", "deepward-drive"):
                continue
            arguments = [str(data) if word == "DIR" else word for word in words[1:]]
            if words[0] == "deepward-drive":
                arguments[-1] = str(script)
            played = subprocess.run(
                [BUILD / words[0], *arguments], cwd=self.elsewhere, capture_output=True, text=True
            )
            self.assertEqual(played.returncode, 0, shlex.join(words) + "\n" + played.stderr)
        return played

    def test_a_replay_plays_as_the_sitting_did(self):
        options = argparse.Namespace(build=self.kept, actions=ACTIONS * 2, record=True)
        for seed, name in enumerate(["early_city", "city_4", "tower24_5"], start=1):
            with self.subTest(name):
                hunt.prepare(name, BUILD, self.folder)
                data = self.folder / f"sitting-{seed}"
                subprocess.run(["cp", "-r", self.folder / name, data], check=True)
                command = hunt.monkey(name, seed, options, self.folder, data)
                # No restart, so that the whole sitting is replayed.
                command[command.index("--restart-every") + 1] = str(ACTIONS * 4)
                sat = subprocess.run(command, capture_output=True, text=True)
                self.assertEqual(sat.returncode, 0, sat.stderr)
                commands = (self.folder / f"{seed}.commands").read_text()
                script = self.kept / f"monkey-{seed}.play"
                script.write_text(hunt.kept(name, seed, commands, self.kept))
                replayed = self.elsewhere / f"replay-{seed}"
                played = self.replay_from(script, replayed)
                self.assertEqual(played.returncode, 0, played.stderr)
                saves = [save for save in SAVES if (data / save).exists()]
                self.assertNotEqual(saves, [])
                for save in saves:
                    self.assertEqual((replayed / save).read_bytes(), (data / save).read_bytes())


if __name__ == "__main__":
    BUILD = Path(sys.argv[1]).resolve()
    unittest.main(argv=sys.argv[:1])
