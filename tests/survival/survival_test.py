"""Kills each game in mid-play, fills its disk and locks its folder, also on a folder whose modes
cannot be changed. The save must outlive all that.

usage, from the repository's root: survival_test.py build/deepward-drive [--rounds 200]
"""

import argparse
import ctypes
import json
import os
import random
import resource
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time
from contextlib import contextmanager
from dataclasses import dataclass
from pathlib import Path

DAY = 86400
PR_CAPBSET_DROP = 24
CAP_DAC_OVERRIDE = 1
FULL_DISK_BYTES = 512
# Enough for a sanitizer's report and the stack under it.
LAST_ERROR_LINES = 40


@dataclass
class Game:
    opening: str  # a playthrough that ends in the game
    first_run: list  # the way of a new player who cannot log in from the boot into it
    resume: list  # the way back into it from the start menu
    landmark: str  # the name of a node that only its screen has
    step: list  # takes a second or more, and saves
    save: str


TOWER_STEP = ["key Left", "key Right", "wait 1", "key F5"]
PLAYTHROUGHS = "tests/playthroughs"


def tower(opening):
    return Game(
        opening,
        [f"run {PLAYTHROUGHS}/{opening}.play"],
        ["press ResumeButton"],
        "flyButton",
        TOWER_STEP,
        "SaveFile",
    )


GAMES = {
    "24 floors": tower("tower24_start"),
    "50 floors": tower("tower50_start"),
    "main game": Game(
        "tutorial",
        [f"run {PLAYTHROUGHS}/steps/boot.play", f"run {PLAYTHROUGHS}/steps/tutorial.play"],
        ["press DeepwardButton"],
        "immulateBtn",
        ["wait 1"],
        "Deepward/autosave",
    ),
}


def become_an_ordinary_player():
    """For whom a write that is too large fails as on a full disk, and permissions hold."""
    signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
    if os.geteuid() == 0:
        assert ctypes.CDLL(None).prctl(PR_CAPBSET_DROP, CAP_DAC_OVERRIDE, 0, 0, 0) == 0


def how_it_ended(status):
    if status < 0:
        return f"killed by {signal.Signals(-status).name}"
    return f"exited with status {status}"


class Run:
    """One process of the game, played through its standard input. Its error output is kept in a
    file of its own in `error_folder`, named after its number and what it plays, and a failure in
    the run is told with its last lines."""

    day = 0
    error_folder = None

    def __init__(self, driver, folder, what):
        Run.day += 1
        self.errors = []
        self.error_output = Run.error_folder / f"{Run.day:04}-{what}.txt"
        self.error_output.parent.mkdir(parents=True, exist_ok=True)
        # Through a pipe, since a file would take no more of it than a full disk's bytes.
        reading, writing = os.pipe()
        self.process = subprocess.Popen(
            [driver, "--data-dir", folder, "--epoch", str(1_800_000_000 + Run.day * DAY)],
            stdin=subprocess.PIPE,
            stdout=subprocess.PIPE,
            stderr=writing,
            text=True,
            preexec_fn=become_an_ordinary_player,
        )
        os.close(writing)
        self.keeper = threading.Thread(target=self.keep_errors, args=(reading,))
        self.keeper.start()

    def keep_errors(self, reading):
        with open(reading, "rb") as pipe, open(self.error_output, "wb") as file:
            shutil.copyfileobj(pipe, file)

    def __enter__(self):
        return self

    def __exit__(self, _kind, failure, _trace):
        self.process.kill()
        self.process.communicate()
        self.keeper.join()
        if isinstance(failure, AssertionError):
            failure.args = (f"{failure}\n{self.account()}",)

    def account(self):
        lines = self.error_output.read_text(errors="replace").splitlines()[-LAST_ERROR_LINES:]
        heading = f"The last lines of the game's error output, kept whole in {self.error_output}:"
        return "\n".join([heading, *(f"    {line}" for line in lines or ["(none)"])])

    def ended(self):
        """How the game ended, once its output has."""
        try:
            return how_it_ended(self.process.wait(timeout=10))
        except subprocess.TimeoutExpired:
            return "yet it runs on"

    def send(self, commands):
        try:
            self.process.stdin.write("".join(command + "\n" for command in commands))
            self.process.stdin.flush()
        except BrokenPipeError:
            raise AssertionError(f"{commands[0]}: the game ended, {self.ended()}") from None

    def play(self, *commands):
        self.send(commands)
        for command in commands:
            line = self.process.stdout.readline()
            assert line, f"{command}: the game ended, {self.ended()}"
            reply = json.loads(line)
            assert reply["ok"], f"{command}: {reply['error']}"
            self.errors += reply["errors"]
        return reply

    def shows(self, name):
        return any(node["path"].endswith(name) for node in self.play("screen")["nodes"])

    def resume(self, game):
        self.play("wait 2")
        if self.shows("enterGameButton"):
            self.play("press enterGameButton", "wait 2")
        self.play(*game.resume, "wait 5")

    def quit(self):
        self.play("quit")
        status = self.process.wait()
        assert status == 0, f"the game failed on its way out, {how_it_ended(status)}"


