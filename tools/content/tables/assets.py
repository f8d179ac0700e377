"""The pictures and sounds that rows name."""

ICONS = "ui://Icon/"
PORTRAITS = "service/gameres/Deepward/Enemies/"
MARKERS = "main/Tilemap/Tiles/points#"
STORY_PICTURE = "story_"
_MAP_RESOURCES = {0: (ICONS, ".png"), 1: ("ui://City/", ".png"), 2: ("main/Audios/", ".ogg")}


def named_assets(db):
    """Yields (row, column, address, extension)."""

    def names(table, column, folder, suffix="", extension=".png"):
        for row in table:
            if row[column]:
                yield row, column, f"{folder}{row[column]}{suffix}", extension

    for table in db.tables.values():
        for column in table.schema.columns:
            if column.kind == "icon":
                yield from names(table, column.name, ICONS)
    yield from names(db.Item, "url", ICONS, "_02")
    yield from names(db.Control, "address", ICONS, "_02")
    yield from names(db.Forge, "box", ICONS, "_01")
    yield from names(db.Hero, "hero_id", ICONS + "hero_")
    yield from names(db.Monster, "moster_head", PORTRAITS)
    yield from names(db.RogueMonster, "moster_head", PORTRAITS)
    yield from names(db.ExtraSkill, "audio_adress", "main/Audios/BuffAudios/", extension=".ogg")
    for column in ("point_image", "after_image", "claw_image"):
        yield from names(db.MapPoint, column, MARKERS)
    for slot in range(1, 10):
        yield from names(db.Terrain, f"terrain{slot}_type", "main/Tilemap/TilesAssets/")
    pictures = [line for line in db.Storytext if line.content.startswith(STORY_PICTURE)]
    yield from names(pictures, "content", "ui://City/")
    for row in db.Map:
        if row.map_foot in _MAP_RESOURCES:
            folder, extension = _MAP_RESOURCES[row.map_foot]
            yield row, "map_magic", folder + row.map_magic, extension
