#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ConfigRecords {

/// A cursor over the fields of one encoded record. Malformed bytes throw `std::runtime_error`.
///
/// A record is a 16-bit count, that many 16-bit descriptors, and a length-prefixed data block for
/// each descriptor that is 0. An even descriptor carries a small integer; an odd one skips tags.
class RecordReader {
public:
    /// The bytes must outlive the reader.
    explicit RecordReader(std::string_view bytes);

    /// Moves to the next field, which must then be read or skipped; false at the end.
    bool NextField();
    int Tag() const { return tag_; }

    int ReadInteger();
    std::string ReadString();
    std::vector<int> ReadIntegerList();
    /// The bytes of each element.
    std::vector<std::string_view> ReadRecordList();
    void SkipField();

private:
    std::string_view ReadBlock();
    std::string_view ReadListBlock();

    std::string_view descriptors_;
    std::string_view data_;
    int tag_ = -1;
    int inlineValue_ = -1;
};

} // namespace ConfigRecords
