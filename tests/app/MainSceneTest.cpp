/*
 * Drives the main scene through real loads, with save files written to disk beforehand, and checks
 * what the player gets and what is left on the disk. A load tries the file at SavePath() first and
 * the copy beside it, ending in ".temp", when that one fails, unless a newer version wrote either
 * file. Most cases therefore write both files, call LoadMainScene(), and then await either the
 * city or a dialog. Errors are taken from the driver after a load, so that the next round counts
 * from zero. Listener counts from a good visit serve as the measure for later ones.
 */
#include "app/GameManager.h"
#include "app/save/MainSaveCodec.h"
#include "config/ItemIds.h"
#include "core/EventManager.h"
#include "core/GameDefine.h"
#include "core/save/SaveManager.h"
#include "loopback/LoopbackServer.h"
#include "platform/audio/Audio.h"
#include "platform/base/Device.h"
#include "platform/base/Files.h"
#include "platform/engine/FrameLoop.h"
#include "platform/package/ResourcePackage.h"
#include "platform/storage/SaveJson.h"
#include "services/BundleManager.h"
#include "services/ServiceSettings.h"
#include "support/game/MainGameTest.h"
#include "tower/save/SaveSettingInfo.h"
#include "world/MapManager.h"

#include <filesystem>
#include <gmock/gmock.h>

namespace Deepward {
namespace {

using testing::ElementsAre;
using testing::Pair;

class MainScene : public MainGameTest {
protected:
    // Saves the record in memory at once, without waiting for the game's own saving. The copy ends
    // up with the same content: a case below spoils the save right after this call and gets its
    // value back from the copy.
    static void WriteSave() { SaveManager::Instance().Save(SaveManager::AUTO_SAVE_NAME); }

    /// Starts on a save that cannot be loaded.
    void StartOnDamagedFiles() {
        // Both files have to be spoiled, since a readable copy would be loaded in place of the
        // save and no dialog would come.
        Files::Write(SavePath(), "damaged");
        Files::Write(SavePath() + ".temp", "damaged too");
        LoadMainScene();
        EXPECT_FALSE(driver.TakeErrors().empty());
        Play("until 存档加载失败\nwait 2");
    }

    /// The record in the text of a save file.
    static Json RecordIn(const std::string& text) { return Json::parse(text).at("save"); }

