"""Where the Map table puts its points."""

from typing import NamedTuple

from tables.rows import Row

_SLOTS = [f"point_{slot}" for slot in range(1, 9)]


class Request(NamedTuple):
    """A point to be placed, and the cell of the Map table that asks for it."""

    point: Row
    row: Row
    column: str

    @property
    def distance(self):
        return self.row.map_foot


def requests(db, map_id):
    """In the order in which the generator places them."""
    return [
        Request(db.MapPoint[row[slot]], row, slot)
        for row in db.Map
        if row.map_id == map_id
        for slot in _SLOTS
        if row[slot]
    ]


def series(db, root):
    """A point and those that follow it, up to the end or a repeat."""
    members = [root]
    while members[-1].post_unlock and db.MapPoint[members[-1].post_unlock] not in members:
        members.append(db.MapPoint[members[-1].post_unlock])
    return members
