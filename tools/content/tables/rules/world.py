"""Maps, their terrain and their points."""

import functools
import itertools
import re

from tables import ids, maps
from tables.rules.common import check_filled, check_no_cycle, check_within

MAX_FLOORS = 99
MAP_WITH_A_BAR = 3
TERRAIN_SLOTS = range(1, 10)
POINT_COLUMNS = ("point_1", "point_2", "point_3")
DIGITS = "一二三四五六七八九"
TUTORIAL_KINDS = {
    ids.TUTORIAL_RUIN: ids.BATTLE,
    ids.TUTORIAL_BAR: ids.BAR,
    ids.TUTORIAL_CITY: ids.CITY,
}


def check(db):
    for point in db.MapPoint:
        _point(db, point)
    check_no_cycle(db, db.MapPoint, "post_unlock")
    for point_id, kind in TUTORIAL_KINDS.items():
        point = db.MapPoint[point_id]
        db.expect(point.point_type == kind, point, "point_type", f"the tutorial needs type {kind}")
    for row in db.Map:
        if row.map_foot == 0 and row.map_id != ids.TUTORIAL_MAP:
            _map(db, row)
    for task in db.Task:
        _told_distance(db, task)


def _point(db, point):
    kind = point.point_type
    check_filled(db, point, "name", "enter_desc")
    check_within(db, point, "point_type", ids.BATTLE, ids.TREE)
    if kind in ids.FIGHTING_POINTS:
        check_within(db, point, "level_count", 1, MAX_FLOORS)
        check_filled(db, point, "enter_stroy", "win_desc")
        if not (point.boss_id and point.level_count == 1):
            check_filled(db, point, "monster")
    if kind in (ids.BATTLE, ids.SEAL):
        check_filled(db, point, "after_desc", "after_image", "claw_image")
    if point.after_reward:
        check_filled(db, point, "after_reward_number")
    if kind == ids.SELECTABLE:
        check_filled(db, point, "boss_id", "need_item_num")
    is_series = kind == ids.SELECTABLE
    db.expect(
        (point.need_item == ids.ENERGY) == is_series,
        point,
        "need_item",
        "a series, and only a series, costs energy",
    )
    if kind == ids.SHOP:
        sells = any(good.pre_point == point.point_id for good in db.Shop)
        db.expect(sells, point, "point_type", "no good is sold at this shop")
    if kind == ids.BAR:
        offers = any(hero.pre_point == point.point_id for hero in db.Hero)
        db.expect(offers, point, "point_type", "no hero is offered at this bar")


def _map(db, head):
    """`head` is the map's row at distance 0."""
    check_filled(db, head, "map_name")
    follows = head.map_id in (1, ids.SEARCH_MAP) or (head.map_id - 1, 0) in db.Map
    db.expect(follows, head, "map_id", "maps are numbered without gaps")
    requests = maps.requests(db, head.map_id)
    starts_at_city = (
        requests and requests[0].row is head and requests[0].point.point_type == ids.CITY
    )
    db.expect(starts_at_city, head, "point_1", "the city comes first, at distance 0")
    for request in requests:
        check_filled(db, request.point, "point_image", "name_image")
    _required_points(db, head, [request.point for request in requests])
    if db.expect(head.map_id in db.Terrain, head, "map_id", "the map has no Terrain row"):
        terrain = db.Terrain[head.map_id]
        _terrain(db, terrain)
        _placement(db, requests, terrain.width_grid, terrain.length_grid)


def _required_points(db, head, points):
    def require(holds, message):
        db.expect(holds, head, "map_id", f"map {head.map_id} {message}")

    def of_kind(kind):
        return [point.point_id for point in points if point.point_type == kind]

    if head.map_id == ids.SEARCH_MAP:
        require(not of_kind(ids.SEAL), "must have no seal, which would open the tutorial's map")
    elif (head.map_id + 1, 0) in db.Map:
        require(of_kind(ids.SEAL), "needs a seal")
    if head.map_id == 1:
        require(of_kind(ids.ARENA) and of_kind(ids.BOSS), "needs an arena and a boss")
    elif head.map_id != ids.SEARCH_MAP:
        require(of_kind(ids.PORTAL), "needs a portal, the only way back")
    if head.map_id == MAP_WITH_A_BAR:
        require(of_kind(ids.BAR), "needs a bar")
    require(len(set(of_kind(ids.ARENA))) == len(of_kind(ids.ARENA)), "holds an arena twice")
    for point_id in ids.POINTS_BY_MAP.get(head.map_id, []):
        require(any(point.point_id == point_id for point in points), f"needs point {point_id}")


def _told_distance(db, task):
    """A task that says how many steps from the city its point lies must say it right."""
    told = re.search(f"离城([{DIGITS}十]+)步", task.info)
    if not told or not task.need_point:
        return
    distances = {
        row.map_foot
        for row in db.Map
        for column in POINT_COLUMNS
        if row[column] == task.need_point
    }
    steps = _number(told.group(1))
    db.expect(
        distances == {steps},
        task,
        "info",
        f"says {steps} steps, but point {task.need_point} lies at {sorted(distances)}",
    )


def _number(numeral):
    """A Chinese numeral below a hundred: 九, 十二, 二十."""
    if "十" not in numeral:
        return DIGITS.index(numeral) + 1
    tens, _, units = numeral.partition("十")
    return (DIGITS.index(tens) + 1 if tens else 1) * 10 + (DIGITS.index(units) + 1 if units else 0)


def _terrain(db, terrain):
    for column in ("scale", "width_grid", "length_grid"):
        check_within(db, terrain, column, 1)
    for slot in TERRAIN_SLOTS:
        tile, odds = terrain[f"terrain{slot}_type"], terrain[f"terrain{slot}_odds"]
        db.expect(bool(tile) == (odds > 0), terrain, f"terrain{slot}_odds", "goes with a tile")
    has_tile = any(terrain[f"terrain{slot}_type"] for slot in TERRAIN_SLOTS)
    db.expect(has_tile, terrain, "terrain1_type", "a map needs a tile")


def _placement(db, requests, width, height):
    """A free cell is left for each point even if all before it fell as badly as they can."""
    for index, request in enumerate(requests):
        free = len(_ring(request.distance, width, height)) - sum(
            _most_blocked(earlier.distance, request.distance, width, height)
            for earlier in requests[:index]
        )
        db.expect(
            free > 0, request.row, request.column, "there may be no free cell at this distance"
        )


@functools.cache
def _ring(distance, width, height):
    """The cells of the map at that many steps from its centre, as offsets."""
    return {
        (x, y)
        for x in range(-(width // 2), width - width // 2)
        for y in (distance - abs(x), abs(x) - distance)
        if abs(x) <= distance and 0 <= y + height // 2 < height
    }


@functools.cache
def _most_blocked(placed_at, wanted_at, width, height):
    """How many cells of one ring a point on another can touch; points may not touch."""
    wanted = _ring(wanted_at, width, height)
    around = list(itertools.product((-1, 0, 1), repeat=2))
    return max(
        (
            sum((x + dx, y + dy) in wanted for dx, dy in around)
            for x, y in _ring(placed_at, width, height)
        ),
        default=0,
    )
