#include "platform/base/Files.h"
#include "platform/base/Strings.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

TEST(Files, AFailedWriteIsReportedAndKeepsTheOldFile) {
    const TempDir folder;
    Files::Write(folder / "new/save", "old");
    Files::MakeFolder(folder / "new/save.partial");
    EXPECT_THROW(Files::Write(folder / "new/save", "new"), Files::Error);
    EXPECT_EQ(Files::Read(folder / "new/save"), "old");
}

TEST(Files, NamesFromOutsideStayInTheirFolder) {
    for (const char* name : {"", "/etc/passwd", "..", "a/../../b", "a//b", "a\\b", "a/"}) {
        EXPECT_THROW(Files::Inside("root", name), Files::Error) << name;
    }
    EXPECT_EQ(Files::Inside("root", "a/b..png"), "root/a/b..png");
}

TEST(Strings, CountCharactersAndSurviveBrokenBytes) {
    EXPECT_EQ(Strings::Length("魔晶x∞"), 4);
    EXPECT_EQ(Strings::Left("魔é😀晶", 3), "魔é😀");
    EXPECT_EQ(Strings::Decode("\xE9\xAD"
                              "a\xFF"),
              U"\uFFFDa\uFFFD");
}

TEST(Strings, ReadAndWriteNumbers) {
    EXPECT_EQ(Strings::ParseInt(" -12 "), -12);
    for (const char* text : {"", "1x", "1.5", "2147483648"}) {
        EXPECT_FALSE(Strings::ParseInt(text)) << text;
    }
    EXPECT_EQ(Strings::FromFloat(0.1F + 0.2F), "0.3");
    EXPECT_EQ(Strings::FromFloat(15), "15");
}