def expect_loads(run, game):
    run.resume(game)
    assert run.shows(game.landmark) and not run.errors, f"the save did not load: {run.errors}"


def a_moment(_run):
    time.sleep(random.uniform(0, 0.05))


def kill_in_mid_play(driver, folder, game, pause=a_moment):
    save = folder / game.save
    with Run(driver, folder, "kill") as run:
        expect_loads(run, game)
        run.play(*game.step)
        # A save is stamped by the virtual clock, so its stamp tells how many steps it holds.
        first_stamp = save.stat().st_mtime
        run.send(game.step * 400)
        pause(run)
        run.process.kill()
        steps_done = len(run.process.stdout.readlines()) // len(game.step)
        # Killing a game that has ended does nothing, so its status tells how it ended.
        status = run.process.wait()
        assert status == -signal.SIGKILL, f"the game ended before its kill, {how_it_ended(status)}"
        assert save.stat().st_mtime >= first_stamp + steps_done - 1.1, "more than one save was lost"


@contextmanager
def full_disk(run, _folder):
    resource.prlimit(run.process.pid, resource.RLIMIT_FSIZE, (FULL_DISK_BYTES, FULL_DISK_BYTES))
    yield


@contextmanager
def read_only(_run, folder):
    subprocess.run(["chmod", "-R", "a-w", folder], check=True)
    try:
        yield
    finally:
        subprocess.run(["chmod", "-R", "u+w", folder], check=True)


@contextmanager
def read_only_below(_run, folder):
    """The folder's own disk closed to writing below a folder of fixed modes, whose modes still
    show writing."""
    with read_only(_run, FIXED_MODES_DISKS[folder]):
        yield


@contextmanager
def plain_folder():
    with tempfile.TemporaryDirectory() as name:
        yield Path(name)


# The folder below each folder of fixed modes, which holds its files.
FIXED_MODES_DISKS = {}


@contextmanager
def folder_of_fixed_modes():
    """A folder that shows u=rwX,go=rX and refuses every change of modes and owners, as a FAT stick
    that the desktop mounted does. Its file system keeps to the modes of the folder below."""
    with tempfile.TemporaryDirectory() as disk, tempfile.TemporaryDirectory() as seen:
        subprocess.run(
            ["bindfs", "--chmod-deny", "--chown-deny", "--chgrp-deny", "--perms=u=rwX:go=rX"]
            + [disk, seen],
            check=True,
            capture_output=True,
            preexec_fn=become_an_ordinary_player,
        )
        FIXED_MODES_DISKS[Path(seen)] = disk
        try:
            yield Path(seen)
        finally:
            subprocess.run(["umount", "--lazy", seen], check=True)


