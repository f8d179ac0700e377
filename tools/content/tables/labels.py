"""Pictures of the names that the tables hold, so that a name is written only once."""

from art.gallery import Gallery, Picture
from kinds.pictures import render, write_sheet_index

_NAME_SHEETS = {
    "main/Tilemap/Tiles/pointNames": "#ffffff:#e6ecf7",
    "main/Tilemap/Tiles/pointNamesYellow": "gold",
}
_LOADING_TITLE_DISTANCE = 1


def draw_labels(build, db):
    gallery = Gallery(build)

    def add(address, row, text, *settings):
        gallery.add(address, Picture(row.place, "", [[f"text={text}", *settings]]))

    points = {point.name_image: point for point in db.MapPoint if point.name_image}
    for sheet, palette in _NAME_SHEETS.items():
        for frame, point in points.items():
            add(f"{sheet}/{frame}", point, point.name, palette, "size=256x44", "outline=1.5")
        write_sheet_index(build, sheet, points, db.MapPoint.place)
    for row in db.Map:
        if row.map_foot == _LOADING_TITLE_DISTANCE:
            name = db.Map[row.map_id, 0].map_name
            add(f"main/UI/City/{row.map_magic}", row, name, "gold", "size=480x120")
    for boss in db.Monster:
        if boss.boss_title:
            add(f"main/UI/Icon/{boss.boss_title}", boss, boss.name, "orange", "size=400x100")
    render(build, gallery)
