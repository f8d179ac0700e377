/*
 * Drives the start menu's real-name step through its on-screen forms and compares the order of its
 * callbacks with a recorded string. A test first sets the flags in Data(), then calls BeginStep,
 * then plays key presses and typed text; the callbacks append to steps as the script runs. With
 * idCardVerify alone the game's own form appears, and with the platform set to taptap an age
 * prompt takes its place. Storage failures are staged around the confirming press, where the two
 * ways differ: the own form stays open, the age check passes. A last test checks a code table
 * without the menu.
 */
#include "MenuTest.h"
#include "platform/engine/Stage.h"
#include "services/DataFolder.h"
#include "services/SDKAdapter.h"
#include "services/SelfSDK.h"
#include "support/ClosedFolder.h"
#include "support/FullDisk.h"

using testing::HasSubstr;
using testing::Not;

namespace {

constexpr const char* ADULT_ID = "110101199003070011";

class RealNameTest : public MenuTest {
protected:
    /// Begins the step as the start menu does; false when none is due.
    bool BeginStep() {
        Runekeep::SelfSDK& client = Runekeep::SelfSDK::Instance();
        // The words are string literals, so the captured pointers stay valid until the callbacks
        // run. A full pass reads "open close success".
        const auto note = [this](const char* step) {
            return Action(Unowned, [this, step] { steps += step; });
        };
        const bool due = client.InitAntiAddiction(note("open "), note("close "), note("success"));
        if (due) {
            client.ShowAntiAddiction("player");
        }
        return due;
    }

    std::string steps;
};

TEST_F(RealNameTest, NothingIsAskedByDefault) {
    // Neither form nor success callback: a step that is off leaves steps empty, unlike one already
    // passed, which reports success.
    EXPECT_FALSE(BeginStep());
    EXPECT_EQ(steps, "");
}

TEST_F(RealNameTest, OwnFormOpensOnceAndTheCardIsKeptProtected) {
    Data().idCardVerify = true;
    ASSERT_TRUE(BeginStep());
    Play("press commitButton\nuntil 请填写正确的名字和身份证信息");
    Play(fmt::format("press nameInput\ntype 林岚\npress idCardInput\ntype {}", ADULT_ID));
    Play("press commitButton\nuntil 实名验证成功");
    EXPECT_EQ(steps, "open close success");
    EXPECT_THAT(Files::Read(Device::DataDir() + "/LoginInfo"), Not(HasSubstr(ADULT_ID)));

    RestartToMenu();
    // Set again for the new start; idCardVerified must then come from what was stored, as nothing
    // is typed.
    Data().idCardVerify = true;
    BeginStep();
    Play("wait 0.1");
    EXPECT_TRUE(Data().idCardVerified);
    EXPECT_FALSE(Stage::Find("IdCardVerify"));
}

TEST_F(RealNameTest, ACardThatCannotBeStoredIsNotTakenAsVerified) {
    Data().idCardVerify = true;
    ASSERT_TRUE(BeginStep());
    Play(fmt::format("press nameInput\ntype 林岚\npress idCardInput\ntype {}", ADULT_ID));
    {
        // The disk is full for this block alone, so the retry below can write.
        const FullDisk full;
        EXPECT_THAT(ErrorsOf("press commitButton\nuntil 无法保存数据，请检查磁盘空间"),
                    testing::SizeIs(1));
    }
    EXPECT_FALSE(Data().idCardVerified);
    EXPECT_EQ(Data().idCard, "");
    EXPECT_EQ(steps, "open ");

    // The name and number are not typed again: the form has stayed open with its text.
    Play("wait 2.1\npress commitButton\nuntil 实名验证成功");
    EXPECT_EQ(steps, "open close success");
}

TEST_F(RealNameTest, StoreAgeCheckComesBackUntilItIsPassed) {
    Data().idCardVerify = true;
    Data().idCardVerifyPlatform = "taptap";
    ASSERT_TRUE(BeginStep());
    Play(R"(press KitPrompt/closeBtn
            until 游戏用户须通过防沉迷实名认证
            press okButton
            type 30
            press confirmButton
            wait 0.5)");
    EXPECT_EQ(steps, "open open close success");

    // Cleared so that what follows belongs to the second call alone. It returns false, so nothing
    // is shown, yet success has already been called when it returns.
    steps.clear();
    EXPECT_FALSE(BeginStep());
    EXPECT_EQ(steps, "success");
}

TEST_F(RealNameTest, AnAgeCheckThatCannotBeRememberedStillPasses) {
    Data().idCardVerify = true;
    Data().idCardVerifyPlatform = "taptap";
    ASSERT_TRUE(BeginStep());
    // Writing a file beneath this name makes Preferences a folder, so no file of that name can be
    // written.
    Files::Remove(Device::DataDir() + "/Preferences");
    Files::Write(Device::DataDir() + "/Preferences/in-the-way", "");
    EXPECT_THAT(ErrorsOf("type 30\npress confirmButton\nwait 0.5"), testing::SizeIs(1));
    EXPECT_EQ(steps, "open close success");
}

TEST_F(RealNameTest, AnAgeCheckThatTheDiskCannotRememberNamesItAndStillPasses) {
    Data().idCardVerify = true;
    Data().idCardVerifyPlatform = "taptap";
    ASSERT_TRUE(BeginStep());
    {
        // The service, started before, still writes its own files.
        const ClosedFolder closed(Device::DataDir());
        EXPECT_THAT(ErrorsOf("type 30\npress confirmButton\nwait 0.5"), testing::SizeIs(1));
        EXPECT_EQ(CountOf(DataFolder::UNWRITABLE), 1);
    }
    EXPECT_EQ(steps, "open close success");
}

TEST(AgeCheckCodes, OnlyNoTimeLeftAndAClosedCheckKeepThePlayerOut) {
    // The two results vary independently: 1030 and 1095 both give retCode 1, but only 1030 clears
    // success.
    for (const auto& [code, success, retCode] : {std::tuple{500, true, 0},
                                                 {1030, false, 1},
                                                 {1095, true, 1},
                                                 {9002, false, -1},
                                                 {1234, true, -2}}) {
        const SDKAdapterAntiAddtion result = SDKAdapter::Translate(code, "", 8);
        EXPECT_EQ(std::pair(result.success, result.retCode), std::pair(success, retCode)) << code;
    }
}

} // namespace
