/*
 * Pins the record format with hand-written hex, from the zero-packing layer up to typed rows and
 * their root lists. Packed input is first unpacked into groups of eight bytes; a record
 * constructor then reads a 16-bit entry count, the entries, and the length-prefixed blocks, all
 * little-endian. Encoding goes the other way but stops at the unpacked form. Malformed input must
 * end in std::runtime_error with an exact text.
 */
#include "config/ZeroUnpacker.h"
#include "config/records/RogueLayerDB.h"
#include "config/records/RogueRoomDB.h"
#include "config/records/ScaleDB.h"

#include <gmock/gmock.h>

#include <climits>
#include <sstream>

using namespace ConfigRecords;
using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;

namespace {

// Extracts into an int because a char would take one character, not a number; the loop ends when
// extraction fails.
std::string Bytes(const std::string& hex) {
    std::istringstream digits(hex);
    std::string bytes;
    for (int byte = 0; digits >> std::hex >> byte;) {
        bytes += static_cast<char>(byte);
    }
    return bytes;
}

auto FailsWith(const char* message) {
    return ThrowsMessage<std::runtime_error>(StrEq(message));
}

TEST(RecordFormat, APackedRowDecodesAndEncodesToTheSameBytes) {
    // Of the two entries after the count, 0C 00 is even and holds the id inline as 12 / 2 - 1 = 5,
    // while 00 00 sends the name to a block of length 2.
    const std::string encoded = Bytes("02 00 0C 00 00 00 02 00 00 00 61 62");
    // The bits of a tag byte, lowest first, mark the non-zero bytes of its group: 45 sets bits 0,
    // 2 and 6 and takes 02, 0C and 02. Tag 0C then puts 61 62 at offsets 2 and 3, leaving four
    // zeros of padding.
    const std::string unpacked = ZeroUnpacker().unpack(Bytes("45 02 0C 02 0C 61 62"));
    ASSERT_EQ(unpacked, encoded + std::string(4, '\0'));

    const ScaleDB row(unpacked);
    EXPECT_EQ(row.id(), 5);
    EXPECT_EQ(row.name(), "ab");
    EXPECT_TRUE(row.HasName());
    EXPECT_FALSE(row.HasScale_point());

    std::string stream = "x";
    EXPECT_EQ(row.encode(stream), 12);
    EXPECT_EQ(stream, "x" + encoded);
}

TEST(RecordFormat, RunsAreCopiedAndAGroupCutShortFails) {
    ZeroUnpacker unpacker;
    // The byte n after FF announces (n + 1) * 8 raw bytes, here 16; a tag of 00 stands for eight
    // zeros.
    EXPECT_EQ(unpacker.unpack(Bytes("FF 01") + "0123456789abcdef" + Bytes("00")),
              "0123456789abcdef" + std::string(8, '\0'));
    EXPECT_EQ(unpacker.unpack(""), "");
    for (const char* cut : {"FF", "FF 00 01 02 03 04 05 06 07", "03 01"}) {
        EXPECT_THAT([&] { unpacker.unpack(Bytes(cut)); }, FailsWith("invalid unpack stream."));
    }
}

TEST(RecordFormat, IntegersAreInlineOrBlocksCutTo32Bits) {
    // FE FF is the largest inline value, 65534 / 2 - 1 = 32766. The last case has 1 in both
    // halves, and only the low one is kept.
    const std::pair<const char*, int> cases[] = {
        {"01 00 02 00", 0},
        {"01 00 FE FF", 32766},
        {"01 00 00 00 04 00 00 00 FF FF FF FF", -1},
        {"01 00 00 00 08 00 00 00 01 00 00 00 01 00 00 00", 1},
    };
    for (const auto& [hex, value] : cases) {
        EXPECT_EQ(ScaleDB(Bytes(hex)).id(), value) << hex;
    }
    // The odd entry 01 00 skips tag 0. The block's first byte, 08, is the element width, so the
    // eight bytes after it form one element, cut to 7.
    const RogueLayerDB wide(Bytes("02 00 01 00 00 00 09 00 00 00 08 07 00 00 00 09 00 00 00"));
    EXPECT_THAT(wide.roomArray(), ElementsAre(7));
    const RogueLayerDB empty(Bytes("02 00 01 00 00 00 00 00 00 00"));
    EXPECT_TRUE(empty.HasRoomArray());
    EXPECT_FALSE(empty.HasIsRoomType());
}

TEST(RecordFormat, GapsBecomeSkipsAndEmptyListsAreLeftOut) {
    RogueRoomDB room;
    // One above the inline limit: (32767 + 1) * 2 no longer fits 16 bits, so the id goes to a
    // block.
    room.SetId(32767);
    room.SetName("");
    room.SetMoster({});
    room.SetDrop_item_num(INT_MIN);
    room.SetChest({-1, 70000});
    std::string bytes;
    room.encode(bytes);
    // An odd entry n skips (n + 1) / 2 tags: 05 passes three and 01 passes one. The empty name
    // still gets an entry, the empty moster list none.
    EXPECT_EQ(bytes.substr(0, 14), Bytes("06 00 00 00 00 00 05 00 00 00 01 00 00 00"));

    const RogueRoomDB copy(bytes);
    EXPECT_EQ(copy.id(), 32767);
    EXPECT_TRUE(copy.HasName());
    EXPECT_FALSE(copy.HasMoster());
    EXPECT_EQ(copy.drop_item_num(), INT_MIN);
    EXPECT_THAT(copy.chest(), ElementsAre(-1, 70000));
    EXPECT_EQ(ScaleDB(bytes).id(), 32767) << "columns that a record lacks are passed over";
    // A skip entry reaches at most 65535, which is 32768 tags; a gap of 32769 would need 65537.
    EXPECT_THAT([] { RecordWriter().Write(32769, 1); }, FailsWith("tag is too big."));
}

TEST(RecordFormat, MalformedBytesFailWithTheirText) {
    // The last row skips to a block whose length is 0xFFFFFFFF, which must fail the bounds check
    // and not wrap past it.
    const std::pair<const char*, const char*> rows[] = {
        {"01", "invalid decode header."},
        {"02 00 02 00", "invalid decode header."},
        {"01 00 00 00 04 00 00 00 01", "invalid pos."},
        {"01 00 00 00 03 00 00 00 01 02 03", "read invalid integer size (3)"},
        {"02 00 01 00 02 00", "invalid array value."},
        {"02 00 01 00 00 00 03 00 00 00 04 01 02", "error array size(2)@sizeof(Uint32)"},
        {"02 00 01 00 00 00 05 00 00 00 08 01 02 03 04", "error array size(4)@sizeof(Uint64)"},
        {"02 00 01 00 00 00 01 00 00 00 02", "error intlen(2)"},
        {"02 00 05 00 00 00 FF FF FF FF", "invalid pos."},
    };
    for (const auto& row : rows) {
        EXPECT_THAT([&] { RogueLayerDB{Bytes(row.first)}; }, FailsWith(row.second)) << row.first;
    }
    // A root list holds elements with their own 4-byte lengths: two bytes cannot hold such a
    // length, and a length of 3 overruns the two bytes left.
    const std::pair<const char*, const char*> roots[] = {
        {"01 00 02 00", "invalid array value."},
        {"01 00 00 00 02 00 00 00 00 00", "error array size."},
        {"01 00 00 00 06 00 00 00 03 00 00 00 00 00 00", "error array object."},
    };
    for (const auto& root : roots) {
        EXPECT_THAT([&] { ScaleDBWrap{Bytes(root.first)}; }, FailsWith(root.second)) << root.first;
    }
}

} // namespace
