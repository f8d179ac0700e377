"""Turns each floor of a tower into an object template, in the form that the engine reads."""

import posixpath
import xml.etree.ElementTree as ElementTree

import floors
from framework.source import Place

#: Where cell (0, 0) lies inside a floor, and which cell of the wall tilemap it is.
FIRST_CENTRE = (-4.5, -6.5)
FIRST_TILE = (-5, -7)
GROUPS = ("Stairs", "GridTrigger", "HiddenWall", "Doors", "Items", "NPC", "Monsters")
BREATHING_GROUPS = ("NPC", "Monsters")
DOOR_FRAME_SECONDS = "0.06"
TILES = "res/Sprites/Tiles/"
CRUMBLING = "res/Sprites/Doors/crumble"


def add(parent, tag, /, **attributes):
    return ElementTree.SubElement(parent, tag, {name: str(v) for name, v in attributes.items()})


class FloorWriter:
    """Builds one floor's template, and tells the build what it refers to."""

    def __init__(self, build, floor):
        self.build = build
        self.floor = floor
        self.prefix = floor.settings.get("prefix", "")
        self.tiles = posixpath.join(TILES, floor.settings.get("tiles", ""), "")

    def place(self, where):
        path, _, line = where.rpartition(":")
        return Place(posixpath.relpath(path, self.build.repository), int(line))

    def refer(self, address, where, extension=".png"):
        self.build.refer(address, self.place(where), extension)
        return address

    def template(self):
        root = ElementTree.Element("object", name=self.floor.name)
        grid = add(root, "script", type=self.prefix + "TilemapManager")
        if music := self.floor.settings.get("BGM"):
            grid.set("BGM", self.refer(music, self.floor.where, ".ogg"))
        self.add_ground_and_walls(root)
        for name in GROUPS:
            group = add(root, "object", name=name)
            if name in BREATHING_GROUPS:
                add(group, "script", type="Breathing")
            for thing in self.floor.objects:
                if floors.KINDS[thing.kind].group == name:
                    self.add_object(group, thing)
        return ElementTree.tostring(root, encoding="unicode")

    def add_ground_and_walls(self, root):
        ground = "res/Sprites/Grounds/" + self.floor.settings.get("ground", "slate")
        middle = floors.SIZE // 2
        add(root, "sprite", name="Ground", src=self.refer(ground, self.floor.where),
            x=FIRST_CENTRE[0] + middle, y=FIRST_CENTRE[1] + middle, w=floors.SIZE, h=floors.SIZE)
        walls = add(root, "tilemap", name="Wall")
        for row, pictures in enumerate(self.floor.walls):
            for col, picture in enumerate(pictures):
                if picture:
                    add(walls, "tile", x=FIRST_TILE[0] + col, y=FIRST_TILE[1] + row,
                        src=self.refer(self.tiles + picture, self.floor.where))

    def add_object(self, group, thing):
        fields = dict(thing.fields)
        size = fields.pop("size", 1)
        node = add(group, "sprite", name=thing.name, tag=floors.KINDS[thing.kind].tag, w=size,
                   h=size, x=FIRST_CENTRE[0] + thing.col, y=FIRST_CENTRE[1] + thing.row)
        if not thing.active:
            node.set("active", "false")
        stairs = f"res/Sprites/Stairs/{thing.key}" if thing.kind == "stairs" else ""
        if picture := fields.pop("sprite", stairs):
            node.set("src", self.refer(picture, thing.where))
        frames = fields.pop("frames", "")
        self.add_components(node, thing, fields)
        if frames:
            self.add_frames(node, frames, thing.where)

    def add_components(self, node, thing, fields):
        main = floors.KINDS[thing.kind].component
        components = {main: {}}
        for name, value in fields.items():
            component, _, field = name.rpartition(".")
            settings = components.setdefault(component or main, {})
            if field:
                settings[field] = value
        for component, settings in components.items():
            add(node, "script", type=self.prefix + component, **settings)

    def add_frames(self, node, sheet, where):
        if self.build.source(sheet + ".sheet"):
            if "src" not in node.attrib:
                node.set("sheet", sheet)
        else:
            # A secret door looks like the wall it is named after, until it crumbles.
            node.set("src", self.refer(self.tiles + posixpath.basename(sheet), where))
            sheet = CRUMBLING
        add(node, "script", type="SimpleFrameAnimation", sprites=sheet, auto="false",
            frameInterval=DOOR_FRAME_SECONDS)


def compile(build):
    for legend in build.take("common.legend"):
        for pattern in ("*.csv", "*.floor", "*.legend"):
            build.take(pattern, under=legend.folder)
        try:
            tower = floors.load_tower(legend.path.parent)
        except floors.FloorError as fault:
            file, line, message = str(fault).split(":", 2)
            build.error(Place(posixpath.relpath(file, build.repository), int(line)), message.strip())
            continue
        for name, floor in tower.items():
            writer = FloorWriter(build, floor)
            build.write(f"{legend.folder}/{name}.xml", writer.template(), writer.place(floor.where))
