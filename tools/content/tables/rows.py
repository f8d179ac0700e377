"""Reads CSV files into rows that remember where they were written."""

import csv
import io
import re

from framework.source import ContentError
from tables.schema import INT, LIST, TEXT

_INTEGER = re.compile(r"-?[0-9]+")
_INT32 = range(-(2**31), 2**31)
_ABSENT = {INT: 0, TEXT: "", LIST: []}


class Row:
    """One row. Its columns are attributes, and an empty cell reads as 0, "" or []."""

    def __init__(self, schema, place, cells):
        self.schema = schema
        self.place = place
        self.cells = cells
        for column in schema.columns:
            setattr(self, column.name, cells.get(column.name, _ABSENT[column.wire_type]))

    def __getitem__(self, column):
        return getattr(self, column)

    @property
    def key(self):
        parts = tuple(self[column] for column in self.schema.key)
        return parts[0] if len(parts) == 1 else parts

    def amounts(self, *item_columns):
        """(item, count) of each filled item column, whose count is in "<column>_num"."""
        return [(self[column], self[column + "_num"]) for column in item_columns if self[column]]

    def fault(self, column, message):
        return ContentError(self.place, f"column {column}: {message}")


def read_rows(source, schema, report):
    """The rows of a CSV file, whose header names any of the columns in any order.

    `report` is given each ContentError; a faulty cell is then left empty."""
    reader = csv.reader(io.StringIO(source.text(), newline=""))
    header = next(reader, [])
    columns = {column.name: column for column in schema.columns}
    for name in header:
        if name not in columns or header.count(name) > 1:
            problem = "is named twice" if name in columns else f"is no column of {schema.name}"
            raise ContentError(source.at(), f'"{name}" {problem}')
    rows = []
    for texts in reader:
        place = source.at(reader.line_num)
        if len(texts) == len(header):
            filled = [(columns[name], text) for name, text in zip(header, texts) if text]
            rows.append(Row(schema, place, _parse_cells(filled, place, report)))
        elif texts:
            report(ContentError(place, f"{len(texts)} cells under {len(header)} columns"))
    return rows


def _parse_cells(filled, place, report):
    cells = {}
    for column, text in filled:
        try:
            cells[column.name] = _parse(column, text)
        except ValueError as error:
            report(ContentError(place, f"column {column.name}: {error}"))
    return cells


def _parse(column, text):
    if column.wire_type == TEXT:
        return text
    if column.wire_type == INT:
        return _integer(text)
    values = [_integer(word) for word in text.split("|")]
    if column.kind == "range" and (len(values) != 2 or values[0] > values[1]):
        raise ValueError(f'"{text}" is not a minimum and a maximum, such as 2|5')
    return values


def _integer(text):
    if not _INTEGER.fullmatch(text) or int(text) not in _INT32:
        raise ValueError(f'"{text}" is not a 32-bit integer')
    return int(text)
