/*
 * Encodes and decodes the outer layer of a table file: one field that holds every row as an
 * encoded record of its own. Decoding also marks the field as present, which lets a caller tell an
 * empty list from a file that has no list.
 */
#pragma once

#include <utility>
#include <vector>

#include "config/RecordBase.h"

namespace ConfigRecords {

/// The outermost record of a table file: the list of its rows.
template <typename Row>
class RootRecord final : public RecordBase {
public:
    static constexpr int max_field_count = 1;

    RootRecord() = default;
    explicit RootRecord(std::string_view bytes) {
        RecordReader reader(bytes);
        decode(reader);
    }

    const std::vector<Row>& data() const& { return data_; }
    // Moves the rows out, so it is offered only on a record that is being given up, as in
    // std::move(root).data().
    std::vector<Row> data() && { return std::move(data_); }
    bool HasData() const { return IsPresent(DATA_TAG); }
    void SetData(std::vector<Row> rows) {
        data_ = std::move(rows);
        MarkPresent(DATA_TAG);
    }

    int encode(std::string& stream) const override {
        std::vector<std::string> encodedRows;
        for (const Row& row : data_) {
            row.encode(encodedRows.emplace_back());
        }
        RecordWriter writer;
        writer.WriteRecordList(DATA_TAG, encodedRows);
        return writer.Finish(stream);
    }

    void decode(RecordReader& reader) override {
        while (reader.NextField()) {
            if (reader.Tag() == DATA_TAG) {
                const std::vector<std::string_view> elements = reader.ReadRecordList();
                // Each row is constructed from its own piece of the bytes. A second list in the
                // same file would replace the first.
                SetData(std::vector<Row>(elements.begin(), elements.end()));
            } else {
                // Passing over other tags lets a file with extra fields still load.
                reader.SkipField();
            }
        }
    }

private:
    static constexpr int DATA_TAG = 0;

    std::vector<Row> data_;
};

} // namespace ConfigRecords
