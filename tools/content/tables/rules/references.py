"""Every id names a row: the game takes an unknown condition as met and drops an unknown cost."""

from tables import ids

_ID_SPACES = ("Item", "Building", "Hero", "Monster", "RogueMonster")


def check(db):
    for table in db.tables.values():
        for column in table.schema.columns:
            if column.target:
                for row in table:
                    _check_cell(db, row, column)
    _check_ids_are_disjoint(db)
    db.expect_keys(db.Item, ids.FIXED_ITEMS)
    db.expect_keys(db.Building, ids.FIXED_BUILDINGS)
    db.expect_keys(db.Hero, (ids.RECRUIT, *ids.TRIAL_HEROES))
    db.expect_keys(db.MapPoint, (*ids.TUTORIAL_POINTS, ids.DAMAGE_TEST_POINT))
    db.expect_keys(db.Field, [1])
    db.expect_keys(db.Storytext, [(0, 0)])
    db.expect_keys(db.Outside, [(kind, level) for kind in ids.FACILITIES for level in (1, 2)])
    db.expect_keys(db.Terrain, (*ids.CAMPAIGN_MAPS, ids.SEARCH_MAP))
    maps = {*ids.CAMPAIGN_MAPS, ids.SEARCH_MAP, ids.TUTORIAL_MAP, *(row.map_id for row in db.Map)}
    db.expect_keys(db.Map, [(map_id, distance) for map_id in sorted(maps) for distance in range(3)])


def _check_cell(db, row, column):
    value = row[column.name]
    for key in value if isinstance(value, list) else filter(None, [value]):
        exists = ((key, 0) if column.target == "Map" else key) in db.tables[column.target]
        db.expect(exists, row, column.name, f"{column.target} has no row {key}")


def _check_ids_are_disjoint(db):
    """Goods, rewards and fighters are told apart by the table that knows their id."""
    owners = {row.map_id: "Map" for row in db.Map}
    for name in _ID_SPACES:
        for row in db.tables[name]:
            column, owner = row.schema.key[0], owners.setdefault(row.key, name)
            db.expect(row.key > 0, row, column, "an id is above 0")
            db.expect(owner == name, row, column, f"{row.key} is also an id of {owner}")
