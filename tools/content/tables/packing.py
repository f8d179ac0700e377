"""Writes the packed table format that src/config reads."""

import struct

_MAX_INLINE = 32766
_GROUP = 8
_RUN_HEADER = 0xFF
_MAX_RUN_GROUPS = 256


def _block(payload):
    return struct.pack("<I", len(payload)) + payload


def _payload(value):
    if isinstance(value, bytes):
        return value
    if isinstance(value, str):
        return value.encode("utf-8")
    if isinstance(value, int):
        return struct.pack("<i", value)
    return struct.pack(f"<B{len(value)}i", 4, *value)


def encode_record(values):
    """Encodes the values of tags 0, 1, 2...; None and empty lists are left out."""
    descriptors, data, next_tag = [], b"", 0
    for tag, value in enumerate(values):
        if value is None or value == []:
            continue
        if tag > next_tag:
            descriptors.append(2 * (tag - next_tag) - 1)
        next_tag = tag + 1
        if isinstance(value, int) and 0 <= value <= _MAX_INLINE:
            descriptors.append(2 * (value + 1))
        else:
            descriptors.append(0)
            data += _block(_payload(value))
    return struct.pack(f"<{len(descriptors) + 1}H", len(descriptors), *descriptors) + data


def zero_pack(data):
    data += bytes(-len(data) % _GROUP)
    packed = bytearray()
    run_count_at = None
    for start in range(0, len(data), _GROUP):
        group = data[start : start + _GROUP]
        if 0 in group:
            packed.append(sum(1 << bit for bit, byte in enumerate(group) if byte))
            packed += group.replace(b"\0", b"")
            run_count_at = None
            continue
        # The mask of a group without zeros would read as the run header, so it must be a run.
        if run_count_at is not None and packed[run_count_at] < _MAX_RUN_GROUPS - 1:
            packed[run_count_at] += 1
        else:
            packed += bytes([_RUN_HEADER, 0])
            run_count_at = len(packed) - 1
        packed += group
    return bytes(packed)


def pack_table(rows):
    """The file of a table whose rows are given as lists of values."""
    return zero_pack(encode_record([b"".join(_block(encode_record(row)) for row in rows)]))
