"""Blueprints, attributes and the role, which must agree with the help texts."""

import math

from tables import ids
from tables.rules.common import check_exact_keys, check_filled, check_price, check_within

TIER_MAPS = (2, 4, 6, 8)
SLOTS = 3
MAX_ENTRIES = 4
ROLE_LEVELS = range(1, 11)
POINTS_PER_LEVEL = 10
#: The percent that the help promises for a point of each attribute.
PERCENT_PER_POINT = {1: 0.1, 2: 0.15, 3: 0.05, 4: 0.2}
#: Battle counts dodge in percent points, and the other three as fractions.
DODGE_ATTRIBUTE = 3
OPERATION_ITEMS = ("disassembly_get", "identify_need", "recast_need", "baptism_need")


def check(db):
    db.expect_keys(db.Entry, [(kind, 0, 1) for kind in ids.ATTRIBUTES])
    for entry in db.Entry:
        check_filled(db, entry, "entry_name", "display_time", "count_time")
        low, high = entry.attribute_range
        db.expect(0 < low <= high, entry, "attribute_range", "must rise from above 0")
    for blueprint in db.SetSlots:
        _blueprint(db, blueprint)
    for result in db.Forge:
        _forge_result(db, result)
    check_exact_keys(db, db.IronStrengthen, ids.ARMAMENT_STRENGTHEN_LEVELS[1:])
    for level in db.IronStrengthen:
        check_price(db, level, "up_need1", "up_need2")
    _role(db)


def _blueprint(db, blueprint):
    check_price(db, blueprint, "need1", "need2")
    check_within(db, blueprint, "min_guarantee", 2)
    db.expect(
        blueprint.unlock_map in TIER_MAPS, blueprint, "unlock_map", "tiers open at 2, 4, 6, 8"
    )
    keys = [(blueprint.id, quality) for quality in ids.QUALITIES]
    db.expect_keys(db.Forge, keys)
    results = [db.Forge[key] for key in keys if key in db.Forge]
    for lower, higher in zip(results, results[1:]):
        for column in ("strengthen", "identify_need_num"):
            db.expect(higher[column] > lower[column], higher, column, "must rise with the quality")


def _forge_result(db, result):
    db.expect(result.quality_name in ids.QUALITIES, result, "quality_name", "no such quality")
    check_filled(db, result, "second_entry", *OPERATION_ITEMS)
    check_within(db, result, "set_slot", 1, SLOTS)
    check_within(db, result, "strengthen", 0, ids.ARMAMENT_STRENGTHEN_LEVELS[-1])
    check_within(db, result, "entry_num", 0, min(MAX_ENTRIES, len(set(result.little_entry))))
    has_odds = len(result.identify_odds) == result.identify - 1
    db.expect(has_odds, result, "identify_odds", "needs one chance for each level above 1")
    for kind in {result.primary, *result.second_entry, *result.little_entry}:
        has_rows = (kind, result.strengthen, result.identify) in db.Entry
        db.expect(has_rows, result, "little_entry", f"attribute {kind} lacks rows up to the limits")


def _role(db):
    check_exact_keys(db, db.Rolelv, ROLE_LEVELS)
    for level in db.Rolelv:
        as_promised = level.reward_point == POINTS_PER_LEVEL
        db.expect(as_promised, level, "reward_point", "the help promises 10 points a level")
    check_exact_keys(db, db.MainRole, PERCENT_PER_POINT)
    for row in db.MainRole:
        if row.id in PERCENT_PER_POINT and (row.id, 0, 1) in db.Entry:
            percent = PERCENT_PER_POINT[row.id]
            in_battle = percent if row.id == DODGE_ATTRIBUTE else percent / 100
            is_shown = math.isclose(row.addtion_num, percent * row.display_time)
            is_given = math.isclose(row.addtion_num, in_battle * db.Entry[row.id, 0, 1].count_time)
            db.expect(
                is_shown and is_given, row, "addtion_num", f"the help promises {percent}% a point"
            )
