"""Rules that several tables share."""

from tables import ids


def check_price(db, row, *item_columns):
    """Each filled pair is a positive count of a different item that the warehouse can pay."""
    seen = set()
    for column in item_columns:
        item, count_column = row[column], column + "_num"
        if not item:
            db.expect(not row[count_column], row, column, "a count without an item")
            continue
        db.expect(row[count_column] > 0, row, count_column, "an item needs a count above 0")
        db.expect(item not in (ids.GEM, ids.ENERGY), row, column, "gems and energy are no price")
        db.expect(item not in seen, row, column, f"{item} is named twice")
        seen.add(item)


def check_filled(db, row, *columns):
    for column in columns:
        db.expect(row[column], row, column, "must not be empty")


def check_within(db, row, column, low, high=None):
    holds = row[column] >= low and (high is None or row[column] <= high)
    bounds = f"at least {low}" if high is None else f"from {low} to {high}"
    db.expect(holds, row, column, f"must be {bounds}")


def check_no_gaps(db, table, first):
    """In a table keyed (group, step), the steps of each group run on from `first`."""
    for row in table:
        group, step = row.key
        follows = step == first or (step > first and (group, step - 1) in table)
        db.expect(follows, row, table.schema.key[1], f"must run from {first} without gaps")


def check_exact_keys(db, table, keys):
    db.expect_keys(table, keys)
    for row in table:
        db.expect(row.key in keys, row, table.schema.key[0], "the game has no use for this key")


def check_no_cycle(db, table, link):
    for start in table:
        row = start
        for _ in range(len(table)):
            if not row[link]:
                break
            row = table[row[link]]
        db.expect(not row[link], start, link, "leads into a cycle")
