"""Checks that the 50-floor tower holds, in every mode, all that the game's code and its
achievements count on."""

import re
from collections import Counter

import floors
from kinds.stories import code_of
from tower_check import check_tower, missing_floors, missing_ids, objects_of, unreachable

FLOORS = "res/Prefabs_50/Floors"
STORY = "res/Story/Tower50"
NUMBERS = range(-10, 51)
FLIGHT_NUMBERS = set(range(1, 50)) - {44}
#: For each set of floors that a mode plays, the variants it prefers.
MODES = ((), ("_ancient",), ("_difficult", "_ancient"))

#: Where the game puts a hero who has no cell.
STARTS = [(1, 5, 0), (-10, 5, 0)]
#: Where a flyer can put him down on the floor that no stairs lead to.
JUMP = (44, 5, 2)
BEHIND_THE_LORD = (50, 5, 4)
#: The floors with treasure bricked up for the pickaxe and the scroll.
BRICKED_UP = (18, 27)
FOG_FLOOR, FOG_COUNTER, FOG_WALLS = 23, "Floor23_HiddenWall_Count", 43

#: Ids that code names, each with the floors it must be on; () is anywhere.
ITEMS = {**dict.fromkeys((10001, 10002, 10003, 10006, 10011, 10012, 10014, 10015, 10017, 10019,
                          10021, 10022, 10023, 10041, 10042, 10047, 10048, 10052), ()),
         10043: (17,), 10044: (33,), 10045: (48,), 10046: (29,), 10049: (38,), 10050: (43,),
         10051: (44,)}
MONSTERS = {20001: (35,), 20008: (20,), 20011: (10,), 20013: (), 20014: (), 20026: (40,),
            20049: (49,), 20050: (49,), 20051: (), 20057: (50,), 20058: (50,), 20059: (50,)}

LISTED_DEATH, LISTED_DOOR = {"ADD_TO_DIE_LIST": "true"}, {"ADD_TO_OPENED_LIST": "true"}
#: Objects that code names: floor, kind, names, and the fields they must have.
OBJECTS = [
    (2, "monster", ["Floor2_1", "Floor2_2"], LISTED_DEATH),
    (9, "door", ["Door_6"], LISTED_DOOR),
    (12, "door", ["Door_6", "Door_6 (2)"], LISTED_DOOR),
    (16, "door", ["Door_6", "Door_Floor16_2"], LISTED_DOOR),
    (18, "door", ["Door_6"], LISTED_DOOR),
    (25, "monster", ["Floor25_BOSS"], LISTED_DEATH),
    (33, "trigger", ["Floor33_GridTrigger"], {}),
    (36, "door", ["Door_6", *(f"Door_6 ({n})" for n in (4, 9, 10, 14, 15, 19))], LISTED_DOOR),
    (36, "monster", [f"Floor36_{n}" for n in range(1, 10)], {}),
    (38, "hiddenwall", ["Floor38_HW_1"], {"active": "false"}),
    (40, "monster", [f"Floor40_{n}" for n in range(1, 13)], {}),
    (43, "trigger", ["Floor43_GridTrigger"], {}),
    (49, "monster", [f"Floor49_{n}" for n in range(5, 13)], {"monsterId": "20050"}),
    (49, "monster", ["Floor49_BOSS_2"], LISTED_DEATH),
]

ALTARS = (4, 12, 32, 46)
PEDLARS = [f"NPC_Floor{floor}_30002" for floor in (6, 7, 15, 31, 38, 39, 45, 47)]
PEDLARS += ["NPC_Floor12_30002_1"]
VARIABLES = [
    *"""DIFFICULT GameVersion Gifts ItemsGeted OPENED_DOORS DIE_MONSTERS HIDDEN_WALLS NoHurtMonster
    SHOP_COUNT ShopBuyHP ShopBuyATK ShopBuyDEF NPC_Floor12_30002_Times""".split(), FOG_COUNTER,
    *(f"Shop{joint}{altar}" for altar in ALTARS for joint in ("", "_")),
    *(f"{pedlar}_TALKED" for pedlar in PEDLARS),
]
#: What only the story can do.
DUTIES = [
    "block.Start(", "InitAttr()", "InitPlayerAttr()", "SubItem(10046, 1)", "SubItem(10051, 1)",
    "item = 10018", "AddItem(10020, 1)", "AddItem(10025, 1)", "AddATKDEFByRate(",
    "var.NPC_Floor12_30002_Times =", "GameEndChoice()", "block.AncientBOSS(",
    'Remove("GridTrigger/Floor33_GridTrigger")', 'Remove("GridTrigger/Floor43_GridTrigger")',
    'TriggerHiddenWall("Floor38_HW_1")',
    *(f"GameWin({ending})" for ending in (1, 2, 3)),
    *(f"var.Shop{altar} = true OpenShop({altar})" for altar in ALTARS),
    *(f'pedlar("{pedlar}"' for pedlar in PEDLARS),
    *(f'TriggerDialogEnd("{dialog}")' for dialog in (
        "NPC_Floor26_PRINCESS", "Floor36_GridTrigger", "Floor40_GridTrigger_Win",
        "Floor48_2_AFTER_DIE")),
]
NOTE = re.compile(r"\bAddNotepad\((\d+)\)|\bnote = (\d+)")


