"""All the tables of one build, read from their CSV files or made by their formulas."""

from framework.source import ContentError
from tables import formulas
from tables.rows import read_rows
from tables.schema import SCHEMA_FILE, read_schema

FOLDER = "tables/"


class Table:
    """Rows in file order, found by key: a number, or a tuple where several columns make it."""

    def __init__(self, schema):
        self.schema = schema
        self.place = None
        self._rows = {}

    def __iter__(self):
        return iter(self._rows.values())

    def __len__(self):
        return len(self._rows)

    def __contains__(self, key):
        return key in self._rows

    def __getitem__(self, key):
        return self._rows[key]

    def add(self, row, report):
        first = self._rows.setdefault(row.key, row)
        if first is not row:
            report(row.fault(self.schema.key[0], f"the key {row.key} is taken by {first.place}"))


class Database:
    """Every table as an attribute (`db.Item`), and the faults found in them so far."""

    def __init__(self, find_source):
        """`find_source` gives the Source with a content path, or None."""
        self.faults = []
        self._find_source = find_source
        self._schema_source = find_source(FOLDER + SCHEMA_FILE)
        schemas = read_schema(self._schema_source.path)
        self.tables = {name: Table(schema) for name, schema in schemas.items()}
        vars(self).update(self.tables)
        for name in sorted(self.tables, key=lambda name: name in formulas.BY_TABLE):
            self._fill(self.tables[name])

    def read(self, name, schema):
        source = self._find_source(f"{FOLDER}{name}.csv")
        if not source:
            raise ContentError(self._schema_source.at(), f"there is no {name}.csv")
        rows = read_rows(source, schema, self.faults.append)
        if not rows:
            raise ContentError(source.at(), "a table needs at least one row")
        return rows

    def _fill(self, table):
        name = table.schema.name
        try:
            formula = formulas.BY_TABLE.get(name)
            rows = list(formula(self)) if formula else self.read(name, table.schema)
        except ContentError as fault:
            self.faults.append(fault)
            return
        for row in rows:
            table.place = table.place or row.place._replace(line=1)
            table.add(row, self.faults.append)

    def expect(self, holds, row, column, message):
        """Records a fault of that cell unless `holds`, which it returns."""
        if not holds:
            self.faults.append(row.fault(column, message))
        return holds

    def expect_of_table(self, holds, table, message):
        if not holds:
            self.faults.append(ContentError(table.place, message))

    def expect_keys(self, table, keys):
        for key in keys:
            self.expect_of_table(key in table, table, f"the game needs a row with the key {key}")
