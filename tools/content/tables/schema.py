"""Reads tables.schema, the one description of every table's columns."""

from dataclasses import dataclass, field
from pathlib import Path

SCHEMA_FILE = "tables.schema"
INT, TEXT, LIST = "int", "text", "list"
_WIRE_TYPES = {"": INT, "text": TEXT, "icon": TEXT, "ints": LIST, "range": LIST}


@dataclass(frozen=True)
class Column:
    name: str
    kind: str

    @classmethod
    def parse(cls, word):
        name, _, kind = word.partition(":")
        return cls(name, kind)

    @property
    def wire_type(self):
        return _WIRE_TYPES.get(self.kind, LIST if self.kind.startswith("[") else INT)

    @property
    def target(self):
        """The table whose keys this column holds, or None."""
        return None if self.kind in _WIRE_TYPES else self.kind.strip("[]")


@dataclass
class TableSchema:
    name: str
    key: list
    columns: list = field(default_factory=list)


def read_schema(path):
    """Returns the tables by name, in the order of the file."""
    tables = {}
    for line in Path(path).read_text(encoding="utf-8").splitlines():
        words = line.partition("#")[0].split()
        if words and words[0].startswith("["):
            table = TableSchema(words[0].strip("[]"), words[1:])
            tables[table.name] = table
        elif words:
            table.columns += map(Column.parse, words)
    for table in tables.values():
        for column in table.columns:
            if column.target and column.target not in tables:
                raise ValueError(f"{path}: {table.name}.{column.name}: no type '{column.kind}'")
    return tables