def as_played(tower, variants):
    """The floors that a mode plays, under their plain names."""
    return {name: next((tower[name + v] for v in variants if name + v in tower), floor)
            for name, floor in tower.items() if not floor.variant}


def taken_landings(tower):
    landings = [(tower[f"Floor_{number}"], number, cell) for number, *cell in STARTS]
    landings += [(stairs, stairs.fields["toFloorNum"],
                  floors.parse_cell(stairs.fields["toGrid"], stairs.where))
                 for _, stairs in objects_of(tower, "stairs")]
    for thing, number, cell in landings:
        floor = tower[f"Floor_{number}"]
        if not floor.is_open(*cell) or floor.at(*cell):
            yield thing, f"the hero lands on a taken cell of {floor.name}"


def missing_objects(tower):
    yield from missing_ids(tower, ITEMS, MONSTERS)
    for number, kind, names, wanted in OBJECTS:
        floor = tower[f"Floor_{number}"]
        things = {thing.name: thing for thing in floor.objects if thing.kind == kind}
        for name in names:
            if not (thing := things.get(name)):
                yield floor, f'the {kind} "{name}" is missing'
            elif wanted.items() - {**thing.fields, "active": str(thing.active).lower()}.items():
                yield thing, f"{name} needs {wanted}"
    fog = tower[f"Floor_{FOG_FLOOR}"]
    if sum(thing.fields.get("countTo") == FOG_COUNTER for thing in fog.objects) < FOG_WALLS:
        yield fog, f"{FOG_WALLS} hidden walls must count to {FOG_COUNTER}"


def is_listed(thing):
    return thing.kind == "hiddenwall" or thing.fields.get("ADD_TO_DIE_LIST") == "true"


def door_faults(tower):
    listed = Counter(thing.name for _, thing in objects_of(tower) if is_listed(thing))
    yield from ((None, f'the saved lists would mix up each "{name}"')
                for name, count in listed.items() if count > 1)
    for _, door in objects_of(tower, "door"):
        event, params = door.fields.get("eventName"), door.fields.get("eventParams", "")
        if event == "NEED_ITEM" and (not params.isdigit() or door.fields.get("DoorId") != params):
            yield door, "a door's eventParams and DoorId are the id of its key"
        for name in params.split("|") if event == "DIE_MONSTERS" else ():
            if name not in listed and name != "NOT_DESTROY":
                yield door, f'the door waits for "{name}", which lacks ADD_TO_DIE_LIST'


def monster_faults(tower):
    first = {}
    for number, monster in objects_of(tower, "monster"):
        values = [monster.fields[name] for name in ("HP", "ATK", "DEF", "DROP_GOLD")]
        if first.setdefault((number, monster.key, monster.active), values) != values:
            yield monster, "the handbook shows one set of values for each kind on a floor"
        if int(monster.fields["HP"]) < 1:
            yield monster, "a monster needs life"


def stranded_objects(tower):
    def soft_walls(number):
        return ("terrian_4", "terrian_1") if number in BRICKED_UP else ("terrian_4",)

    for _, thing in unreachable(tower, [*STARTS, JUMP, BEHIND_THE_LORD], soft_walls):
        if thing.kind != "hiddenwall" or "countTo" in thing.fields:
            yield thing, f"{thing.name} cannot be reached"


def missing_blocks(tower, blocks):
    for _, thing in objects_of(tower):
        base = thing.fields.get("TRIGGER_EVENT_NAME", thing.name)
        if thing.fields.get("TRIGGER_EVENT") == "true":
            wanted = [base + ending for ending in ("_AFTER_DIE", "_DIE", "_BEFORE", "_OPEN")]
        else:
            wanted = [thing.name] if thing.kind in ("npc", "trigger") else []
        if wanted and blocks.isdisjoint(wanted):
            yield thing, f'the story has no block "{wanted[0]}"'


def faults(tower, blocks):
    found = {}
    for played in (as_played(tower, variants) for variants in MODES):
        own = list(missing_floors(played, NUMBERS, FLIGHT_NUMBERS)) or (
            *taken_landings(played), *missing_objects(played), *door_faults(played),
            *monster_faults(played), *stranded_objects(played), *missing_blocks(played, blocks))
        found.update({(id(thing), message): (thing, message) for thing, message in own})
    return found.values()


def check_notes(build):
    notes = build.source(f"{STORY}/notes.csv")
    written = {line.partition(",")[0] for line in notes.text().splitlines()} if notes else ()
    for source in build.sources("*.lua", under=STORY):
        code = code_of(source)
        for match in NOTE.finditer(code):
            if (name := f"text{match[match.lastindex]}") not in written:
                build.error(source.at_offset(code, match.start()), f'there is no note "{name}"')


def check(build):
    check_tower(build, FLOORS, STORY, faults, VARIABLES, DUTIES)
    check_notes(build)
