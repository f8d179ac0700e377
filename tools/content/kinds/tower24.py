"""Checks that the 24-floor tower holds all that the game's code and its achievements count on."""

import re

import floors
from framework.source import Place
from kinds.stories import code_of, defined_names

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

PUBLIC = re.compile(r"\bpublic\s*\{[^}]*\}")
CONSTANTS = re.compile(r"^local ([A-Z_, ]+) = ([\d, ]+)$", re.MULTILINE)
OBJECT_PATH = re.compile(
    r'"((?:Doors|Stairs|Monsters|Items|NPC|GridTrigger)/\w+)"(?!\s*\.\.)|OpenDoor\("(\w+)"\)')


def place_of(thing):
    file, _, line = thing.where.rpartition(":")
    return Place(file, int(line))


def objects_of(tower, kind=None):
    return [(floor.number, thing) for floor in tower.values() for thing in floor.objects
            if kind in (None, thing.kind)]


def floor_faults(tower):
    for number in NUMBERS:
        floor = tower.get(f"Floor_{number}")
        if not floor:
            yield None, f"floor {number} is missing"
        elif number <= LAST_FLIGHT_FLOOR:
            names = {thing.name for thing in floor.objects if thing.kind == "stairs"}
            for name in sorted({"StairsUp", "StairsDown"} - names):
                yield floor, f'flight needs stairs named "{name}"'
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
    for kind, field, wanted in (("item", "ITEMID", ITEMS), ("monster", "monsterId", MONSTERS)):
        for key, numbers in wanted.items():
            found = {number for number, thing in objects_of(tower, kind)
                     if thing.fields.get(field) == str(key)}
            if not found or not found.issuperset(numbers):
                yield None, f"{kind} {key} is missing from floors {numbers or NUMBERS}"
    people = {(npc.name, number) for number, npc in objects_of(tower, "npc")}
    for name, number in sorted(PEOPLE.items() - people):
        yield None, f"{name} is missing from floor {number}"


def stranded_objects(tower):
    """What the hero could not walk up to, even if all but the NPCs and stairs gave way."""
    met, cells = set(), [START]
    while cells:
        number, col, row = spot = cells.pop()
        floor = tower[f"Floor_{number}"]
        if spot in met or not floor.is_open(col, row):
            continue
        met.add(spot)
        here = floor.at(col, row)
        for stairs in (thing for thing in here if thing.kind == "stairs"):
            landing = floors.parse_cell(stairs.fields["toGrid"], stairs.where)
            cells.append((int(stairs.fields["toFloorNum"]), *landing))
        if not any(thing.kind in ("npc", "stairs") for thing in here):
            cells += [(number, col + dx, row + dy) for dx, dy in floors.NEIGHBOURS]
    for number, thing in objects_of(tower):
        is_walled_up_cellar = (number, thing.name) == (0, "StairsDown")
        if (number, thing.col, thing.row) not in met and not is_walled_up_cellar:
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


def with_constants(code):
    """The code with its named numbers written out."""
    for names, values in CONSTANTS.findall(code):
        for name, value in zip(names.split(", "), values.split(", ")):
            code = re.sub(rf"\b{name}\b", value, code)
    return code


def neglected_duties(chapters):
    whole = "\n".join(map(with_constants, chapters))
    public = defined_names("variable", " ".join(PUBLIC.findall(whole)))
    yield from (f'"{name}" must be a public variable' for name in VARIABLES if name not in public)
    yield from (f"the story lacks {duty}" for duty in DUTIES if duty not in whole)


def check_story(build, tower, chapters):
    paths = {f"{floors.KINDS[thing.kind].group}/{thing.name}" for _, thing in objects_of(tower)}
    for source, code in chapters.items():
        for match in OBJECT_PATH.finditer(code):
            path = match[1] or f"Doors/{match[2]}"
            if path not in paths:
                build.error(source.at_offset(code, match.start()), f'no floor has "{path}"')
    for message in neglected_duties(chapters.values()):
        build.error(build.source(f"{STORY}/main.lua").at(), message)


def check(build):
    legend = build.source(f"{FLOORS}/common.legend")
    if not legend:
        return
    try:
        tower = floors.load_tower(legend.path.parent)
    except floors.FloorError:
        return  # The floors' compiler reports it, stairs that land on a taken cell included.
    chapters = {source: code_of(source) for source in build.sources("*.lua", under=STORY)}
    blocks = defined_names("block", "\n".join(chapters.values()))
    for thing, message in (*floor_faults(tower), *missing_objects(tower),
                           *stranded_objects(tower), *missing_blocks(tower, blocks)):
        build.error(place_of(thing) if thing else legend.at(), message)
    check_story(build, tower, chapters)
