"""Checks that the service's stores, gift codes and bosses name only things the games have."""

import json

from framework.source import ContentError

ID_COLUMNS = {"Item": "id", "Hero": "hero_id", "Monster": "monster_id", "Map": "map_id"}
SHOP_GROUPS = {"礼包", "角色", "道具", "军械材料", "神格"}
TOWER_EFFECTS = {"GOLD", "HP", "ATK", "DEF", "KEY1", "KEY2", "KEY3"}
REWARD_KEYS = ["reward_1", "reward_2", "reward_3", "reward_4_10", "reward_other"]
COIN = "30001"


class ServiceFile:
    """One JSON file of the service, and the place of each entry in it."""

    def __init__(self, build, name):
        (self.source,) = build.sources(name, under=["service"])
        self.text = self.source.text()
        try:
            self.data = json.loads(self.text)
        except json.JSONDecodeError as error:
            raise ContentError(self.source.at(error.lineno), error.msg) from None

    def place_of(self, snippet):
        return self.source.at_offset(self.text, max(self.text.find(snippet), 0))

    def entries(self, entries, id_key):
        for entry in entries:
            yield self.place_of(f'"{id_key}": {entry[id_key]},'), entry


def _require(holds, place, message):
    if not holds:
        raise ContentError(place, message)


def _table_ids(db):
    return {
        table: {str(row[column]) for row in db.tables[table]}
        for table, column in ID_COLUMNS.items()
    }


def _check_items(text, known, place):
    """Checks a text such as "30001:200|30017:3"."""
    pairs = [pair.partition(":") for pair in text.split("|")]
    for item, _, count in pairs:
        _require(item in known, place, f'"{text}": there is no item "{item}"')
        _require(count.isdigit() and int(count) > 0, place, f'"{text}": {item} needs a count')
    _require(len({item for item, _, _ in pairs}) == len(pairs), place, f'"{text}" repeats an item')


def _check_tower_store(build, _ids):
    store = ServiceFile(build, "store-tower.json")
    for place, good in store.entries(store.data["list"]["gem"], "id"):
        build.refer("res/" + good["image"], place, ".png")
        if good["effectType"]:
            _require(good["effectType"] in TOWER_EFFECTS, place, "the towers have no such effect")
            _require("out" not in good["stage"], place, "an effect is lost outside a tower")


def _check_main_store(build, ids):
    store = ServiceFile(build, "store-main.json")
    goods, gifts = store.data["list"]["gem"], store.data["list"]["iap"]
    for place, entry in store.entries(goods + gifts, "id"):
        build.refer("ui://Icon/" + entry["image"], place, ".png")
        _require(entry["stage"] in SHOP_GROUPS, place, "the shop has no such group")
    for place, good in store.entries(goods, "id"):
        contents, condition = good["effectType"], good["condition"]
        if ":" in contents:
            _check_items(contents, ids["Item"], place)
        else:
            _require(contents in ids["Item"] | ids["Hero"], place, f"no item or hero {contents}")
        _require(condition in ids["Item"] | ids["Map"] | {""}, place, f"no item or map {condition}")
        _require(condition or not contents.startswith(COIN), place, "coins need a condition to show")
        is_apart = all(gift["stage"] != good["stage"] for gift in gifts)
        _require(is_apart, place, "a group holds either goods or gifts")


def _check_gift_codes(build, ids):
    codes = ServiceFile(build, "gift-codes.json")
    for code, gift in codes.data.items():
        for item in gift.get("rewards", {}).get("ITEMS", {}):
            _require(item in ids["Item"], codes.place_of(f'"{code}"'), f"there is no item {item}")


def _check_bosses(build, ids):
    file = ServiceFile(build, "bosses.json")
    bosses = file.entries(file.data["bosses"], "boss_config_id")
    for map_id, (place, boss) in enumerate(bosses, 1):
        _require(boss["conditions"][4:] == str(map_id), place, "bosses go on maps 1, 2, 3 in order")
        _require(str(map_id) in ids["Map"], place, f"there is no map {map_id}")
        _require(str(boss["monster_id"]) in ids["Monster"], place, "there is no such monster")
        build.refer("service/gameres/Deepward/Enemies/" + boss["avatar"], place, ".png")
        _check_items(boss["drop_items"], ids["Item"], place)
        for key in REWARD_KEYS:
            _check_items(boss[key], ids["Item"] | {"GEM"}, place)


def check(build):
    db = build.shared.get("tables")
    if not db:
        return
    ids = _table_ids(db)
    for check_file in (_check_tower_store, _check_main_store, _check_gift_codes, _check_bosses):
        with build.reporting():
            check_file(build, ids)
