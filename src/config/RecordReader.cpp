/*
 * Decodes one record through two views of the caller's bytes, the descriptors and the data blocks,
 * which the constructor separates. NextField takes a descriptor and sets the tag and the inline
 * value; the read methods then use the inline value or take a block from the front of the data.
 * Blocks carry no tag of their own, so a field that is neither read nor skipped leaves its block
 * to be taken for the next field's.
 */
#include "config/RecordReader.h"

#include <cstdint>
#include <stdexcept>

namespace ConfigRecords {
namespace {

constexpr std::size_t DESCRIPTOR_SIZE = 2;
constexpr std::size_t LENGTH_SIZE = 4;
constexpr std::size_t INT32_SIZE = 4;
constexpr std::size_t INT64_SIZE = 8;
// Descriptor 0 gives 0 / 2 - 1 = -1, a result that no other even descriptor has, so it can mark a
// value kept in the data.
constexpr int IN_DATA_BLOCK = -1;

[[noreturn]] void Fail(const std::string& message) {
    throw std::runtime_error(message);
}

// Shortens the caller's own view, which is how the cursor moves on. The size check comes first
// because remove_prefix must not go past the end.
std::string_view Take(std::string_view& bytes, std::size_t count) {
    if (bytes.size() < count) {
        Fail("invalid pos.");
    }
    const std::string_view taken = bytes.substr(0, count);
    bytes.remove_prefix(count);
    return taken;
}

/// Takes a little-endian number of `width` bytes and keeps its low 32 bits.
std::uint32_t TakeNumber(std::string_view& bytes, std::size_t width) {
    const std::string_view digits = Take(bytes, width);
    std::uint32_t number = 0;
    // Starts at the last byte, the most significant one: 2C 01 gives 0x01 << 8 | 0x2C = 300. Of
    // eight bytes, the upper four are shifted out.
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
        number = number << 8 | static_cast<unsigned char>(*digit);
    }
    return number;
}

bool IsIntegerWidth(std::size_t width) {
    return width == INT32_SIZE || width == INT64_SIZE;
}

} // namespace

RecordReader::RecordReader(std::string_view bytes) : data_(bytes) {
    if (data_.size() < DESCRIPTOR_SIZE) {
        Fail("invalid decode header.");
    }
    // The header counts descriptors, not bytes, so a count of 3 calls for 6 bytes.
    const std::size_t descriptorBytes = TakeNumber(data_, DESCRIPTOR_SIZE) * DESCRIPTOR_SIZE;
    if (data_.size() < descriptorBytes) {
        Fail("invalid decode header.");
    }
    descriptors_ = Take(data_, descriptorBytes);
}

bool RecordReader::NextField() {
    while (!descriptors_.empty()) {
        const int descriptor = static_cast<int>(TakeNumber(descriptors_, DESCRIPTOR_SIZE));
        // Every descriptor uses up one tag, also one that skips. From the initial -1, descriptor 3
        // moves to tag 0 and then adds 3 / 2 = 1, so the next field has tag 2.
        ++tag_;
        if (descriptor % 2 == 0) {
            // Descriptor 12, for example, carries the value 5.
            inlineValue_ = descriptor / 2 - 1;
            return true;
        }
        tag_ += descriptor / 2;
    }
    return false;
}

int RecordReader::ReadInteger() {
    if (inlineValue_ != IN_DATA_BLOCK) {
        return inlineValue_;
    }
    const std::size_t width = TakeNumber(data_, LENGTH_SIZE);
    if (!IsIntegerWidth(width)) {
        Fail("read invalid integer size (" + std::to_string(width) + ")");
    }
    return static_cast<int>(TakeNumber(data_, width));
}

std::string RecordReader::ReadString() {
    return std::string(ReadBlock());
}

std::vector<int> RecordReader::ReadIntegerList() {
    std::string_view block = ReadListBlock();
    if (block.empty()) {
        return {};
    }
    // The first byte of the block gives the width of every number. A block of 9 bytes with width 4
    // leaves 8 bytes, hence two numbers.
    const std::size_t width = TakeNumber(block, 1);
    if (!IsIntegerWidth(width)) {
        Fail("error intlen(" + std::to_string(width) + ")");
    }
    if (block.size() % width != 0) {
        Fail("error array size(" + std::to_string(block.size()) +
             (width == INT32_SIZE ? ")@sizeof(Uint32)" : ")@sizeof(Uint64)"));
    }
    std::vector<int> values(block.size() / width);
    for (int& value : values) {
        value = static_cast<int>(TakeNumber(block, width));
    }
    return values;
}

// The elements are views into the record's bytes, not copies, so they must not outlive those
// bytes.
std::vector<std::string_view> RecordReader::ReadRecordList() {
    std::string_view block = ReadListBlock();
    std::vector<std::string_view> elements;
    while (!block.empty()) {
        if (block.size() < LENGTH_SIZE) {
            Fail("error array size.");
        }
        const std::size_t length = TakeNumber(block, LENGTH_SIZE);
        if (length > block.size()) {
            Fail("error array object.");
        }
        elements.push_back(Take(block, length));
    }
    return elements;
}

void RecordReader::SkipField() {
    // An inline value takes up no data, so taking a block for it would consume the one of a later
    // field.
    if (inlineValue_ == IN_DATA_BLOCK) {
        ReadBlock();
    }
}

std::string_view RecordReader::ReadBlock() {
    const std::size_t length = TakeNumber(data_, LENGTH_SIZE);
    return Take(data_, length);
}

std::string_view RecordReader::ReadListBlock() {
    // Lists have no inline form; even a short one lies in a block.
    if (inlineValue_ != IN_DATA_BLOCK) {
        Fail("invalid array value.");
    }
    return ReadBlock();
}

} // namespace ConfigRecords
