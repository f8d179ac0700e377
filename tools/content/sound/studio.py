"""The steps of making a clip, each done by abc2midi, fluidsynth or sox."""

import re
import tempfile
from pathlib import Path

from framework.files import run_program
from framework.source import ContentError
from sound.midi import loop_seconds

RATE = 44100
SOUND_FONT = "/usr/share/sounds/sf2/TimGM6mb.sf2"
PEAK_DECIBELS = -1.5
VORBIS_QUALITY = 3
SCORE_COMPLAINT = re.compile(r"^(?:Error|Warning) in line-char (\d+)-\d+ : (.*)", re.MULTILINE)
TRIM_END = ("reverse", "silence", 1, 0.005, "0.15%", "fade", 0.02, "reverse")


class Studio:
    """A scratch folder in which every step reads WAV files and gives a new one."""

    def __init__(self, place):
        self._place = place
        self._folder = tempfile.TemporaryDirectory(prefix="deepward-sound-")
        self._count = 0

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self._folder.cleanup()

    def perform(self, score, place_of_line):
        """Plays an ABC score. Gives the recording and the seconds that its bars take."""
        text, midi, recording = self._file("abc"), self._file("mid"), self._file("wav")
        text.write_text(score)
        said = self._run("abc2midi", text, "-o", midi).stdout.decode(errors="replace")
        if complaint := SCORE_COMPLAINT.search(said):
            raise ContentError(place_of_line(int(complaint[1])), complaint[2].strip())
        if not midi.is_file():
            raise ContentError(self._place, "the score holds no tune (it needs X: and K: lines)")
        self._run(
            *("fluidsynth", "-niq", "-g", 0.4, "-r", RATE, "-O", "float", "-F", recording),
            *("-o", "synth.reverb.room-size=0.6", "-o", "synth.reverb.level=0.7"),
            *(SOUND_FONT, midi),
        )
        return recording, loop_seconds(midi.read_bytes())

    def synthesise(self, effects):
        result = self._file("wav")
        self._sox("-r", RATE, "-c", 1, "-n", result, *effects)
        return self.apply(result, "gain", -6, "channels", 2)

    def apply(self, recording, *effects):
        result = self._file("wav")
        self._sox(recording, result, *effects)
        return result

    def mix(self, recordings):
        if len(recordings) == 1:
            return recordings[0]
        result = self._file("wav")
        self._sox("--combine", "mix", *recordings, result)
        return result

    def loop(self, recording, seconds):
        """Cuts at `seconds` and lays what still rings after that over the start."""
        cut = f"{round(seconds * RATE)}s"
        padded = self.apply(recording, "pad", 0, seconds)
        return self.mix([self.apply(padded, "trim", 0, cut), self.apply(padded, "trim", cut, cut)])

    def trim_end(self, recording):
        return self.apply(recording, "norm", PEAK_DECIBELS, *TRIM_END)

    def encode(self, recording, loudness):
        """Ogg Vorbis at an RMS of `loudness` decibels, or as near as the peaks allow."""
        report = self._sox(recording, "-n", "stats").stderr.decode()
        levels = [re.search(rf"{name} lev dB\s+(-?[\d.]+)", report) for name in ("Pk", "RMS")]
        if not all(levels):
            raise ContentError(self._place, "the sound is silent")
        peak, mean = (float(level[1]) for level in levels)
        result = self._file("ogg")
        gain = min(loudness - mean, PEAK_DECIBELS - peak)
        self._sox(recording, "-C", VORBIS_QUALITY, "--comment", "", result, "gain", f"{gain:.2f}")
        return result.read_bytes()

    def _sox(self, *arguments):
        return self._run("sox", "-R", *arguments)

    def _run(self, *command):
        return run_program(self._place, *command)

    def _file(self, extension):
        self._count += 1
        return Path(self._folder.name) / f"{self._count}.{extension}"
