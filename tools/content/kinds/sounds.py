"""ABC scores and *.sounds lists, each tune or effect becoming an Ogg file."""

import functools
import re
from pathlib import Path

from framework.files import digest
from framework.source import ContentError, split_layers, split_words
from sound import midi, studio
from sound.studio import Studio

ORDER = -10
# Music by its RMS; effects, which are heard over it, by their loudest moment (see Studio).
MUSIC_LOUDNESS = -23
EFFECT_LOUDNESS = -17
PLAYS_ONCE = re.compile(r"^% *once\b", re.MULTILINE)
LEVEL = re.compile(r"level=(-?\d+)")
DRUM_CHANNEL = 10

# Cached clips are made again when the way of making them changes.
RECIPE_FILES = (__file__, studio.__file__, midi.__file__)
RECIPE = digest(b"".join(Path(file).read_bytes() for file in RECIPE_FILES))


def compile(build):
    recipes = {}
    for source in build.take("*.abc"):
        score = source.text()
        recipes[source.stem] = (score, functools.partial(_make_tune, source, score))
        _produce(build, source.stem, source.at(), recipes[source.stem])

    twins = []
    for source in build.take("*.sounds"):
        for place, line in source.lines():
            with build.reporting():
                name, *words = split_words(line, place)
                name = f"{source.folder}/{name}"
                if len(words) == 1 and words[0].startswith("@"):
                    twins.append((name, place, source.folder, words[0][1:]))
                else:
                    recipes[name] = _effect_recipe(words, place)
                    _produce(build, name, place, recipes[name])

    for name, place, folder, original in twins:
        if recipe := recipes.get(f"{folder}/{original}") or recipes.get(original):
            _produce(build, name, place, recipe)
        else:
            build.error(place, f'no sound "{original}"')


def _produce(build, name, place, recipe):
    inputs, make = recipe
    build.produce(f"{name}.ogg", place, RECIPE + inputs, make)


def _make_tune(source, score):
    with Studio(source.at()) as room:
        recording, seconds = room.perform(score, source.at)
        if PLAYS_ONCE.search(score):
            return room.encode_effect(room.trim_end(recording), EFFECT_LOUDNESS)
        return room.encode_music(room.loop(recording, seconds), MUSIC_LOUDNESS)


def _effect_recipe(words, place):
    level = sum(int(match[1]) for word in words if (match := LEVEL.fullmatch(word)))
    layers = split_layers([word for word in words if not LEVEL.fullmatch(word)], place)
    for layer in layers:
        if layer[0] != "synth" and (layer[0] != "abc" or len(layer) < 4):
            raise ContentError(place, 'expected synth ... or abc PROGRAM TEMPO "NOTES"')
    return repr(words), functools.partial(_make_effect, layers, level, place)


def _make_effect(layers, level, place):
    with Studio(place) as room:
        mixed = room.mix([_record_layer(room, layer, place) for layer in layers])
        return room.encode_effect(room.trim_end(mixed), EFFECT_LOUDNESS + level)


def _record_layer(room, layer, place):
    if layer[0] == "synth":
        return room.synthesise(layer)
    _, program, tempo, notes, *effects = layer
    instrument = f"channel {DRUM_CHANNEL}" if program == "drums" else f"program {program}"
    score = f"X:1\nM:none\nL:1/8\nQ:1/4={tempo}\nK:C\n%%MIDI {instrument}\n{notes} z4\n"
    recording, _ = room.perform(score, lambda _: place)
    return room.apply(recording, "norm", -6, *effects)
