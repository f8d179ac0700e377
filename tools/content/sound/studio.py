"""The steps of making a clip, each done by abc2midi, fluidsynth or sox."""

import array
import itertools
import math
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
SUBSONIC_HERTZ = 20
# The ear's weighting: deaf to the lowest notes, keener above 1.5 kHz.
HEARING = ("highpass", 38, "treble", 4, 1681)
# The span over which the ear sums a sound into one loudness, and the step between spans.
MOMENT_SECONDS = 0.4
MOMENT_STEP_SECONDS = 0.1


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

    def encode_music(self, recording, loudness):
        """Ogg Vorbis at an RMS of `loudness` decibels, or as near as the peaks allow."""
        return self._encode(recording, loudness - self._levels(recording)["RMS"])

    def encode_effect(self, recording, loudness):
        """Ogg Vorbis whose loudest moment, as the ear weighs it, is at `loudness` decibels, or as
        near as the peaks allow. A moment is longer than a click, so a short hit is measured by
        the same span as a long chime and comes out as loud to the ear, not just by its RMS."""
        # Noise layers leave a rumble below hearing that would only spend the headroom.
        recording = self.apply(recording, "highpass", SUBSONIC_HERTZ)
        return self._encode(recording, loudness - self._loudest_moment(recording))

    def _encode(self, recording, gain):
        result = self._file("ogg")
        gain = min(gain, PEAK_DECIBELS - self._levels(recording)["Pk"])
        self._sox(recording, "-C", VORBIS_QUALITY, "--comment", "", result, "gain", f"{gain:.2f}")
        return result.read_bytes()

    def _levels(self, recording):
        report = self._sox(recording, "-n", "stats").stderr.decode()
        levels = {name: re.search(rf"{name} lev dB\s+(-?[\d.]+)", report) for name in ("Pk", "RMS")}
        if not all(levels.values()):
            raise ContentError(self._place, "the sound is silent")
        return {name: float(level[1]) for name, level in levels.items()}

    def _loudest_moment(self, recording):
        """In decibels of the mean power of the two channels."""
        weighted = self._sox(recording, "-t", "f32", "-c", 2, "-", *HEARING).stdout
        samples = array.array("f", weighted)
        pairs = zip(samples[0::2], samples[1::2])
        power = itertools.accumulate(((left**2 + right**2) / 2 for left, right in pairs), initial=0.0)
        energy = list(power)
        frames = len(energy) - 1
        span, step = round(MOMENT_SECONDS * RATE), round(MOMENT_STEP_SECONDS * RATE)
        # A sound shorter than a moment counts as that moment with silence after it.
        starts = range(0, max(frames - span, 0) + 1, step)
        loudest = max(energy[min(start + span, frames)] - energy[start] for start in starts)
        if loudest <= 0:
            raise ContentError(self._place, "the sound is silent")
        return 10 * math.log10(loudest / span)

    def _sox(self, *arguments):
        return self._run("sox", "-R", *arguments)

    def _run(self, *command):
        return run_program(self._place, *command)

    def _file(self, extension):
        self._count += 1
        return Path(self._folder.name) / f"{self._count}.{extension}"
