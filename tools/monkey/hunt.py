#!/usr/bin/env python3
"""Lets deepward-monkey loose in sittings, each with a seed of its own, from every starting point in
turn. Fails when any sitting does. The long run is

    tools/build sanitize && tools/monkey/hunt.py build-sanitize --sittings 400

and `--first-seed N --sittings 1` repeats the sitting with seed N. With `--record` each sitting also
leaves BUILD/monkey-N.play, its starting script and every command after it, which the driver replays
from any folder; its first lines tell how, and which save it needs made first.
"""

import argparse
import collections
import concurrent.futures
import dataclasses
import os
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile

ROOT = pathlib.Path(__file__).resolve().parents[2]
# Each start's script names the scripts it runs as a script in this folder does.
PLAYS = ROOT / "tests/playthroughs"
RUN_LINE = re.compile(r"^run (.+)$", re.MULTILINE)
# A game saves every second of its virtual time, which on a disk is most of the run's real time.
MEMORY_FOLDER = "/dev/shm" if os.access("/dev/shm", os.W_OK) else None

LOGGED_IN = "run steps/boot.play\nrun steps/login.play\n"
IN_SAVED_CITY = "press ConfirmButton\nrun steps/main_game.play\nuntil 领取\npress offlineCom/posBtn\n"
SET_OUT = "press barBtn\npress nextBtn\npress startBtn\nuntil 干粮：\n"
BEGIN_TRIAL = "press rogueBtn\npress startBtn\n"
TRIAL_LEVELS = 16
TRIAL_LAST = 3 * TRIAL_LEVELS


# Map 6 has been seen whole by then, and its caravan lies beyond the portal.
TO_CARAVAN = (
    "wait 1\n"
    + "toward Point_101\nwait 0.4\n" * 2
    + "press 进入\npress mapList/6\nuntil 100%\nwait 1\n"
    + "toward Point_227\nwait 0.4\n" * 2
    + "press negBtn\nwait 0.4\n"
    + "toward Point_227\nwait 0.4\n" * 4
    + "until 货都要冻住了\n"
)
RESUME_TRIAL = "press rogueBtn\nuntil 离开\n"
INTO_TRIAL = ("DeepwardButton", "rogueBtn")


@dataclasses.dataclass
class Start:
    """Where a sitting begins: after this script, on a save with that map open and, when asked,
    with that many rooms of a trial run passed."""

    script: str
    ways_back: tuple = ("DeepwardButton",)
    open_map: int = 0
    trial_rooms: int = 0

    def __post_init__(self):
        # A lone name would be passed on letter by letter, and no letter leads back.
        if not isinstance(self.ways_back, tuple) or not all(
            isinstance(name, str) and name for name in self.ways_back
        ):
            raise TypeError(f"the ways back must be a tuple of node names, not {self.ways_back!r}")


def tower(playthrough, floor):
    """A recorded game, as far as its first arrival on a floor."""
    text = (PLAYS / f"{playthrough}.play").read_text()
    return Start(text[: text.index(f"# Floor {floor}\n")], ("ResumeButton",))


STARTS = {
    "empty": Start("", ways_back=()),
    "tutorial": Start(LOGGED_IN + "run steps/main_game.play\n"),
    "early_city": Start("run city.play\n"),
    "city_4": Start(IN_SAVED_CITY, open_map=4),
    "map_2": Start(IN_SAVED_CITY + SET_OUT, open_map=2),
    "map_7": Start(IN_SAVED_CITY + SET_OUT, open_map=7),
    "trial_7": Start(IN_SAVED_CITY + BEGIN_TRIAL, open_map=7),
    "city_13": Start(IN_SAVED_CITY, open_map=13),
    "map_13": Start(IN_SAVED_CITY + SET_OUT, open_map=13),
    "trial_13": Start(IN_SAVED_CITY + BEGIN_TRIAL, open_map=13),
    "trial_7_13": Start(IN_SAVED_CITY + RESUME_TRIAL, INTO_TRIAL, open_map=7, trial_rooms=12),
    "trial_13_45": Start(IN_SAVED_CITY + RESUME_TRIAL, INTO_TRIAL, open_map=13, trial_rooms=44),
    "caravan_6": Start(IN_SAVED_CITY + SET_OUT + TO_CARAVAN, open_map=7),
    "tower24_new": tower("tower24_classic", 1),
    "tower24_5": tower("tower24_classic", 5),
    "tower24_11": tower("tower24_easy", 11),
    "tower24_17": tower("tower24_magic", 17),
    "tower24_24": tower("tower24_magic", 24),
    "tower50_new": tower("tower50_classic", 1),
    "tower50_10": tower("tower50_easy", 10),
    "tower50_25": tower("tower50_ancient", 25),
    "tower50_40": tower("tower50_difficult", 40),
    "tower50_49": tower("tower50_classic", 49),
}


def placed(script, folder):
    """A start's script, which names the scripts it runs as a script in tests/playthroughs does,
    with them named from a script in that folder."""
    return RUN_LINE.sub(lambda line: f"run {os.path.relpath(PLAYS / line[1], folder)}", script)


def campaign(start):
    """The arguments of deepward-campaign that make the save of a starting point, if it has one."""
    if not start.open_map:
        return []
    trial = ["--trial-rooms", str(start.trial_rooms)] if start.trial_rooms else []
    return ["--until-map", str(start.open_map), *trial]


def prepare(name, build, folder):
    """Writes the script of a starting point, and its save if it has one."""
    start = STARTS[name]
    (folder / name).mkdir()
    (folder / f"{name}.play").write_text(placed(start.script, folder))
    if start.open_map:
        command = [build / "deepward-campaign", "--data-dir", folder / name, *campaign(start)]
        subprocess.run(command, check=True, stdout=subprocess.DEVNULL)


