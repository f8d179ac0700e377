#!/usr/bin/env python3
"""Measures build/deepward itself: its start, its idle load, its memory and the processor time
that the same tour through all three games takes.

Needs the Debian packages xvfb and xdotool, which tools/bench/real_window installs before it runs
this under a virtual display. Another build of the game can be named, to measure two side by side:
`tools/bench/real_window build/deepward-old`.
"""

import argparse
import json
import os
import queue
import shutil
import statistics
import subprocess
import tempfile
import threading
import time
from pathlib import Path

STARTS = 7
IDLE_SECONDS = 10
SCENE_CHANGES_PER_TOUR = 6
TOURS = 10

LEAVE_TOWER = [*["wait 0.5", "key Return"] * 10, "key Escape", "wait 1", "press MainMenuButton"]
# From the start menu through all three games and back.
TOUR = [
    *["press DeepwardButton", "wait 4", "press storeBtn", "wait 1", "key Escape", "wait 1"],
    *["press settingBtn", "wait 1", "press quitBtn", "wait 1", "press posBtn", "wait 1"],
    *["press PlayButton", "wait 0.5", "press 24_classic", "wait 1", *LEAVE_TOWER, "wait 1"],
    # The 24-floor game is kept on leaving, so the new 50-floor game asks before replacing it.
    *["press PlayButton", "wait 0.5", "press 50_classic", "press okButton", "wait 1"],
    *[*LEAVE_TOWER, "wait 1"],
]


def drive(folder, commands):
    """Plays in the driver, whose clock is set to the real one, and gives its answers."""
    played = subprocess.run(
        ["build/deepward-drive", "--data-dir", folder, "--epoch", str(time.time() - 20)],
        input="\n".join(commands),
        capture_output=True,
        text=True,
        check=True,
    )
    return [json.loads(line) for line in played.stdout.splitlines()]


def with_places(folder, commands):
    """The commands with each "press" turned into a tap, found by playing them in the driver."""
    with tempfile.TemporaryDirectory() as copy:
        shutil.copytree(folder, copy, dirs_exist_ok=True)
        answers = drive(copy, ["wait 1"] + [line for c in commands for line in ("screen", c)])
    for command, screen, answer in zip(commands, answers[1::2], answers[2::2]):
        assert answer["ok"], answer
        verb, name = command.split(" ", 1)
        if verb == "press":
            x, y, w, h = [n["rect"] for n in screen["nodes"] if n["path"].endswith(name)][-1]
            command = f"tap {x + w // 2} {y + h // 2}"
        yield command


def xdotool(*words):
    return subprocess.check_output(["xdotool", *map(str, words)], text=True).strip()


class Game:
    def __init__(self, program, folder):
        environment = os.environ | {
            "DEEPWARD_VERBOSE": "1",
            "SDL_RENDER_DRIVER": "software",
            "SDL_FRAMEBUFFER_ACCELERATION": "0",
            "SDL_AUDIODRIVER": "dummy",
        }
        self.scenes = queue.Queue()
        began = time.monotonic()
        self.process = subprocess.Popen(
            [program, "--data-dir", folder],
            env=environment,
            stderr=subprocess.PIPE,
            text=True,
        )
        threading.Thread(target=self.follow_log, daemon=True).start()
        while self.scenes.get(timeout=10) != "StartScene":
            pass
        self.start_seconds = time.monotonic() - began
        self.window = xdotool("search", "--sync", "--pid", self.process.pid, "--name", "Deepward")
        xdotool("windowsize", "--sync", self.window, 720, 1280, "windowmove", self.window, 0, 0)
        xdotool("windowfocus", self.window)

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.process.terminate()
        self.process.wait()

    def follow_log(self):
        for line in self.process.stderr:
            if "[Stage] scene" in line:
                self.scenes.put(line.split()[-1])

    def play(self, commands):
        for verb, *arguments in map(str.split, commands):
            if verb == "wait":
                time.sleep(float(arguments[0]))
            elif verb == "key":
                xdotool("key", *arguments)
            else:
                xdotool("mousemove", "--window", self.window, *arguments, "click", 1)

    def processor_seconds(self):
        fields = Path(f"/proc/{self.process.pid}/stat").read_text().split()
        return (int(fields[13]) + int(fields[14])) / os.sysconf("SC_CLK_TCK")

    def megabytes(self):
        pages = int(Path(f"/proc/{self.process.pid}/statm").read_text().split()[1])
        return pages * os.sysconf("SC_PAGE_SIZE") / 1e6


def measure(program, folder):
    subprocess.run(
        ["build/deepward-campaign", "--data-dir", folder], stdout=subprocess.DEVNULL, check=True
    )
    drive(folder, ["press ConfirmButton", "press DeepwardButton", "wait 5", "press 领取", "wait 2"])
    tour = list(with_places(folder, TOUR))

    starts = []
    for _ in range(STARTS):
        with Game(program, folder) as game:
            starts.append(game.start_seconds)
    print(f"start to the menu: {statistics.median(starts):.2f} s")

    with Game(program, folder) as game:
        time.sleep(2)
        before = game.processor_seconds()
        time.sleep(IDLE_SECONDS)
        print(f"idle menu: {(game.processor_seconds() - before) / IDLE_SECONDS:.1%} of a core")
        # Most of a tour's processor time is drawing: its waits and presses are the same each time.
        before = game.processor_seconds()
        for tours in range(1, TOURS + 1):
            game.play(tour)
            changes = game.scenes.qsize()
            assert changes == tours * SCENE_CHANGES_PER_TOUR, "the tour lost its way"
            print(f"after {changes} scene changes: {game.megabytes():.0f} MB", flush=True)
        seconds = game.processor_seconds() - before
        print(f"processor time over the {TOURS} tours: {seconds:.1f} s")


if __name__ == "__main__":
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("program", nargs="?", default="build/deepward", help="the game to measure")
    arguments = parser.parse_args()
    with tempfile.TemporaryDirectory() as data:
        measure(arguments.program, data)
