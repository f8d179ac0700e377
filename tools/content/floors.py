"""Reads a tower's floor files and catalogues; docs/towers.md describes the format."""

import csv
import json
import re
import shlex
import sys
from collections import Counter
from dataclasses import asdict, dataclass, field
from pathlib import Path

SIZE = 11
NEIGHBOURS = ((0, 1), (1, 0), (0, -1), (-1, 0))
SETTINGS = ("BGM", "ground", "prefix", "tiles", "district")
SOLID_KINDS = ("door", "monster", "npc", "hiddenwall")


class FloorError(Exception):
    """A fault in a floor, its text starting with file and line."""


@dataclass(frozen=True)
class Kind:
    group: str
    tag: str
    component: str
    catalogue: str = ""


KINDS = {
    "door": Kind("Doors", "Door", "Door", "doors.csv"),
    "stairs": Kind("Stairs", "", "Stairs"),
    "monster": Kind("Monsters", "Monster", "Monster", "monsters.csv"),
    "item": Kind("Items", "Item", "Item", "items.csv"),
    "npc": Kind("NPC", "NPC", "NPC", "npcs.csv"),
    "trigger": Kind("GridTrigger", "Trigger", "GridTrigger"),
    "steptrigger": Kind("GridTrigger", "Trigger", "GridTrigger2"),
    "hiddenwall": Kind("HiddenWall", "HiddenWall", "HiddenWall", "hiddenwalls.csv"),
}


@dataclass
class Entry:
    """One line of a legend."""

    where: str
    kind: str
    key: str
    fields: dict


@dataclass
class MapObject:
    where: str
    kind: str
    key: str
    name: str
    col: int
    row: int
    active: bool
    fields: dict


@dataclass
class Floor:
    """`walls[row][col]` is a wall's picture or "", with row 0 at the bottom."""

    name: str
    where: str
    settings: dict
    walls: list
    objects: list = field(default_factory=list)

    @property
    def number(self):
        return int(self.name.split("_")[1])

    @property
    def variant(self):
        """"_ancient" for "Floor_3_ancient"."""
        return self.name.removeprefix(f"Floor_{self.number}")

    def at(self, col, row):
        return [o for o in self.objects if (o.col, o.row) == (col, row) and o.active]

    def is_open(self, col, row, soft_walls=()):
        return 0 <= col < SIZE and 0 <= row < SIZE and self.walls[row][col] in ("", *soft_walls)


@dataclass
class Source:
    """A floor or legend file, split into its sections."""

    settings: dict = field(default_factory=dict)
    picture: list = field(default_factory=list)
    legend: dict = field(default_factory=dict)
    extras: list = field(default_factory=list)


def parse_cell(text, where):
    match = re.fullmatch(r"(\d+),(\d+)", text)
    if not match or max(int(match[1]), int(match[2])) >= SIZE:
        raise FloorError(f"{where}: '{text}' is not a cell")
    return int(match[1]), int(match[2])


def parse_entry(text, where):
    try:
        kind, *words = shlex.split(text)
    except ValueError as error:
        raise FloorError(f"{where}: bad legend line ({error})") from error
    if kind not in KINDS and kind not in ("wall", "floor"):
        raise FloorError(f"{where}: unknown kind '{kind}'")
    key = words.pop(0) if words and "=" not in words[0] else ""
    if any("=" not in word for word in words):
        raise FloorError(f"{where}: expected field=value")
    if kind in ("wall", "stairs") and not key:
        raise FloorError(f"{where}: '{kind}' needs a picture")
    return Entry(where, kind, key, dict(word.split("=", 1) for word in words))


def read_source(path):
    source = Source()
    for number, raw in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        where = f"{path}:{number}"
        line = re.sub(r"(^|\s)//.*", "", raw).strip()
        words = line.split()
        if not words:
            continue
        if all(len(word) == 1 for word in words):
            if len(words) != SIZE:
                raise FloorError(f"{where}: a row has {SIZE} cells, not {len(words)}")
            source.picture.append((where, words))
        elif setting := re.fullmatch(r"(\w\w+)\s*=\s*(.*)", line):
            if setting[1] not in SETTINGS:
                raise FloorError(f"{where}: unknown setting '{setting[1]}'")
            source.settings[setting[1]] = setting[2]
        elif line.startswith("@"):
            cell = parse_cell(words[0][1:], where)
            source.extras.append((cell, parse_entry(line[len(words[0]):], where)))
        elif len(words[0]) == 1 and words[0] not in source.legend:
            source.legend[words[0]] = parse_entry(line[1:], where)
        else:
            raise FloorError(f"{where}: not a setting, a row or a new legend character")
    return source