def kept(name, seed, commands, build):
    """A sitting as a driver script. The driver does not start the application again, so what the
    monkey did after its first restart is kept as comments."""
    before, restart, after = commands.partition("# restart\n")
    after = "".join(f"# {line}" for line in after.splitlines(keepends=True))
    save = campaign(STARTS[name])
    how = [f"# seed {seed}, from {name}; the driver replays it on a new data folder DIR:\n"]
    if save:
        how.append(f"#   deepward-campaign --data-dir DIR {' '.join(save)}\n")
    how.append(f"#   deepward-drive --data-dir DIR --seed {seed} monkey-{seed}.play\n")
    # The monkey lets the application run one frame before the start's script.
    script = "wait 0\n" + placed(STARTS[name].script, build)
    return "".join(how) + f"{script}# the monkey\n{before}{restart}{after}"


def monkey(name, seed, options, folder, data):
    """The command of a sitting on that data folder, from a start that `prepare` wrote."""
    command = [options.build / "deepward-monkey", "--data-dir", data, "--seed", str(seed)]
    command += ["--actions", str(options.actions), "--restart-every", str(options.actions * 3 // 4)]
    for way_back in STARTS[name].ways_back:
        command += ["--way-back", way_back]
    command += ["--list-presses"]
    if options.record:
        command += ["--record", folder / f"{seed}.commands"]
    return command + ["--shot", options.build / f"monkey-{seed}.png", folder / f"{name}.play"]


def sit(name, seed, options, folder):
    data = shutil.copytree(folder / name, folder / str(seed))
    command = monkey(name, seed, options, folder, data)
    result = subprocess.run(command, cwd=ROOT, capture_output=True, text=True, errors="replace")
    shutil.rmtree(data)
    if options.record:
        commands = (folder / f"{seed}.commands").read_text()
        script = kept(name, seed, commands, options.build)
        (options.build / f"monkey-{seed}.play").write_text(script)
    return result


def trial_level(level):
    """The layer and the level of a trial level counted on through the layers."""
    return f"{(level - 1) // TRIAL_LEVELS + 1}.{(level - 1) % TRIAL_LEVELS + 1}"


def report(counts):
    """Where the sittings have been: each window seen, in how many sittings and with how many
    presses, and how deep the trial runs went."""
    lines = ["window: sittings that saw it, presses in it"]
    for window in sorted(counts["seen"].keys() | counts["pressed"].keys()):
        lines.append(f"  {window}: {counts['seen'][window]}, {counts['pressed'][window]}")
    depths = counts["trial"]
    if depths:
        reached = ", ".join(f"{trial_level(level)} in {n}" for level, n in sorted(depths.items()))
        lines.append(f"deepest trial level (layer.level) of each sitting: {reached}")
        lines.append(f"the deepest: {trial_level(max(depths))} of {trial_level(TRIAL_LAST)}")
    return "".join(line + "\n" for line in lines)


def parse_options():
    parser = argparse.ArgumentParser(
        description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter
    )
    parser.add_argument("build", type=lambda path: pathlib.Path(path).resolve())
    parser.add_argument("--starts", nargs="+", choices=STARTS, default=list(STARTS), metavar="NAME")
    parser.add_argument("--sittings", type=int, default=len(STARTS))
    parser.add_argument("--actions", type=int, default=2500, help="in each sitting")
    parser.add_argument("--first-seed", type=int, default=1)
    parser.add_argument("--jobs", type=int, default=os.cpu_count())
    parser.add_argument("--presses", type=pathlib.Path, help="a file for what was pressed how often")
    parser.add_argument("--record", action="store_true", help="keep each sitting as a driver script")
    return parser.parse_args()


def main():
    options = parse_options()
    # A finding of UndefinedBehaviorSanitizer tells its stack, as AddressSanitizer's does; the
    # options given stay, and come after.
    os.environ["UBSAN_OPTIONS"] = "print_stacktrace=1:" + os.environ.get("UBSAN_OPTIONS", "")
    seeds = range(options.first_seed, options.first_seed + options.sittings)
    names = [options.starts[seed % len(options.starts)] for seed in seeds]
    counts = collections.defaultdict(collections.Counter)
    failures = 0
    with (
        tempfile.TemporaryDirectory(dir=MEMORY_FOLDER) as temporary,
        concurrent.futures.ThreadPoolExecutor(options.jobs) as pool,
    ):
        folder = pathlib.Path(temporary)
        list(pool.map(lambda name: prepare(name, options.build, folder), set(names)))
        results = pool.map(lambda name, seed: sit(name, seed, options, folder), names, seeds)
        for name, seed, result in zip(names, seeds, results):
            failed = result.returncode != 0
            failures += failed
            print(f"seed {seed}, {name}:", f"FAILED\n{result.stderr}" if failed else "ok", flush=True)
            for line in [] if failed else result.stdout.splitlines():
                kind, count, what = line.split(" ", 2)
                if kind == "trial":
                    counts["trial"][int(count)] += 1
                else:
                    counts[kind][what] += int(count)
    print(f"{counts['actions'].total()} actions without a fault: {dict(counts['actions'])}")
    print(report(counts), end="")
    print(f"{len(counts['presses'])} different nodes pressed; {failures} sittings failed")
    if options.presses:
        lines = [f"{count} {path}\n" for path, count in sorted(counts["presses"].items())]
        options.presses.write_text("".join(lines))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
