"""What the game takes for granted about its tables. Faults are collected in `db.faults`."""

from tables.rules import references


def check(db):
    references.check(db)