def why_no_folder_of_fixed_modes():
    """Why this machine cannot mount a folder of fixed modes, or None. Installs what it needs as
    the long runs do, through tools/setup.sh."""
    if os.geteuid() != 0:
        return "mounting one takes root"
    subprocess.run(
        ["bash", "-c", 'source tools/setup.sh && install_packages "${SURVIVAL_PACKAGES[@]}"'],
        stdin=subprocess.DEVNULL,
        stdout=subprocess.DEVNULL,
    )
    if shutil.which("bindfs") is None:
        return "bindfs could not be installed"
    try:
        with folder_of_fixed_modes():
            return None
    except subprocess.CalledProcessError as error:
        return f"bindfs could not mount one: {error.stderr.decode(errors='replace').strip()}"


def play_unable_to_write(driver, folder, game, obstacle, from_the_start):
    what = f"{obstacle.__name__}{'-from-the-start' if from_the_start else ''}"
    with Run(driver, folder, what) as run:
        if not from_the_start:
            expect_loads(run, game)
        before = (folder / game.save).read_bytes()
        with obstacle(run, folder):
            if from_the_start:
                # Its own service cannot write either, and the boot must not take that for the
                # network.
                run.play("wait 2")
                assert not run.shows("enterGameButton"), "the boot failed"
                run.play(*game.resume, "wait 5")
                assert run.shows(game.landmark), "the save did not load"
            run.play(*game.step)
            run.play("until 存档失败")
            run.play(*game.step)
            run.quit()
    assert (folder / game.save).read_bytes() == before, "the old save did not survive"


def start_unable_to_write(driver, game, obstacle, new_folder):
    """A new player, on a disk that takes nothing from the first start, plays into the game."""
    with new_folder() as folder:
        with Run(driver, folder, f"new-player-{obstacle.__name__}") as run:
            with obstacle(run, folder):
                run.play(*game.first_run, *game.step)
                assert run.shows(game.landmark), "the game did not open"
                run.play("until 存档失败")
                run.play(*game.step)
                run.quit()
        assert not (folder / game.save).exists(), "a save was written"


def try_game(driver, game, rounds, new_folder, obstacles):
    for obstacle in obstacles:
        start_unable_to_write(driver, game, obstacle, new_folder)
    with new_folder() as folder:
        try_saved_game(driver, folder, game, rounds, obstacles)


def try_saved_game(driver, folder, game, rounds, obstacles):
    with Run(driver, folder, "opening") as run:
        run.play(f"run {PLAYTHROUGHS}/{game.opening}.play", *game.step)
        run.quit()
    for _ in range(rounds):
        kill_in_mid_play(driver, folder, game)
    for obstacle in obstacles:
        for from_the_start in (False, True):
            play_unable_to_write(driver, folder, game, obstacle, from_the_start)
    with Run(driver, folder, "last-load") as run:
        expect_loads(run, game)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("driver")
    parser.add_argument("--rounds", type=int, default=200)
    options = parser.parse_args()
    # A finding of UndefinedBehaviorSanitizer tells its stack, as AddressSanitizer's does; the
    # options given stay, and come after.
    os.environ["UBSAN_OPTIONS"] = "print_stacktrace=1:" + os.environ.get("UBSAN_OPTIONS", "")
    folders = [("", plain_folder, (full_disk, read_only))]
    fixed_modes = " on a folder whose modes cannot be changed"
    if reason := why_no_folder_of_fixed_modes():
        print(f"skipped{fixed_modes}: {reason}")
    else:
        folders.append((fixed_modes, folder_of_fixed_modes, (full_disk, read_only_below)))
    # Kept when a round fails, for the whole of each game's error output.
    output = Path(tempfile.mkdtemp(prefix="survival-"))
    try:
        for name, game in GAMES.items():
            for where, new_folder, obstacles in folders:
                Run.error_folder = output / f"{name}{where}".replace(" ", "-")
                try_game(options.driver, game, options.rounds, new_folder, obstacles)
                print(
                    f"{name}{where}: {options.rounds} kills, a full disk and a read-only folder"
                    " survived, also by a new player"
                )
    except BaseException:
        print(f"{name}{where}: each game's error output is kept in {output}", file=sys.stderr)
        raise
    shutil.rmtree(output)


if __name__ == "__main__":
    main()
