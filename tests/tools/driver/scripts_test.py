"""A script names the scripts that it runs from its own folder, so that it plays from anywhere,
and every kept script names scripts that are there."""

import json
import re
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[3]
PLAYS = ROOT / "tests/playthroughs"
RUN_LINE = re.compile(r"^run (.+)$", re.MULTILINE)

sys.path.insert(0, str(ROOT / "tools/monkey"))

import hunt

SCRIPTS = {
    # The working folder holds a script of the same name, which must not be the one run.
    "elsewhere/beside.play": "nonsense\n",
    "plays/outer.play": "run beside.play\nrun steps/inner.play\n",
    "plays/beside.play": "wait 0.1\n",
    "plays/steps/inner.play": "run ../beside.play\n",
}


class RunNamesFromTheScriptsFolder(unittest.TestCase):
    def setUp(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        self.folder = Path(folder.name)
        for name, text in SCRIPTS.items():
            (self.folder / name).parent.mkdir(parents=True, exist_ok=True)
            (self.folder / name).write_text(text)

    def drive(self, working_folder, *scripts, commands=""):
        return subprocess.run(
            [DRIVER, "--data-dir", self.folder / "data", *scripts],
            cwd=self.folder / working_folder,
            input=commands,
            capture_output=True,
            text=True,
        )

    def test_a_script_runs_its_neighbours_wherever_the_driver_started(self):
        places = [("elsewhere", "../plays/outer.play"), (".", "plays/outer.play")]
        for working_folder, script in places:
            with self.subTest(working_folder):
                played = self.drive(working_folder, script)
                self.assertEqual(played.returncode, 0, played.stderr)
                self.assertEqual(played.stdout.count('"ok":true'), 2, played.stdout)

    def test_standard_input_names_scripts_from_the_working_folder(self):
        played = self.drive("elsewhere", commands="run ../plays/outer.play\nrun beside.play\n")
        answers = played.stdout.splitlines()
        self.assertEqual(len(answers), 2, played.stderr)
        self.assertIn('"ok":true', answers[0])
        self.assertIn('"nonsense\\" is no command', answers[1])


MOST_NESTED = 16


class NestedScripts(unittest.TestCase):
    """A script that runs one already running, under whatever name, is told from a chain of
    scripts that only goes too deep."""

    def setUp(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        self.folder = Path(folder.name)

    def write(self, name, text):
        (self.folder / name).parent.mkdir(parents=True, exist_ok=True)
        (self.folder / name).write_text(text)

    def write_chain(self, length):
        for depth in range(1, length):
            self.write(f"d{depth}.play", f"run d{depth + 1}.play\n")
        self.write(f"d{length}.play", "wait 0.1\n")

    def run_script(self, name):
        """The one answer to running it from standard input, which itself runs no script."""
        played = subprocess.run(
            [DRIVER, "--data-dir", self.folder / "data"],
            cwd=self.folder,
            input=f"run {name}\n",
            capture_output=True,
            text=True,
        )
        self.assertEqual(played.returncode, 0, played.stderr)
        return json.loads(played.stdout)

    def test_a_chain_as_deep_as_the_most_plays(self):
        self.write_chain(MOST_NESTED)
        self.assertTrue(self.run_script("d1.play")["ok"])

    def test_a_chain_deeper_than_the_most_is_refused_as_too_deep(self):
        self.write_chain(MOST_NESTED + 1)
        error = self.run_script("d1.play")["error"]
        self.assertIn(f"d{MOST_NESTED + 1}.play: scripts nested more than {MOST_NESTED} deep", error)
        self.assertNotIn("runs itself", error)

    def test_a_script_running_one_already_running_is_refused_as_a_cycle(self):
        self.write("a.play", "run steps/b.play\n")
        self.write("steps/b.play", "run c.play\n")
        # The same script as a.play, by another name.
        self.write("steps/c.play", "run ../steps/../a.play\n")
        error = self.run_script("a.play")["error"]
        self.assertIn(
            "steps/../steps/../a.play runs itself: a.play runs steps/b.play runs steps/c.play runs"
            " steps/../steps/../a.play",
            error,
        )
        self.assertNotIn("deep", error)

    def test_a_script_running_itself_is_refused_at_once(self):
        self.write("self.play", "wait 0.1\nrun self.play\n")
        error = self.run_script("self.play")["error"]
        self.assertTrue(error.startswith("self.play:2: self.play runs itself"), error)


def missing_scripts(path, text):
    """The scripts that a script's run lines name and that are not there, followed through those
    that are."""
    missing = []
    for name in RUN_LINE.findall(text):
        named = path.parent / name
        if named.is_file():
            missing += missing_scripts(named, named.read_text())
        else:
            missing.append(f"{path.relative_to(ROOT)}: {name}")
    return missing


class EveryScriptFindsItsScripts(unittest.TestCase):
    def test_kept_scripts(self):
        scripts = [*PLAYS.rglob("*.play"), *(ROOT / "tools/screenshots").glob("*.play")]
        self.assertGreater(len(scripts), 20)
        for path in scripts:
            with self.subTest(path.name):
                self.assertEqual(missing_scripts(path, path.read_text()), [])

    # They are written as scripts of tests/playthroughs.
    def test_the_starts_of_the_hunt(self):
        for name, start in hunt.STARTS.items():
            with self.subTest(name):
                self.assertEqual(missing_scripts(PLAYS / f"{name}.play", start.script), [])


if __name__ == "__main__":
    DRIVER = Path(sys.argv[1]).resolve()
    unittest.main(argv=sys.argv[:1])
