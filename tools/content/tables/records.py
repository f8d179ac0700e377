"""Writes the C++ record class of every table: records.py SCHEMA OUTPUT_FOLDER."""

import sys
from pathlib import Path

from schema import INT, LIST, TEXT, read_schema

_STORED = {INT: "int", TEXT: "std::string", LIST: "std::vector<int>"}
_READER = {INT: "ReadInteger", TEXT: "ReadString", LIST: "ReadIntegerList"}
_BANNER = "// Generated from content/tables/tables.schema. Do not edit.\n"

_HEADER = """{banner}#pragma once

#include "config/RecordBase.h"
#include "config/RootRecord.h"
#include "config/Table.h"

namespace ConfigRecords {{

/// One row of the table {table}.
class {record} : public RecordBase {{
public:
    static constexpr const char* TABLE_NAME = "{table}";
    static constexpr int max_field_count = {count};

    {record}() = default;
    explicit {record}(std::string_view bytes);

    int encode(std::string& stream) const override;
    void decode(RecordReader& reader) override;

{accessors}
private:
{members}}};

using {record}Wrap = RootRecord<{record}>;

}}  // namespace ConfigRecords

namespace Deepward {{
using Base{record}Manager = Table<ConfigRecords::{record}>;
}}
"""

_SOURCE = """
{record}::{record}(std::string_view bytes) {{
    RecordReader reader(bytes);
    decode(reader);
}}

int {record}::encode(std::string& stream) const {{
    RecordWriter writer;
{writes}    return writer.Finish(stream);
}}

void {record}::decode(RecordReader& reader) {{
    while (reader.NextField()) {{
        switch (reader.Tag()) {{
{reads}        default: reader.SkipField();
        }}
    }}
}}
"""


def _capitalised(column):
    return column.name[0].upper() + column.name[1:]


def _accessors(tag, column):
    stored, name, title = _STORED[column.wire_type], column.name, _capitalised(column)
    is_int = column.wire_type == INT
    result = stored if is_int else f"const {stored}&"
    value = "value" if is_int else "std::move(value)"
    return (
        f"    {result} {name}() const {{ return {name}_; }}\n"
        f"    bool Has{title}() const {{ return IsPresent({tag}); }}\n"
        f"    void Set{title}({stored} value) {{ {name}_ = {value}; MarkPresent({tag}); }}\n"
    )


def header(table):
    return _HEADER.format(
        banner=_BANNER,
        table=table.name,
        record=table.name + "DB",
        count=len(table.columns),
        accessors="".join(_accessors(tag, column) for tag, column in enumerate(table.columns)),
        members="".join(f"    {_STORED[c.wire_type]} {c.name}_{{}};\n" for c in table.columns),
    )


def definitions(table):
    writes = reads = ""
    for tag, column in enumerate(table.columns):
        read = _READER[column.wire_type]
        writes += f"    if (IsPresent({tag})) writer.Write({tag}, {column.name}_);\n"
        reads += f"        case {tag}: Set{_capitalised(column)}(reader.{read}()); break;\n"
    return _SOURCE.format(record=table.name + "DB", writes=writes, reads=reads)


def source(tables):
    includes = "".join(f'#include "config/records/{table.name}DB.h"\n' for table in tables)
    body = "".join(definitions(table) for table in tables)
    return f"{_BANNER}{includes}\nnamespace ConfigRecords {{\n{body}\n}}\n"


def _write_if_changed(path, text):
    if not path.exists() or path.read_text(encoding="utf-8") != text:
        path.write_text(text, encoding="utf-8")


def main(schema_file, output_folder):
    tables = read_schema(schema_file).values()
    folder = Path(output_folder)
    folder.mkdir(parents=True, exist_ok=True)
    for table in tables:
        _write_if_changed(folder / f"{table.name}DB.h", header(table))
    _write_if_changed(folder / "Records.cpp", source(tables))


if __name__ == "__main__":
    main(*sys.argv[1:])
