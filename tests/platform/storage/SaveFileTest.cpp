/*
 * Drives saves end to end: values go into a SaveData, reach disk through SaveFile, SaveWriter or
 * Preferences, and are read back as the type asked for. Each test points the device at a data
 * folder of its own, which holds the saves and also the device key. Failures come in two kinds:
 * SaveDecipherError for a damaged file, and its base SaveError for the rest, such as a wrong type
 * or a failed write.
 */
#include "platform/base/Device.h"
#include "platform/base/Files.h"
#include "platform/base/Strings.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/SaveJson.h"
#include "support/FullDisk.h"
#include "support/TempDir.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::Pair;

namespace {

class SaveFileTest : public testing::Test {
protected:
    // The folder is a member, so it exists before this body runs.
    SaveFileTest() { Device::SetDataDir(dir.Path()); }

    TempDir dir;
};

TEST_F(SaveFileTest, ValuesKeepTheirTypeAndMapsTheirOrder) {
    using Bag = OrderedMap<int, int>;
    SaveData data;
    // The keys are out of order on purpose: a container that sorted them would give 2, 7, 9.
    data.Set("bag", Bag{{9, 1}, {2, 5}, {7, 0}});
    data.Set("cell", Cell{3, -4});
    data.Set("time", 0.1F);
    // No text and an empty text must stay apart: one is read as nullopt, the other as "".
    data.Set("absent", std::optional<std::string>());
    data.Set("empty", std::optional<std::string>(""));
    SaveFile("save/slot").Write(data);

    const SaveData read = SaveFile("save/slot").Read();
    EXPECT_THAT(read.Get<Bag>("bag"), ElementsAre(Pair(9, 1), Pair(2, 5), Pair(7, 0)));
    EXPECT_EQ(read.Get<Cell>("cell"), (Cell{3, -4}));
    EXPECT_EQ(read.Get<float>("time"), 0.1F);
    EXPECT_EQ(read.Get<std::optional<std::string>>("absent"), std::nullopt);
    EXPECT_EQ(read.Get<std::optional<std::string>>("empty"), "");
    EXPECT_EQ(read.Get("missing", 7), 7);
}

TEST_F(SaveFileTest, WriterKeepsTheKeysItDidNotSet) {
    SaveWriter first{SaveFile()};
    first.Set("FLOOR_1", 1);
    first.Set("name", "旧的名字");
    first.Commit();
    // Starts from what the first writer committed, so FLOOR_1 survives although only the name is
    // set here.
    SaveWriter second{SaveFile()};
    second.Set("name", "新的名字");
    second.Commit();

    EXPECT_EQ(SaveFile().Read().Get<int>("FLOOR_1"), 1);
    EXPECT_EQ(SaveFile().Read().Get("name", ""), "新的名字");
    EXPECT_GE(Strings::Length(SaveFile().ReadRaw()), SaveData::MIN_TEXT_LENGTH);
}

TEST_F(SaveFileTest, DamagedFileIsToldApartAndLeftAlone) {
    // Empty, cut short, sound JSON that is no object, nested deep enough to exhaust a recursive
    // parser, and a number beyond any integer type.
    for (const std::string& text :
         {std::string(), std::string(R"({"save": {"a")"), std::string("[1]"),
          std::string(100'000, '['), std::string(R"({"HP": 1e30})")}) {
        SaveFile().WriteRaw(text);
        EXPECT_THROW(SaveFile().Read(), SaveDecipherError);
        // A commit would replace the damaged text, so it has to throw before it writes.
        EXPECT_THROW(SaveWriter(SaveFile()).Commit(), SaveDecipherError);
        EXPECT_EQ(SaveFile().ReadRaw(), text);
    }
    try {
        SaveData::Parse(R"({"save": "text"})").Get<int>("save");
        FAIL() << "a text was read as a number";
    } catch (const SaveError& error) {
        // The JSON is sound and only the type asked for is wrong, so the error must not pass for a
        // damaged file.
        EXPECT_EQ(dynamic_cast<const SaveDecipherError*>(&error), nullptr);
    }
}

TEST_F(SaveFileTest, FailedWriteAndEscapingNameAreErrors) {
    // A plain file takes the folder's name, so the folder cannot be made.
    Files::Write(dir / "save", "a file where the folder should be");
    EXPECT_THROW(SaveFile("save/slot").Write({}), SaveError);
    // The constructor throws, before anything is read or written.
    EXPECT_THROW(SaveFile("../outside"), SaveError);
}

TEST_F(SaveFileTest, ProtectedValueOpensOnlyOnItsDevice) {
    SaveData data;
    data.SetProtected("sid", "top-secret");
    data.SetProtected("none", "");
    data.Set("old", "stored plain");
    EXPECT_THAT(data.ToText(), Not(HasSubstr("top-secret")));
    EXPECT_EQ(data.GetProtected("sid"), "top-secret");
    EXPECT_EQ(data.GetProtected("none"), "");
    EXPECT_EQ(data.GetProtected("old"), "stored plain");

    const TempDir otherDevice;
    // Another data folder stands for another device: the value sealed under the first one's key
    // reads as empty, without an exception.
    Device::SetDataDir(otherDevice.Path());
    EXPECT_EQ(data.GetProtected("sid"), "");
}

TEST_F(SaveFileTest, AValueOfAnotherTypeCanBeReadAsMissing) {
    SaveData data;
    data.Set("uid", "seven");
    data.Set("sid", Json::array({1, 2}));
    data.Set("token", Json{{"sealed", 5}});
    // The fallback of Get covers a missing key only; GetOr also covers a value of another type.
    EXPECT_THROW(data.Get<int>("uid", 0), SaveError);
    EXPECT_EQ(data.GetOr("uid", 3), 3);
    EXPECT_EQ(data.GetOr<std::string>("uid", ""), "seven");
    EXPECT_EQ(data.GetProtected("sid"), "");
    EXPECT_EQ(data.GetProtected("token"), "");
}

TEST_F(SaveFileTest, AFullDiskCostsNoReadingButEveryWriteFails) {
    SaveData data;
    data.SetProtected("sid", "top-secret");
    // With its key gone, the sealed value cannot be opened, nor can a new key be stored once the
    // disk is full.
    Files::Remove(dir / "device-key");
    Files::Write(dir / "LoginInfo", "garbage");
    const FullDisk full;

    EXPECT_EQ(data.GetProtected("sid"), "");
    EXPECT_FALSE(SaveFile("LoginInfo").ReadOrSetAside().Has("uid"));
    EXPECT_THROW(data.SetProtected("sid", "top-secret"), SaveError);
    EXPECT_THROW(SaveFile("LoginInfo").Write(data), SaveError);
    EXPECT_EQ(Files::Read(dir / "LoginInfo"), "garbage");
}

TEST_F(SaveFileTest, PreferencesStartAfreshAfterDamage) {
    Files::Write(dir / "Preferences", "garbage");
    EXPECT_EQ(Preferences::GetInt("flag", 3), 3);
    Preferences::SetInt("flag", 1);
    Preferences::SetString("version", "abc");
    EXPECT_EQ(Preferences::GetInt("flag"), 1);
    // A number asked for as text gives the default.
    EXPECT_EQ(Preferences::GetString("flag", "default"), "default");
    EXPECT_EQ(Files::Read(dir / "Preferences.damaged"), "garbage");
}

} // namespace
