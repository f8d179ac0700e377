"""The main game's tables: checked, packed into main/DB/, and their names drawn as labels."""

from tables import rules
from tables.assets import named_assets
from tables.database import FOLDER, Database
from tables.labels import draw_labels
from tables.packing import pack_table
from tables.schema import SCHEMA_FILE


def compile(build):
    if not build.source(FOLDER + SCHEMA_FILE):
        return
    db = Database(build.source)
    rules.check(db)
    for fault in db.faults:
        with build.reporting():
            raise fault
    if db.faults:
        return
    for name, table in db.tables.items():
        rows = [[row.cells.get(column.name) for column in table.schema.columns] for row in table]
        build.write(f"main/DB/{name}DB.bytes", pack_table(rows), table.place)
    draw_labels(build, db)
    build.shared["tables"] = db


def check(build):
    db = build.shared.get("tables")
    if not db:
        return
    for row, column, address, extension in named_assets(db):
        if not build.references.exists(address, extension):
            complaint = build.references.complaint(address, extension)
            build.error(row.place, f"column {column}: {complaint}")
