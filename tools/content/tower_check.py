"""What the checks of the two towers share. A fault is an object, or None, and a message."""

import re

import floors
from framework.source import Place
from kinds.stories import code_of, defined_names

PUBLIC = re.compile(r"\bpublic\s*\{[^}]*\}")
CONSTANTS = re.compile(r"^local ([A-Z_, ]+) = ([\d, ]+)$", re.MULTILINE)
OBJECT_PATHS = re.compile(
    r'(?<=["|])((?:Doors|Stairs|Monsters|Items|NPC|GridTrigger)/\w+)(?=\||"(?!\s*\.\.))')
#: Commands that name an object without its group.
NAMED_OBJECT = re.compile(r'\b(OpenDoor|CloseDoor|TriggerHiddenWall|BeBattle)\("(\w+)"[,)]')
GROUP_OF_COMMAND = {"TriggerHiddenWall": "HiddenWall", "BeBattle": "Monsters"}


def place_of(thing):
    file, _, line = thing.where.rpartition(":")
    return Place(file, int(line))


def objects_of(tower, kind=None):
    return [(floor.number, thing) for floor in tower.values() for thing in floor.objects
            if kind in (None, thing.kind)]


def missing_floors(tower, numbers, flight_numbers):
    for number in numbers:
        floor = tower.get(f"Floor_{number}")
        if not floor:
            yield None, f"floor {number} is missing"
        elif number in flight_numbers:
            names = {thing.name for thing in floor.objects if thing.kind == "stairs"}
            for name in sorted({"StairsUp", "StairsDown"} - names):
                yield floor, f'flight needs stairs named "{name}"'


def missing_ids(tower, items, monsters):
    """Each id comes with the floors it must be on; () is anywhere."""
    for kind, field, wanted in (("item", "ITEMID", items), ("monster", "monsterId", monsters)):
        for key, numbers in wanted.items():
            found = {number for number, thing in objects_of(tower, kind)
                     if thing.fields.get(field) == str(key)}
            if not found or not found.issuperset(numbers):
                place = f"floors {numbers}" if numbers else "the tower"
                yield None, f"{kind} {key} is missing from {place}"


def unreachable(tower, starts, soft_walls=lambda number: ()):
    """What the hero could not walk up to, even if all but the NPCs and stairs gave way."""
    met, cells = set(), list(starts)
    while cells:
        number, col, row = spot = cells.pop()
        floor = tower[f"Floor_{number}"]
        if spot in met or not floor.is_open(col, row, soft_walls(number)):
            continue
        met.add(spot)
        here = floor.at(col, row)
        for stairs in (thing for thing in here if thing.kind == "stairs"):
            landing = floors.parse_cell(stairs.fields["toGrid"], stairs.where)
            cells.append((int(stairs.fields["toFloorNum"]), *landing))
        if not any(thing.kind in ("npc", "stairs", "hiddenwall") for thing in here):
            cells += [(number, col + dx, row + dy) for dx, dy in floors.NEIGHBOURS]
    return [(number, thing) for number, thing in objects_of(tower)
            if (number, thing.col, thing.row) not in met]


def with_constants(code):
    """The code with its named numbers written out."""
    for names, values in CONSTANTS.findall(code):
        for name, value in zip(names.split(", "), values.split(", ")):
            code = re.sub(rf"\b{name}\b", value, code)
    return code


def neglected_duties(chapters, variables, duties):
    whole = "\n".join(map(with_constants, chapters))
    public = defined_names("variable", " ".join(PUBLIC.findall(whole)))
    yield from (f'"{name}" must be a public variable' for name in variables if name not in public)
    yield from (f"the story lacks {duty}" for duty in duties if duty not in whole)


def paths_named_in(code):
    for match in OBJECT_PATHS.finditer(code):
        yield match.start(), match[1]
    for match in NAMED_OBJECT.finditer(code):
        yield match.start(), f"{GROUP_OF_COMMAND.get(match[1], 'Doors')}/{match[2]}"


def check_tower(build, folder, story, faults, variables, duties):
    """`faults(tower, blocks)` gives the floors' faults. The story must declare `variables` as
    public, and hold each text of `duties`."""
    legend = build.source(f"{folder}/common.legend")
    if not legend:
        return
    try:
        tower = floors.load_tower(legend.path.parent)
    except floors.FloorError:
        return  # The floors' compiler reports it, stairs that land on a taken cell included.
    chapters = {source: code_of(source) for source in build.sources("*.lua", under=story)}
    for thing, message in faults(tower, defined_names("block", "\n".join(chapters.values()))):
        build.error(place_of(thing) if thing else legend.at(), message)
    paths = {f"{floors.KINDS[thing.kind].group}/{thing.name}" for _, thing in objects_of(tower)}
    for source, code in chapters.items():
        for offset, path in paths_named_in(code):
            if path not in paths:
                build.error(source.at_offset(code, offset), f'no floor has "{path}"')
    for message in neglected_duties(chapters.values(), variables, duties):
        build.error(build.source(f"{story}/main.lua").at(), message)
