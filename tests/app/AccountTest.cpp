/*
 * Exercises renaming, cloud saves, gift codes and boss fights through the service client, with the
 * main game running. Requests answer through callbacks, so a test sends them, calls AwaitReplies
 * and then checks what the callbacks stored. Keep puts a whole answer into the shared reply field,
 * where the next one overwrites it. Windows are driven by Play scripts that press, type and wait
 * for a text.
 */
#include "core/SelfSDK.h"
#include "core/save/SaveManager.h"
#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "services/GlobalData.h"
#include "support/game/MainGameTest.h"
#include "ui/UIManager.h"
#include "ui/UIRename.h"
#include "ui/UIRename_2.h"

#include <nlohmann/json.hpp>

namespace Deepward {
namespace {

/// The main game's service client against the real service.
class Account : public MainGameTest {
protected:
    void SetUp() override {
        MainGameTest::SetUp();
        EnterMainGame();
    }

    SelfSDK::ReplyCallback Keep() {
        return {Unowned, [this](const Json& whole) { reply = whole; }};
    }

    /// Stores a text in the cloud and gives what downloading it hands over.
    std::optional<std::string> ThroughTheCloud(const std::string& text) {
        const SelfSDK& service = SelfSDK::Instance();
        const std::string file = dataDir.Path() + "/upload";
        Files::Write(file, text);
        service.CloudSaveUpload(file, text, 1, "{}", nullptr);
        service.CloudSaveGet(1, Keep());
        // The list has to arrive before the download can be asked for, since the save's id is
        // taken from its first entry.
        AwaitReplies();
        std::optional<std::string> downloaded;
        service.CloudSaveDownload(reply.at("list").at(0).at("save_id"),
                                  std::to_string(GlobalData::Instance().uid),
                                  {Unowned, [&](const std::string& save) { downloaded = save; }});
        // The callback writes to a local variable by reference, so the answer must be in before
        // the function returns. If the callback isn't called, the result stays empty.
        AwaitReplies();
        return downloaded;
    }

    Json reply;
};

// The two backspaces empty the name field, which makes the first confirmation fail. Return then
// confirms the typed name, and onNamed must have run exactly once.
TEST_F(Account, TheFirstNameIsFreeAndTheNextCostsGems) {
    int named = 0;
    UIManager::Instance().PopupView<UIRename>().onNamed = {Unowned, [&named] { ++named; }};
    Play(R"(press renameCom/nameText
            key End
            key Backspace
            key Backspace
            press renameCom/posBtn
            until 名称不可为空
            press renameCom/nameText
            type 守夜人
            key Return
            until 名称设置成功)");
    EXPECT_EQ(named, 1);
    EXPECT_EQ(GlobalData::Instance().roleName, "守夜人");

    UIManager::Instance().PopupView<UIRename_2>();
    Play(R"(press renameCom/posBtn
            until 名字和之前一样，无需修改
            press renameCom/nameText
            key End
            type 甲
            press renameCom/posBtn
            until 魔晶不足，改名需要消耗200魔晶)");
    RedeemWelcomeGems();
    Play(R"(press renameCom/posBtn
            until 是否花费200魔晶改名
            press confirmCom/posBtn
            until 名称设置成功)");
    EXPECT_EQ(GlobalData::Instance().roleName, "守夜人甲");
    // The rename costs 200 and leaves 100, so the balance was 300 after the welcome gems were
    // redeemed.
    EXPECT_EQ(GlobalData::Instance().GEM, 100);
    EXPECT_EQ(UIManager::Instance().popViewCount, 0);
}

TEST_F(Account, OnlyARealSaveComesBackFromTheCloud) {
    const std::string save = Files::Read(SavePath());
    EXPECT_EQ(ThroughTheCloud(save), save);
    // This text is no save, so the download must hand over nothing, and the error message must
    // appear.
    EXPECT_EQ(ThroughTheCloud(std::string(2000, 'x')), std::nullopt);
    Play("until 异常错误，请联系管理员");
}

TEST_F(Account, AGiftCodePaysOnceAndIsThenRefusedInAnAlert) {
    const SelfSDK::GiftCallback keepRewards(
        Unowned, [this](const std::string&, const Json& rewards) { reply = rewards; });
    // Starts before the first use of the code, so that the lines logged by both requests are
    // checked below.
    Log::Recorder log(Log::Level::Info);
    SelfSDK::Instance().UseCdKey("LAMPLIGHT", keepRewards);
    AwaitReplies();
    EXPECT_TRUE(reply.contains("ITEMS"));
    EXPECT_EQ(GlobalData::Instance().GEM, 50);

    // Clears the rewards of the first use. If the field is still null after the alert, the
    // callback didn't run a second time.
    reply = nullptr;
    SelfSDK::Instance().CheckCdKey("LAMPLIGHT", keepRewards);
    Play("press alertCom/posBtn");
    EXPECT_TRUE(reply.is_null());
    for (const std::string& line : log.Take()) {
        EXPECT_FALSE(Strings::Contains(Strings::Lower(line), "lamplight")) << line;
    }
}

TEST_F(Account, ABossFightIsCountedOnlyForTheCurrentBoss) {
    const SelfSDK& service = SelfSDK::Instance();
    service.SetRoleName("守夜人", 0, nullptr);
    service.WorldBossList(Keep());
    AwaitReplies();
    // A copy, because the rank request below reuses the reply field.
    const Json boss = reply.at("list").at(0);
    std::vector<bool> counted;
    for (const std::string& key : {boss.at("boss_key").get<std::string>(), std::string("old")}) {
        service.WorldBossCombat(boss.at("boss_config_id"), key, 120, false, "",
                                {Unowned, [&counted](bool ok) { counted.push_back(ok); }});
    }
    service.WorldBossRank(boss.at("boss_config_id"), Keep());
    AwaitReplies();
    EXPECT_EQ(counted, std::vector({true, false}));
    // Both fights report 120 damage. A total of 120, not 240, shows that the one with the outdated
    // key added nothing.
    EXPECT_EQ(reply.at("cur_my_combat_hp"), 120);
    EXPECT_EQ(UIManager::Instance().popViewCount, 0);
}

} // namespace
} // namespace Deepward
