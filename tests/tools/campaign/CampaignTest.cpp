/*
 * Checks the campaign tool against the real game. A bot plays maps in a headless session, and its
 * saves must load in the application and survive being decoded and encoded again. The last test
 * feeds made-up figures to the report and looks for the fault that each should raise.
 */
#include "app/save/MainSaveCodec.h"
#include "campaign/Bot.h"
#include "campaign/Game.h"
#include "city/StoreManager.h"
#include "config/DBManager.h"
#include "config/MapDBManager.h"
#include "core/save/SaveManager.h"
#include "platform/base/Clock.h"
#include "platform/base/Log.h"
#include "services/GlobalData.h"
#include "support/game/GameTest.h"
#include "world/MapManager.h"

#include <gmock/gmock.h>

namespace Deepward::Campaign {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Starts the application only once the bot has played.
class CampaignTest : public GameTest {
protected:
    void SetUp() override {}
};

TEST_F(CampaignTest, TheGameGoesOnFromTheBotsSave) {
    constexpr int MAP_ID = 4;
    ItemDic items;
    {
        // The session ends with this block, before the application starts on the same folder. The
        // items are copied out while the store still holds the bot's game.
        Session session(dataDir.Path(), 1, Driver::DEFAULT_EPOCH);
        SealCheck sealCheck(session);
        Bot(session, sealCheck).Play(MAP_ID);
        items = StoreManager::Instance().Items();
    }
    // The save was made on the driver's clock, and a session on the present time must refuse it.
    EXPECT_THROW(Session(dataDir.Path(), 1, Clock::Now()), std::runtime_error);

    Start();
    Play(R"(
        until 服务协议和隐私协议
        press ConfirmButton
        until 守灯人
        press DeepwardButton
        until 献祭
    )");
    EXPECT_EQ(MapManager::Instance().LastNormalMapId(), MAP_ID);
    EXPECT_EQ(StoreManager::Instance().Items().size(), items.size());
    EXPECT_EQ(GlobalData::Instance().roleName, "守灯人");
}

TEST_F(CampaignTest, TheSaveOfEachMapAndOfTheWholeGameLoadsAsItWasWritten) {
    Log::Recorder errors;
    Session session(dataDir.Path(), 1, Driver::DEFAULT_EPOCH);
    SealCheck sealCheck(session);
    Bot bot(session, sealCheck);
    const SaveCodec codec = MainSaveCodec();
    // Goes one past the last map: an id that is no map's stands for the whole game, which the bot
    // plays without a target before the loop ends.
    for (int mapId = 1;; ++mapId) {
        const bool wholeGame = !DB().MapDB->IsMapId(mapId);
        bot.Play(wholeGame ? std::nullopt : std::optional(mapId));
        const std::string written =
            SaveManager::Instance().LoadRawString(SaveManager::AUTO_SAVE_NAME);
        // Comparing with the raw text shows any field that decoding drops or encoding writes
        // differently.
        EXPECT_EQ(codec.encode(codec.decode(written)).ToText(), written) << mapId;
        // The managers take it up, and the bot plays on from it.
        session.StayAway(0);
        if (wholeGame) {
            break;
        }
    }
    EXPECT_EQ(NewestMap(), 13);
    EXPECT_THAT(errors.Take(), IsEmpty());
}

TEST(ReportTest, NamesEachBrokenPromise) {
    const auto faultsOf = [](std::vector<Report::Stage> stages, double firstDeparture = 300) {
        // An empty stage closes the list, so the stages under test are never the last one.
        stages.emplace_back();
        return Report{.stages = stages, .firstDepartureSeconds = firstDeparture}.Faults();
    };
    const Report::Stage first{.activeSeconds = 1000};
    // The waiting must count here: 500 active seconds alone would be 0.50 times the first stage's
    // 1000, and below even 0.90 is a fault.
    EXPECT_THAT(faultsOf({first, {.activeSeconds = 500, .waitedSeconds = 2000}}), IsEmpty());
    // ElementsAre with one matcher also demands that no second fault is raised.
    EXPECT_THAT(faultsOf({first}, 601), ElementsAre(HasSubstr("first expedition")));
    EXPECT_THAT(faultsOf({{.waitedSeconds = 3601}}), ElementsAre(HasSubstr("first seal")));
    // 900 against 1000 seconds is 0.90 times and too short; 3100 further down is 3.10 times and
    // too long.
    EXPECT_THAT(faultsOf({first, {.activeSeconds = 900}}), ElementsAre(HasSubstr("0.90 times")));
    EXPECT_THAT(faultsOf({first, {.activeSeconds = 3100}}), ElementsAre(HasSubstr("3.10 times")));
    EXPECT_THAT(faultsOf({first, {.activeSeconds = 2000, .staleWinPercent = 35}}),
                ElementsAre(HasSubstr("two maps before")));
}

} // namespace
} // namespace Deepward::Campaign
