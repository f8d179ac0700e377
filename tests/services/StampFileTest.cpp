/*
 * Checks the text form of remembered stamps: a header, then one line each with the likeness in
 * hexadecimal, the second, the clock and the monotonic time in milliseconds. Text writes a whole
 * file and Line a single entry to append, and Read takes both back. An unknown header makes Read
 * give nothing, while a bad line costs only itself and is counted.
 */
#include "services/StampFile.h"

#include <gtest/gtest.h>

namespace {

using Sent = SentStamps::Sent;

const Sent FIRST{.likeness = 0x8c2f0a93d1e4b577,
                 .second = 1'800'000'000,
                 .givenAt = 1'799'999'998,
                 .at = 5012.3456};
// The extremes: all 64 bits of the likeness set, zero seconds and a negative monotonic time.
const Sent SECOND{.likeness = 0xffffffffffffffff, .second = 0, .givenAt = 0, .at = -3.5};

TEST(StampFile, ReadsWhatItWroteWithTheMonotonicClockRoundedUp) {
    const std::string text = StampFile::Text(std::vector{FIRST, SECOND});
    EXPECT_EQ(text, "deepward sent stamps 1\n"
                    "8c2f0a93d1e4b577 1800000000 1799999998 5012346\n"
                    "ffffffffffffffff 0 0 -3500\n");
    // The appended line repeats the first stamp, and Read returns both in file order without
    // merging them.
    const StampFile::Contents contents = StampFile::Read(text + StampFile::Line(FIRST));
    EXPECT_TRUE(contents.isKnown);
    EXPECT_EQ(contents.damagedLines, 0);
    Sent rounded = FIRST;
    // 5012.3456 seconds are 5012345.6 milliseconds, written as 5012346. Rounding up means a
    // restored stamp is held slightly longer rather than forgotten early.
    rounded.at = 5012.346;
    EXPECT_EQ(contents.sent, (std::vector{rounded, SECOND, rounded}));
}

TEST(StampFile, PassesOverWhatIsDamaged) {
    const std::string sound = "8c2f0a93d1e4b577 1800000000 1799999998 5012346\n";
    struct Case {
        const char* name;
        std::string text;
        bool isKnown;
        std::size_t sound;
        std::size_t damaged;
    };
    const std::string header(StampFile::HEADER);
    // Without a known header no line is judged, so both counts stay 0. A last line lacking just
    // its line end counts as damaged, since its final number may have been cut. The text with a
    // zero byte needs its explicit length of 12, or it would end at that byte.
    const Case cases[] = {
        {"empty", "", false, 0, 0},
        {"another version", "deepward sent stamps 2\n" + sound, false, 0, 0},
        {"a header cut short", "deepward sent stamps", false, 0, 0},
        {"no stamps", header, true, 0, 0},
        {"a last line cut short", header + sound + sound.substr(0, 30), true, 1, 1},
        {"a last line cut short at its end", header + sound + sound.substr(0, sound.size() - 1),
         true, 1, 1},
        {"an empty line", header + "\n" + sound, true, 1, 1},
        {"three numbers", header + "8c2f 1800000000 1799999998\n" + sound, true, 1, 1},
        {"five numbers", header + "8c2f 1 2 3 4\n" + sound, true, 1, 1},
        {"two spaces", header + "8c2f  1 2 3\n", true, 0, 1},
        {"a space at the end", header + "8c2f 1 2 3 \n", true, 0, 1},
        {"a likeness too long", header + "18c2f0a93d1e4b577 1 2 3\n", true, 0, 1},
        {"a likeness with a sign", header + "-8c2f 1 2 3\n", true, 0, 1},
        {"a likeness spelt 0x", header + "0x8c2f 1 2 3\n", true, 0, 1},
        {"a second before 1970", header + "8c2f -1 2 3\n", true, 0, 1},
        {"a second too far", header + "8c2f 99999999999999 2 3\n", true, 0, 1},
        {"a clock too far", header + "8c2f 1 99999999999999 3\n", true, 0, 1},
        {"a monotonic clock too far", header + "8c2f 1 2 -9999999999999999\n", true, 0, 1},
        {"a number past 64 bits", header + "8c2f 1 2 99999999999999999999\n", true, 0, 1},
        {"a fraction", header + "8c2f 1 2 3.5\n", true, 0, 1},
        {"a plus sign", header + "8c2f +1 2 3\n", true, 0, 1},
        {"letters", header + "8c2f 1 2 three\n", true, 0, 1},
        {"a zero byte", header + std::string("8c2f 1 2 3\0\n", 12) + sound, true, 1, 1},
        {"a carriage return", header + "8c2f 1 2 3\r\n" + sound, true, 1, 1},
    };
    for (const Case& each : cases) {
        // Where a good line follows a bad one, both counts are 1: reading goes on after the
        // damage.
        const StampFile::Contents contents = StampFile::Read(each.text);
        EXPECT_EQ(contents.isKnown, each.isKnown) << each.name;
        EXPECT_EQ(contents.sent.size(), each.sound) << each.name;
        EXPECT_EQ(contents.damagedLines, each.damaged) << each.name;
    }
}

} // namespace
