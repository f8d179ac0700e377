"""Items, buildings, facilities, jobs, goods, tasks and stories."""

from tables import ids
from tables.rules.common import (
    check_filled,
    check_no_cycle,
    check_no_gaps,
    check_price,
    check_within,
)

WAREHOUSE_TABS = range(2, 6)
CARRIED_TYPES = (2, 4)
STRENGTHEN_TRACKS = range(1, 6)
#: The least and the most that a facility may open. Below 10, the hunter's tenths lose single drops.
FACILITY_BOUNDS = {
    ids.TEAM: (1, 6),
    ids.CARRY: (1,),
    ids.IMMULATE: (1,),
    ids.HEAL: (1,),
    ids.MEAL: (1,),
    ids.TORCH: (1, 2),
    ids.HUNTER: (10,),
    ids.PRODUCE_INTERVAL: (1,),
}


def check(db):
    for rule in (_items, _buildings, _houses, _facilities, _jobs, _fields, _goods, _tasks):
        rule(db)
    db.expect_keys(db.Strengthen, [(track, 1) for track in STRENGTHEN_TRACKS])
    check_no_gaps(db, db.Strengthen, first=1)
    check_no_gaps(db, db.Storytext, first=0)


def _items(db):
    for item in db.Item:
        check_filled(db, item, "name", "url", "message")
        check_price(db, item, *ids.NEEDS)
        has_tab = item.type in WAREHOUSE_TABS
        db.expect(
            has_tab or not item.visible, item, "type", "a visible item needs a type of 2 to 5"
        )
        can_be_lost = item.carriable or item.type in CARRIED_TYPES
        db.expect(not (item.unique and can_be_lost), item, "unique", "it would be lost on death")
    for item in (db.Item[ids.GEM], db.Item[ids.COIN], db.Item[ids.ENERGY]):
        db.expect(not item.value, item, "value", "a currency cannot be sold")
    check_filled(db, db.Item[ids.FOOD], "carriable")
    first_recipes = [
        item
        for item in db.Item
        if item.need1
        and not (item.unique or item.unlock_map or item.unlock_building or item.unlock_item)
    ]
    db.expect_of_table(first_recipes, db.Item, "crafting needs a recipe that is always listed")


def _buildings(db):
    for building in db.Building:
        check_filled(db, building, "name", "url", "need1", "message")
        check_price(db, building, *ids.NEEDS)
        _check_capturable(db, building, "unlock_point")
    check_no_cycle(db, db.Building, "unlock_building")
    role = db.Building[ids.ROLE]
    db.expect(role.unlock_map == 2, role, "unlock_map", "the map screen promises it on map 2")


def _houses(db):
    first = db.Building[ids.FIRST_HOUSE]
    houses = sorted((row for row in db.Building if row.type == ids.HOUSE), key=lambda row: row.id)
    db.expect(first.type == ids.HOUSE, first, "type", "this is the first house")
    if db.expect(first.unlock_building, first, "unlock_building", "must name the base building"):
        base = db.Building[first.unlock_building]
        is_plain = not (
            base.type == ids.HOUSE or base.unlock_map or base.unlock_building or base.unlock_point
        )
        db.expect(is_plain, first, "unlock_building", "the base is no house and has no conditions")
    for previous, house in zip(houses, houses[1:]):
        follows = house.unlock_building == previous.id
        db.expect(follows, house, "unlock_building", f"must name the house before, {previous.id}")


def _facilities(db):
    check_no_gaps(db, db.Outside, first=1)
    unlocks = set()
    for level in db.Outside:
        check_within(db, level, "open_max", *FACILITY_BOUNDS.get(level.id, (0,)))
        if (
            db.expect(level.id in ids.FACILITIES, level, "id", "no such facility")
            and level.LEVEL > 1
        ):
            column = "unlock_item" if db.Outside[level.id, 2].unlock_item else "unlock_build"
            unlock = (level.id, level[column])
            db.expect(level[column], level, column, "level 2 decides that this column raises it")
            db.expect(unlock not in unlocks, level, column, "already raises another level")
            unlocks.add(unlock)


def _jobs(db):
    for job in db.Worker:
        check_filled(db, job, "name", "address", "Output_res", "Output_res_num")
        check_price(db, job, *ids.JOB_INPUTS)
        made_later = {other.Output_res for other in db.Worker if other.id > job.id} - {ids.COIN}
        for column in ids.JOB_INPUTS:
            db.expect(job[column] not in made_later, job, column, "its producer needs a lower id")
    makes_food = any(job.Output_res == ids.FOOD and not job.unlock_map for job in db.Worker)
    db.expect_of_table(makes_food, db.Worker, "an early job must make food")


def _fields(db):
    for field in db.Field:
        check_filled(db, field, "gather1_number", "gather2_number")
        is_paired = len(field.gather3_number) == len(field.gather3)
        db.expect(is_paired, field, "gather3_number", "needs one count for each of gather3")


def _goods(db):
    for good in db.Shop:
        check_filled(db, good, "item_id", "name", "need1")
        check_price(db, good, "need1")
        if good.pre_point:
            is_shop = db.MapPoint[good.pre_point].point_type == ids.SHOP
            db.expect(is_shop, good, "pre_point", "is no shop")
        if good.item_id and good.need1 == ids.COIN:
            resale = db.Item[good.item_id].value
            db.expect(good.need1_num >= resale, good, "need1_num", f"it sells for more: {resale}")
    from_the_start = any(not good.pre_point and not good.unlock_map for good in db.Shop)
    db.expect_of_table(from_the_start, db.Shop, "the market needs a good from the start")


def _tasks(db):
    predecessors = set()
    for task in db.Task:
        check_filled(db, task, "task_id", "name", "award_item", "award_num")
        _check_capturable(db, task, "need_point")
        is_next = task.unlock_task not in predecessors
        db.expect(is_next, task, "unlock_task", "tasks form one chain, and this one forks it")
        predecessors.add(task.unlock_task)
    check_no_cycle(db, db.Task, "unlock_task")


def _check_capturable(db, row, column):
    if row[column]:
        is_capturable = db.MapPoint[row[column]].point_type in (ids.BATTLE, ids.SEAL)
        db.expect(is_capturable, row, column, "only battle and seal points become captured")
