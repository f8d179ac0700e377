"""What the game takes for granted about its tables. Faults are collected in `db.faults`."""

from tables.rules import armaments, battle, city, progression, references, trial, world

# Each stage relies on the ones before it, so that one fault is not reported many times over.
_STAGES = ([references], [city, battle, armaments, world, trial], [progression])


def check(db):
    for stage in _STAGES:
        if db.faults:
            return
        for rules in stage:
            rules.check(db)
