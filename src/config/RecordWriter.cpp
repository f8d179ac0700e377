/*
 * Encodes a record in the layout that RecordReader decodes, gathering descriptors and data blocks
 * in two buffers. Each field that is written adds a descriptor and, unless the value fits into it,
 * a block, so both buffers keep the same field order. Finish puts the descriptor count in front
 * and joins the two without changing them.
 */
#include "config/RecordWriter.h"

#include <cstdint>
#include <stdexcept>

namespace ConfigRecords {
namespace {

// The largest value whose descriptor fits into 16 bits: 2 * (32766 + 1) = 65534.
constexpr int MAX_INLINE_VALUE = 32766;
// The largest gap that one descriptor can express: 2 * 32768 - 1 = 65535.
constexpr int MAX_TAG_GAP = 32768;

/// Appends a number as the little-endian bytes of `Unsigned`.
template <typename Unsigned>
void Append(std::string& bytes, auto number) {
    for (std::size_t i = 0; i < sizeof(Unsigned); ++i) {
        bytes += static_cast<char>(static_cast<Unsigned>(number) >> 8 * i);
    }
}

void AppendWithLength(std::string& bytes, const std::string& block) {
    Append<std::uint32_t>(bytes, block.size());
    bytes += block;
}

} // namespace

void RecordWriter::Write(int tag, int value) {
    if (value >= 0 && value <= MAX_INLINE_VALUE) {
        AddDescriptor(tag, 2 * (value + 1));
        return;
    }
    std::string block;
    // Negative numbers take this way too: -1 is stored as four FF bytes and reads back as -1.
    Append<std::uint32_t>(block, value);
    AddBlock(tag, block);
}

void RecordWriter::Write(int tag, const std::string& text) {
    AddBlock(tag, text);
}

void RecordWriter::Write(int tag, const std::vector<int>& values) {
    if (values.empty()) {
        return;
    }
    // One leading byte tells the reader that each number takes 4 bytes.
    std::string block(1, sizeof(std::uint32_t));
    for (const int value : values) {
        Append<std::uint32_t>(block, value);
    }
    AddBlock(tag, block);
}

void RecordWriter::WriteRecordList(int tag, const std::vector<std::string>& encodedRecords) {
    if (encodedRecords.empty()) {
        return;
    }
    std::string block;
    for (const std::string& record : encodedRecords) {
        AppendWithLength(block, record);
    }
    AddBlock(tag, block);
}

int RecordWriter::Finish(std::string& stream) const {
    const std::size_t start = stream.size();
    Append<std::uint16_t>(stream, descriptors_.size() / sizeof(std::uint16_t));
    stream += descriptors_;
    stream += data_;
    return static_cast<int>(stream.size() - start);
}

void RecordWriter::AddDescriptor(int tag, int descriptor) {
    // Counts the tags left out since the last field. Tag 3 after tag 0 gives 3 - 1 = 2 and the
    // descriptor 3, on which the reader passes over tags 1 and 2.
    const int gap = tag - nextTag_;
    if (gap > MAX_TAG_GAP) {
        throw std::runtime_error("tag is too big.");
    }
    if (gap > 0) {
        Append<std::uint16_t>(descriptors_, 2 * gap - 1);
    }
    Append<std::uint16_t>(descriptors_, descriptor);
    nextTag_ = tag + 1;
}

void RecordWriter::AddBlock(int tag, const std::string& block) {
    AddDescriptor(tag, 0);
    AppendWithLength(data_, block);
}

} // namespace ConfigRecords
