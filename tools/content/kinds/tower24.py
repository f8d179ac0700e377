"""Checks that the 24-floor tower holds all that the game's code and its achievements count on."""

import re

from tower_check import check_tower, missing_floors, missing_ids, objects_of, unreachable

FLOORS = "res/Prefabs/Floors"
STORY = "res/Story/Tower24"
NUMBERS = [*range(26), 99]
LAST_FLIGHT_FLOOR = 20
START = (0, 5, 0)

#: Ids that code names, each with the floors it must be on; () is anywhere.
ITEMS = {10001: (), 10002: (), 10003: (), 10006: (), 10013: (), 10025: (), 10042: (3,),
         10044: (9,), 10047: (5,), 10049: (11,), -1: (), -2: (), -3: (), -4: (), -5: ()}
MONSTERS = {20007: (8,), 20008: (19, 21), 20012: (), 20028: (), 20049: (16,), 20050: (),
            20051: (), 99998: (99,), 99999: (99,)}
BLOOD_SUCKERS = ("20050", "20051")
ITEMS_WITH_BLOCKS = ("-1", "-3")
#: Who hands out what, or keeps a shop, on which floor.
PEOPLE = {"NPC_Grinder": 2, "NPC_Tinker": 2, "NPC_Shop2": 11, "NPC_Swordsmith": 15,
          "NPC_Shieldsmith": 15}

VARIABLES = """DIFFICULT GameVersion Gifts IsKill_16_Boss IsKill_21_Boss NPC_DaoZei_TALKED GetMoil
    HeartGoblet FireGoblet GetMoil_Talk GetCross Shop1 Shop2 Shop3 Shop4 Shop5 Shop6 NoHurtMonster
    HurtMonsterAfter11Floor ShopBuyHP ShopBuyATK ShopBuyDEF ShopBuyLevel""".split()
#: What only the story can do.
DUTIES = [
    *(f"var.{flag} = true"
      for flag in ("IsKill_16_Boss", "IsKill_21_Boss", "NPC_DaoZei_TALKED", "GetMoil")),
    *(f"OpenShop({shop})" for shop in range(1, 7)),
    *(f"AddAchievement({achievement})" for achievement in (11, 14, 19)),
    "10043", "10048", "10045", "10050", "block.BossChoose_Trigger", "AddPlayerAbility()",
    "TriggerShowmHiddenLevels(", "MagicModeSelectRate()", "GameWin()",
]


def floor_faults(tower):
    yield from missing_floors(tower, NUMBERS, range(LAST_FLIGHT_FLOOR + 1))
    for _, door in objects_of(tower, "door"):
        is_event = door.fields.get("isEvent") == "true"
        if not re.fullmatch(r"\w+" if is_event else r"-?\d+", door.fields.get("eventName", "")):
            yield door, "a door's eventName is a number, or an event's name"
    for _, monster in objects_of(tower, "monster"):
        fields = monster.fields
        if int(fields["HP"]) * int(fields["ATK"]) >= 2**31:
            yield monster, "HP x ATK overflows the forecast"
        if (monster.key in BLOOD_SUCKERS) != ("BloodSuckingMonster.BloodSucking" in fields):
            yield monster, f"the handbook knows {' and '.join(BLOOD_SUCKERS)} as the blood-suckers"


def missing_objects(tower):
    yield from missing_ids(tower, ITEMS, MONSTERS)
    people = {(npc.name, number) for number, npc in objects_of(tower, "npc")}
    for name, number in sorted(PEOPLE.items() - people):
        yield None, f"{name} is missing from floor {number}"


def stranded_objects(tower):
    for number, thing in unreachable(tower, [START]):
        is_walled_up_cellar = (number, thing.name) == (0, "StairsDown")
        if not is_walled_up_cellar:
            yield thing, f"{thing.name} cannot be reached"


def missing_blocks(tower, blocks):
    for _, thing in objects_of(tower):
        if thing.fields.get("TRIGGER_EVENT") == "true":
            wanted = [thing.name + "_AFTER_DIE", thing.name + "_DIE"]
        elif (thing.kind in ("npc", "trigger", "steptrigger")
              or thing.fields.get("ITEMID") in ITEMS_WITH_BLOCKS):
            wanted = [thing.name]
        else:
            continue
        if blocks.isdisjoint(wanted):
            yield thing, f'the story has no block "{wanted[0]}"'


def faults(tower, blocks):
    return (*floor_faults(tower), *missing_objects(tower), *stranded_objects(tower),
            *missing_blocks(tower, blocks))


def check(build):
    check_tower(build, FLOORS, STORY, faults, VARIABLES, DUTIES)
