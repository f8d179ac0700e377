"""Plays from an empty save, without gems, asking only what can be had at all.

Amounts and the outcome of fights are left to the balancing; the range of the food is not."""

from tables import ids, maps

_USED_BY_THE_RULES = {*ids.FIXED_ITEMS} - {ids.BURY_REWARD}
_USING_COLUMNS = {
    "Building": ids.NEEDS,
    "Field": ["unlock_item"],
    "Forge": ["identify_need", "recast_need", "baptism_need"],
    "Hero": ids.NEEDS,
    "IronStrengthen": ["up_need1", "up_need2"],
    "Item": ids.NEEDS,
    "MapPoint": ["need_item"],
    "Outside": ["unlock_item"],
    "SetSlots": ["need1", "need2"],
    "Shop": ["need1"],
    "Worker": ids.JOB_INPUTS,
}


class Progress:
    """All that a player can come to own or reach. In every set, 0 stands for no condition."""

    def __init__(self, db):
        self._db = db
        self._requests = {
            row.map_id: maps.requests(db, row.map_id) for row in db.Map if not row.map_foot
        }
        self.items = {0, ids.COIN}
        self.buildings = {0}
        self.heroes = {0}
        self.maps = {0, 1}
        self.points = {0}
        known = 0
        while known < self._count():
            known = self._count()
            self._work_in_the_city()
            self._recruit()
            self._explore()

    def _count(self):
        return sum(map(len, (self.items, self.buildings, self.heroes, self.maps, self.points)))

    def _can_pay(self, row, columns=ids.NEEDS):
        return all(row[column] in self.items for column in columns)

    def _is_open(self, row):
        return row.unlock_map in self.maps and row.unlock_building in self.buildings

    def _facility(self, kind):
        return max(
            level.open_max
            for level in self._db.Outside
            if level.id == kind
            and level.unlock_item in self.items
            and level.unlock_build in self.buildings
        )

    def _work_in_the_city(self):
        db = self._db
        for field in db.Field:
            if field.id == 1 or field.unlock_item in self.items:
                self.items |= {field.gather1, field.gather2, *field.gather3}
        for building in db.Building:
            if (
                self._is_open(building)
                and building.unlock_point in self.points
                and self._can_pay(building)
            ):
                self.buildings.add(building.id)
        for job in db.Worker if ids.ALLOCATION in self.buildings else []:
            if self._is_open(job) and self._can_pay(job, ids.JOB_INPUTS):
                self.items.add(job.Output_res)
        for item in db.Item if ids.CRAFTING in self.buildings else []:
            if (
                item.need1
                and self._is_open(item)
                and self._can_pay(item, (*ids.NEEDS, "unlock_item"))
            ):
                self.items |= {item.id, item.reward}
        for good in db.Shop:
            in_market = ids.MARKET in self.buildings and good.unlock_map in self.maps
            is_on_sale = good.pre_point in self.points if good.pre_point else in_market
            if is_on_sale and good.need1 in self.items:
                self.items.add(good.item_id)
        for result in db.Forge if ids.FORGE in self.buildings else []:
            blueprint = db.SetSlots[result.name]
            if blueprint.unlock_map in self.maps and self._can_pay(blueprint, ids.NEEDS[:2]):
                self.items.add(result.disassembly_get)
        if ids.TEMPLE in self.buildings:
            self.items.add(ids.BURY_REWARD)
        if ids.SEARCH in self.buildings:
            self.items.add(ids.ENERGY)
            self.maps.add(ids.SEARCH_MAP)

    def _recruit(self):
        if ids.TRIAL in self.buildings:
            self.heroes.update(ids.TRIAL_OFFERS)
        for hero in self._db.Hero if ids.TRAINING in self.buildings else []:
            is_offered = hero.hero_id == ids.RECRUIT or (
                hero.pre_point and hero.pre_point in self.points
            )
            is_trained = hero.pre_hero_id and hero.pre_hero_id in self.heroes
            if (is_offered or is_trained) and self._can_pay(hero):
                self.heroes.add(hero.hero_id)

    def _explore(self):
        if not (
            ids.EXPEDITION in self.buildings
            and ids.RECRUIT in self.heroes
            and ids.FOOD in self.items
        ):
            return
        steps = self._facility(ids.CARRY) * self._facility(ids.MEAL)
        for map_id in self.maps & self._requests.keys():
            for request in self._requests[map_id]:
                if 2 * request.distance <= steps:
                    for point in maps.series(self._db, request.point):
                        self._enter(point, map_id)

    def _enter(self, point, map_id):
        if point.need_item not in self.items:
            return
        self.points.add(point.point_id)
        self.items |= {*point.win_item_ids, point.after_reward}
        for monster_id in filter(None, (*point.monster, point.boss_id)):
            monster = self._db.Monster[monster_id]
            self.items |= {monster.drop_item1, monster.drop_item2}
        if point.point_type == ids.SEAL:
            self.maps.add(map_id + 1)


def check(db):
    progress = Progress(db)
    tutorial_heroes = {hero.hero_id for hero in db.Hero if hero.pre_point == ids.TUTORIAL_BAR}
    unplaced = {*ids.TUTORIAL_POINTS, ids.DAMAGE_TEST_POINT}
    # What blocks the way comes first, and what merely lies behind it is not reported with it.
    frontier = [request.point for map_id in progress.maps for request in maps.requests(db, map_id)]
    for rows, reached in (
        ([db.Building[ids.TRAINING], db.Building[ids.EXPEDITION]], progress.buildings),
        (frontier, progress.points),
        (db.MapPoint, progress.points | unplaced),
        (db.Building, progress.buildings),
        (db.Item, progress.items | {ids.GEM}),
        (db.Hero, progress.heroes | tutorial_heroes),
    ):
        for row in rows:
            db.expect(
                row.key in reached, row, row.schema.key[0], "a new game can never get to this"
            )
        if db.faults:
            return
    _check_items_are_used(db)


def _check_items_are_used(db):
    used = _USED_BY_THE_RULES | {
        row[column]
        for table, columns in _USING_COLUMNS.items()
        for row in db.tables[table]
        for column in columns
    }
    for item in db.Item:
        db.expect(item.id in used, item, "id", "nothing uses this item")