    // Counts entries by event id, whether or not their owners still live. Events with an empty
    // chain are left out, so that an event once listened to compares equal to one that was never
    // used, and a scene left properly gives an empty map.
    static std::map<std::string, int> ListenerCounts() {
        std::map<std::string, int> counts;
        for (const auto& [id, chain] : EventManager::Instance().EventDic()) {
            if (!chain.empty()) {
                counts[id] = static_cast<int>(chain.size());
            }
        }
        return counts;
    }
};

TEST_F(MainScene, CanBeEnteredAndLeftAgainAndAgain) {
    EnterMainGame();
    EXPECT_TRUE(Audio::IsPlaying("main/Audios/music_main"));
    EXPECT_THAT(GameDefine::RES_CDN_PATH, testing::EndsWith("/gameres/Deepward/"));
    // The counts after the first arrival are the measure. A listener that one visit leaves behind
    // would make its event's count larger on the next.
    const std::map<std::string, int> listeners = ListenerCounts();
    // The 7 marks this record. WriteSave() is not called, so the game itself has to store it while
    // it runs on for the next 1.1 seconds.
    Saved().roleExperience = 7;
    Play("wait 1.1");

    LoadMainScene();
    AwaitArrival();
    EXPECT_EQ(ListenerCounts(), listeners);

    Runekeep::BundleManager::LoadScene("StartScene");
    Play("wait 0.1");
    EXPECT_THAT(ListenerCounts(), testing::IsEmpty());
    // Outside the main scene nothing may write the save any more. The two seconds are longer than
    // the 1.1 that sufficed for a save above, so a save timer that outlived its scene would have
    // had its turn.
    const std::string saved = Files::Read(SavePath());
    Play("wait 2");
    EXPECT_EQ(Files::Read(SavePath()), saved);

    RestartMainGame();
    EXPECT_EQ(ListenerCounts(), listeners);
    EXPECT_EQ(Saved().roleExperience, 7);
}

TEST_F(MainScene, TheLoginSceneLeadsIntoItWithoutInput) {
    WriteSave();
    BundleManager::LoadScene("LoginScene", "Scenes");
    Play("until 正在前往主城");
    AwaitArrival();
}

TEST_F(MainScene, ADamagedSaveIsReplacedByItsCopy) {
    Saved().items[ItemIds::COIN] = 77;
    WriteSave();
    Files::Write(SavePath(), "{\"save\": {\"ite");
    // Emptying the items in memory makes sure that the 77 found after the load was read from the
    // copy and is no leftover.
    Saved().items.clear();
    LoadMainScene();
    AwaitArrival();
    EXPECT_EQ(Saved().items.at(ItemIds::COIN), 77);
    // One error, for the save. The copy loads without adding a second.
    EXPECT_EQ(driver.TakeErrors().size(), 1U);
}

TEST_F(MainScene, ASaveThatLacksWhatItsVersionWritesIsReplacedByItsCopy) {
    EnterMainGame();
    MapManager::Instance().UnlockMap(2);
    MapManager::Instance().UnlockMap(3);
    WriteSave();
    // The renamed record is still valid JSON with as many keys as before, so neither parsing nor
    // counting keys finds the damage; the missing "maps" does. The second text in the loop has a
    // record with nothing but an unknown key.
    Json renamed = Json::parse(Files::Read(SavePath()));
    renamed["save"]["mapz"] = renamed["save"]["maps"];
    renamed["save"].erase("maps");
    for (const std::string& damaged : {renamed.dump(), std::string(R"({"save":{"hello":1}})")}) {
        Files::Write(SavePath(), damaged);
        LoadMainScene();
        AwaitArrival();
        EXPECT_EQ(driver.TakeErrors().size(), 1U);
        // Gives the game time to write both files again. The second round depends on it, as it
        // spoils only the save and takes its copy from what the first round left.
        Play("wait 1.5");
        EXPECT_THAT(MapManager::Instance().UnlockedMapIds(), ElementsAre(1, 2, 3));
        for (const std::string& path : {SavePath(), SavePath() + ".temp"}) {
            EXPECT_EQ(RecordIn(Files::Read(path)).at("maps").size(), 3U) << path;
        }
    }
}

TEST_F(MainScene, ASaveThatCannotBePlayedOnIsReplacedByItsCopy) {
    EnterMainGame();
    MapManager::Instance().UnlockMap(2);
    Saved().roleLevel = 3;
    WriteSave();
    const std::string good = Files::Read(SavePath());
    LoadMainScene();
    AwaitArrival();
    const std::map<std::string, int> listeners = ListenerCounts();
    // Each value is valid JSON that still must not be played on. 2'147'483'648 is one more than a
    // 32-bit int holds, while 999 fits the type and is refused as a level. A list of pairs, not a
    // map, lets "roleLevel" and "lastApplicationVersion" occur twice.
    const std::vector<std::pair<std::string, Json>> faults = {
        {"applicationVersion", nullptr},    {"lastApplicationVersion", nullptr},
        {"roleLevel", 2'147'483'648},       {"roleLevel", 999},
        {"lastApplicationVersion", "soon"}, {"items", {{ItemIds::COIN, true}}}};
    for (const auto& [key, value] : faults) {
        Json damaged = Json::parse(good);
        damaged["save"][key] = value;
        Files::Write(SavePath(), damaged.dump());
        // Written anew in each round, because the game that ran in the round before may have saved
        // over it.
        Files::Write(SavePath() + ".temp", good);
        LoadMainScene();
        // Read before the arrival: the load itself must leave the damaged save as it is, and the
        // replacement comes later.
        EXPECT_EQ(Files::Read(SavePath()), damaged.dump()) << key;
        AwaitArrival();
        EXPECT_EQ(driver.TakeErrors().size(), 1U) << key;
        // The refused save must not leave listeners behind from its attempt, or the copy's load
        // would add a second set.
        EXPECT_EQ(ListenerCounts(), listeners) << key;
        EXPECT_THAT(MapManager::Instance().UnlockedMapIds(), ElementsAre(1, 2)) << key;
        EXPECT_EQ(Saved().roleLevel, 3) << key;
    }
}

TEST_F(MainScene, ASaveWhoseCopyCannotBePlayedOnEitherIsLeftForTheUpload) {
    WriteSave();
    Json unplayable = Json::parse(Files::Read(SavePath()));
    unplayable["save"]["roleLevel"] = 999;
    Json unparsed = unplayable;
    // Made from `unplayable`, so it has both faults: the level of 999 and a version that is no
    // version.
    unparsed["save"]["lastApplicationVersion"] = "soon";
    const std::string damaged = "damaged";
    const std::vector<std::pair<std::string, std::string>> saveAndCopy = {
        {unplayable.dump(), unplayable.dump()},
        {unplayable.dump(), unparsed.dump()},
        {unplayable.dump(), damaged},
        {damaged, unplayable.dump()}};
    for (const auto& [save, copy] : saveAndCopy) {
        Files::Write(SavePath(), save);
        Files::Write(SavePath() + ".temp", copy);
        LoadMainScene();
        EXPECT_FALSE(driver.TakeErrors().empty());
        // The dialog offers the upload of these files, so they have to stay byte for byte the
        // same. The two seconds give a stray save the time to show.
        Play("until 存档加载失败\nwait 2");
        EXPECT_EQ(Files::Read(SavePath()), save);
        EXPECT_EQ(Files::Read(SavePath() + ".temp"), copy);
    }
}

TEST_F(MainScene, AnOlderVersionsSaveWithoutTheKeysOfLaterOnesIsUpgraded) {
    WriteSave();
    Json old = Json::parse(Files::Read(SavePath()));
    // In a save of the current version a missing key counts as damage, as the case with "mapz"
    // shows. Here the older version written below makes the gaps legitimate.
    for (const char* key : {"lastNormalMapId", "armaments", "iSeed", "passDifficult_rogue"}) {
        old["save"].erase(key);
    }
    old["save"]["version"] = old["save"]["lastApplicationVersion"] = "1.9.4";
    Files::Write(SavePath(), old.dump());
    // The copy is just as old, so the upgraded record cannot have come from an intact one.
    Files::Write(SavePath() + ".temp", old.dump());
    LoadMainScene();
    AwaitArrival();
    EXPECT_EQ(Saved().lastApplicationVersion, Device::AppVersion());
    Play("wait 1.5");
    const Json stored = RecordIn(Files::Read(SavePath()));
    // Compares the number of keys with that of a default record, so the four erased keys must be
    // back and no stray one added.
    EXPECT_EQ(stored.size(), RecordIn(MainSaveCodec().encode({}).ToText()).size());
    EXPECT_EQ(stored.at("version"), Device::AppVersion());
    EXPECT_EQ(stored.at("passDifficult_rogue"), 1);
}

TEST_F(MainScene, AnOlderSaveIsUpgradedAndANewerOneRefusedUntouched) {
    Saved().lastApplicationVersion = "1.0";
    EnterMainGame();
    EXPECT_EQ(Saved().lastApplicationVersion, Device::AppVersion());
    WriteSave();
    const std::string good = Files::Read(SavePath());

    // Refused whatever else fails in it, even when the copy would do: the copy is older.
    const std::string newer = Device::AppVersion() + ".0";
    // Parses `good` afresh on each call and replaces just the given keys of the record, so no row
    // inherits the changes of another.
    const auto edited = [&good](const Json& changes) {
        Json record = Json::parse(good);
        record["save"].update(changes);
        return record.dump();
    };
    const std::string refused = edited({{"lastApplicationVersion", newer}});
    Json lacking = Json::parse(refused);
    lacking["save"].erase("maps");
    const std::string unplayable = edited({{"roleLevel", 999}});
    // As a newer version writes it, its header stands first.
    const std::string stamped = edited({{"version", newer}, {"lastApplicationVersion", newer}});
    // Ends as the number 1 inside a hundred arrays, one wrapped around the other.
    Json nested = 1;
    for (int depth = 0; depth < 100; ++depth) {
        nested = Json::array({nested});
    }
    // The newer version stands in the save in most rows and in the copy in the last two. Those two
    // matter as well: a save that fails for another reason must not be overwritten when its copy
    // is from a newer version.
    const std::vector<std::pair<std::string, std::string>> saveAndCopy = {
        {refused, refused},
        {refused, good},
        {edited({{"lastApplicationVersion", "9.9.9"}, {"roleLevel", 999}}), good},
        // What this version cannot even parse: its header is read before the rest.
        {edited({{"lastApplicationVersion", "9.9.9"},
                 {"roleLevel", 999},
                 {"elapsedMs", 3'000'000'000.5}}),
         good},
        {edited({{"version", newer}, {"nested", nested}}), good},
        {stamped.substr(0, stamped.size() / 2), good},
        {stamped.substr(0, stamped.find("\"timestamp\"")), good},
        {edited({{"lastApplicationVersion", newer}, {"items", nullptr}}), good},
        {lacking.dump(), good},
        {edited({{"version", newer}, {"lastApplicationVersion", 1}}), good},
        {"damaged", refused},
        {unplayable, refused}};
    for (std::size_t row = 0; row < saveAndCopy.size(); ++row) {
        SCOPED_TRACE(row);
        const auto& [save, copy] = saveAndCopy[row];
        Files::Write(SavePath(), save);
        Files::Write(SavePath() + ".temp", copy);
        LoadMainScene();
        // Cleared without a count, as the rows fail in different ways and only the dialog and the
        // files matter here.
        driver.TakeErrors();
        Play("until 存档版本大于游戏版本\nwait 3");
        EXPECT_EQ(Files::Read(SavePath()), save);
        EXPECT_EQ(Files::Read(SavePath() + ".temp"), copy);
    }
    Play("press closeBtn");
    EXPECT_TRUE(FrameLoop::IsQuitting());
}

TEST_F(MainScene, ASaveThatCannotBeLoadedIsUploadedAndLeftAlone) {
    StartOnDamagedFiles();
    Play("press 确认\nuntil 存档上传成功\npress 确认");
    EXPECT_TRUE(FrameLoop::IsQuitting());
    const std::string path = SavePath();
    // The files are read after closing, so that a save written on the way out would be noticed
    // too.
    Close();
    EXPECT_EQ(Files::Read(path), "damaged");
    EXPECT_EQ(Files::Read(path + ".temp"), "damaged too");
}

TEST_F(MainScene, ARefusedUploadIsReported) {
    StartOnDamagedFiles();
    LoopbackServer service;
    // Answers a POST to any path. The refusal stands in the body's code, not in the HTTP status,
    // and its message has to reach the player word for word.
    service.Routes().Post(".*", [](const httplib::Request&, httplib::Response& response) {
        response.set_content(R"({"code": 1, "msg": "今天不收存档"})", "application/json");
    });
    ServiceSettings::Instance().url = service.Url();
    Play("press 确认\nuntil 今天不收存档");
}

TEST_F(MainScene, ADamagedTableLeadsToTheFailureDialog) {
    ResourcePackage& package = ResourcePackage::Default();
    const std::string intact = package.BuiltInFolder();
    const std::string damaged = dataDir.Path() + "/damaged-package";
    // Works on a copy in the test's own folder, so that the built-in package stays intact for
    // other tests.
    std::filesystem::copy(intact, damaged, std::filesystem::copy_options::recursive);
    Files::Write(damaged + "/Assets/Deepward/Res/DB/ItemDB.bytes", "x");
    package.UseBuiltIn(damaged);
    // The damaged package is in use for this call alone, which suffices because the tables are
    // read during it.
    LoadMainScene();
    package.UseBuiltIn(intact);

    EXPECT_FALSE(driver.TakeErrors().empty());
    Play("until 存档加载失败\npress 取消");
    EXPECT_TRUE(FrameLoop::IsQuitting());
}

TEST_F(MainScene, WithoutTheServersClockItLeadsBackToTheMenu) {
    WriteSave();
    // The application is closed and started again so that it comes up with the unreachable service
    // address.
    Close();
    options.serviceUrl = "http://127.0.0.1:1";
    Start();
    LoadMainScene();
    // The scene must give the server at least 4.8 seconds before it gives up, so a slow answer is
    // not taken for a missing one.
    driver.Wait(4.8);
    EXPECT_FALSE(Sees("游戏未能成功获取到服务器信息"));
    driver.Wait(0.4);
    driver.TakeErrors();
    Play("until 游戏未能成功获取到服务器信息");
    driver.Press("确认");
    driver.RunFrames(2);
    EXPECT_EQ(Stage::SceneName(), "StartScene");
    // Back on the menu the volume is that of a default SaveSettingInfo, not one left over from the
    // main scene.
    EXPECT_EQ(Audio::SoundVolume(), SaveSettingInfo().soundVolume);
    driver.TakeErrors();
}

TEST_F(MainScene, APauseIsAnnouncedOnlyOnceTheGameIsLoaded) {
    std::vector<std::pair<bool, int>> pauses;
    const Callback<bool, float> listener(Unowned, [&pauses](bool paused, float seconds) {
        // Rounded, since the measured absence need not be a whole number of seconds.
        pauses.emplace_back(paused, RoundToInt(seconds));
    });
    EventManager::Instance().AddEventListener(EventEnum::OnGamePause, listener);
    WriteSave();
    LoadMainScene();
    // This absence falls between the load and the arrival and must not be announced. Only the 60
    // seconds after the arrival appear below, as a start with 0 and an end with 60.
    Play("away 10");
    AwaitArrival();
    Play("away 60");
    EXPECT_THAT(pauses, ElementsAre(Pair(true, 0), Pair(false, 60)));
}

} // namespace
} // namespace Deepward
