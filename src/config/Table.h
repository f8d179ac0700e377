#pragma once

#include <utility>
#include <vector>

#include "config/RootRecord.h"
#include "config/TableBase.h"

namespace Deepward {

/// The rows of one table in file order, found by key. A load that fails leaves them as they were.
template <typename Row>
class Table : public TableBase {
public:
    Table() : TableBase(Row::TABLE_NAME) {}

    /// Null when there is no such row.
    const Row* GetOneRow(const RowKey& rowId) const {
        const auto index = FindIndex(rowId);
        return index ? &rows_[*index] : nullptr;
    }
    /// Throws when there is no such row.
    const Row& GetRow(const RowKey& rowId) const { return rows_[RequireIndex(rowId)]; }
    const std::vector<Row>& GetAll() const { return rows_; }

    virtual RowKey GetPrimaryKey(const Row& row) const = 0;

    void SetRows(std::vector<Row> rows) {
        std::vector<RowKey> keys;
        keys.reserve(rows.size());
        for (const Row& row : rows) {
            keys.push_back(GetPrimaryKey(row));
        }
        BuildIndex(std::move(keys));
        rows_ = std::move(rows);
    }

    void Decode(std::string_view encoded) override {
        ConfigRecords::RootRecord<Row> root(encoded);
        if (!root.HasData()) {
            Fail("has no rows");
        }
        SetRows(std::move(root).data());
    }

protected:
    /// One column of the rows with the ids 1 to `count`, in that order.
    template <typename Value>
    auto ListColumn(int count, Value (Row::*column)() const) const {
        std::vector<std::decay_t<Value>> values;
        for (int id = 1; id <= count; ++id) {
            values.push_back((GetRow(id).*column)());
        }
        return values;
    }

private:
    std::vector<Row> rows_;
};

} // namespace Deepward