def read_catalogue(path):
    """Rows by their first column, without empty cells."""
    if not path.exists():
        return {}
    rows = {}
    with path.open(encoding="utf-8", newline="") as file:
        reader = csv.DictReader(file)
        for row in reader:
            key = row[reader.fieldnames[0]]
            if key in rows or None in row:
                raise FloorError(f"{path}:{reader.line_num}: repeated key or too many cells")
            rows[key] = {name: value for name, value in row.items() if value and name != "key"}
    return rows


def place_entries(source, legend):
    """Every (cell, entry) of a floor, in reading order."""
    placed = []
    for index, (where, characters) in enumerate(source.picture):
        for col, character in enumerate(characters):
            if character not in legend:
                raise FloorError(f"{where}: '{character}' is not in the legend")
            placed.append(((col, SIZE - 1 - index), legend[character]))
    return placed + source.extras


def fields_of(entry, catalogues):
    catalogue = KINDS[entry.kind].catalogue
    if catalogue and entry.key not in catalogues[entry.kind]:
        raise FloorError(f"{entry.where}: {catalogue} has no row '{entry.key}'")
    fields = {**(catalogues[entry.kind][entry.key] if catalogue else {}), **entry.fields}
    fields.pop("note", None)
    return fields


def with_district(common, legend, floor):
    if not legend.exists():
        raise FloorError(f"{floor}:1: there is no {legend.name}")
    own = read_source(legend)
    return Source({**common.settings, **own.settings}, legend={**common.legend, **own.legend})


def read_floor(path, common, catalogues):
    source = read_source(path)
    if not re.fullmatch(r"Floor_-?\d+(_[a-z]+)?", path.stem) or len(source.picture) != SIZE:
        raise FloorError(f"{path}:1: a floor is named Floor_N and has {SIZE} rows")
    if district := source.settings.get("district"):
        common = with_district(common, path.with_name(f"{district}.legend"), path)
    walls = [[""] * SIZE for _ in range(SIZE)]
    floor = Floor(path.stem, f"{path}:1", {**common.settings, **source.settings}, walls)
    placed = place_entries(source, {**common.legend, **source.legend})
    uses = Counter(entry.where for _, entry in placed)
    seen = Counter()
    for (col, row), entry in placed:
        if entry.kind == "wall":
            walls[row][col] = entry.key
        if entry.kind not in KINDS:
            continue
        fields = fields_of(entry, catalogues)
        seen[entry.where] += 1
        name = fields.pop("name", "")
        if name and uses[entry.where] > 1:
            name += f"_{seen[entry.where]}"
        name = name or f"Floor{floor.number}_{entry.kind}_{col}_{row}"
        if any(other.name == name for other in floor.objects):
            raise FloorError(f"{entry.where}: the name '{name}' is used twice")
        active = fields.pop("active", "true") == "true"
        floor.objects.append(
            MapObject(entry.where, entry.kind, entry.key, name, col, row, active, fields))
    return floor


def landing_beside_way_back(floor, stairs, target):
    ways_back = [o for o in target.objects
                 if o.kind == "stairs" and o.fields.get("toFloorNum") == str(floor.number)]
    for back in ways_back:
        for dx, dy in NEIGHBOURS:
            col, row = back.col + dx, back.row + dy
            if target.is_open(col, row) and not target.at(col, row):
                return f"{col},{row}"
    raise FloorError(f"{stairs.where}: no empty cell beside the way back; give toGrid")


def connect_stairs(floor, stairs, floors):
    name = f"Floor_{stairs.fields.get('toFloorNum')}"
    target = floors.get(name + floor.variant) or floors.get(name)
    if not target:
        raise FloorError(f"{stairs.where}: toFloorNum names no floor")
    if "toGrid" not in stairs.fields:
        stairs.fields["toGrid"] = landing_beside_way_back(floor, stairs, target)
    cell = parse_cell(stairs.fields["toGrid"], stairs.where)
    if not target.is_open(*cell) or any(o.kind in SOLID_KINDS for o in target.at(*cell)):
        raise FloorError(f"{stairs.where}: the stairs land on a taken cell of {target.name}")


def load_tower(folder):
    """Every floor of a folder by name, checked and with its defaults filled in."""
    folder = Path(folder)
    common = read_source(folder / "common.legend")
    catalogues = {name: read_catalogue(folder / kind.catalogue)
                  for name, kind in KINDS.items() if kind.catalogue}
    floors = {path.stem: read_floor(path, common, catalogues)
              for path in sorted(folder.glob("*.floor"))}
    for floor in floors.values():
        for stairs in (o for o in floor.objects if o.kind == "stairs"):
            connect_stairs(floor, stairs, floors)
    return floors


if __name__ == "__main__":
    try:
        tower = load_tower(sys.argv[1])
    except FloorError as fault:
        sys.exit(str(fault))
    json.dump({name: asdict(floor) for name, floor in tower.items()}, sys.stdout, ensure_ascii=False)
