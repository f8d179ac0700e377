"""Reads from a MIDI file the one thing a seamless loop needs: its length in whole bars."""

import math
import struct

META, SET_TEMPO, TIME_SIGNATURE = 0xFF, 0x51, 0x58
NOTE_ON, PROGRAM_CHANGE, CHANNEL_PRESSURE, SYSTEM = 0x9, 0xC, 0xD, 0xF
DEFAULT_TEMPO = 500_000  # microseconds for a quarter note


def loop_seconds(data):
    """The time up to the end of the bar in which the last note ends."""
    (quarter,) = struct.unpack_from(">H", data, 12)
    bar, last_note, tempos = 4 * quarter, 0, {0: DEFAULT_TEMPO}
    for tick, kind, payload in _events(data):
        if kind == "note":
            last_note = max(last_note, tick)
        elif kind == SET_TEMPO:
            tempos[tick] = int.from_bytes(payload, "big")
        elif kind == TIME_SIGNATURE:
            bar = 4 * quarter * payload[0] / 2 ** payload[1]
    # abc2midi plays a tick or so late, which must not count as one more bar.
    end = math.ceil((last_note - quarter / 8) / bar) * bar
    changes = sorted(tick for tick in tempos if tick < end)
    spans = zip(changes, changes[1:] + [end])
    return sum((stop - start) * tempos[start] for start, stop in spans) / quarter / 1e6


def _events(data):
    position = 0
    while position < len(data):
        name, length = struct.unpack_from(">4sI", data, position)
        position += 8 + length
        if name == b"MTrk":
            yield from _track_events(iter(data[position - length : position]))


def _track_events(stream):
    tick = 0
    while (delta := _read_quantity(stream)) is not None:
        tick += delta
        status = next(stream)
        if status >> 4 == SYSTEM:
            kind = next(stream) if status == META else None
            yield tick, kind, _read_bytes(stream, _read_quantity(stream))
        else:
            _read_bytes(stream, 1 if status >> 4 in (PROGRAM_CHANGE, CHANNEL_PRESSURE) else 2)
            if status >> 4 <= NOTE_ON:
                yield tick, "note", b""


def _read_bytes(stream, count):
    return bytes(next(stream) for _ in range(count))


def _read_quantity(stream):
    value = 0
    for byte in stream:
        value = value << 7 | byte & 0x7F
        if byte < 0x80:
            return value
    return None
