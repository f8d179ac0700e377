/*
 * Tests that the game's record survives being written, damaged, upgraded, restored and
 * interrupted. Each save leaves a main file and a copy with the same bytes; a load reads the main
 * file and turns to the copy if that one is damaged, but a record from a newer version is refused
 * outright. Most cases take the text of a good save, change one thing in it, put it in place of
 * the files and look at the coin count, which tells which file was read. The upgrade tests work on
 * the loaded record and its maps instead.
 */
#include "app/save/MainSaveCodec.h"
#include "app/save/UpdateManager.h"
#include "battle/Armament.h"
#include "config/BuildingIds.h"
#include "config/ItemIds.h"
#include "core/GuideManager.h"
#include "core/Version.h"
#include "core/save/SaveManager.h"
#include "platform/base/Device.h"
#include "platform/base/Files.h"
#include "platform/base/Strings.h"
#include "platform/storage/SaveJson.h"
#include "support/rules/RulesTest.h"
#include "world/MapManager.h"

#include <csignal>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>

namespace Deepward {

namespace {

constexpr auto& NAME = SaveManager::AUTO_SAVE_NAME;
constexpr char COPY[] = "autosave.temp";

class SaveTest : public RulesTest {
protected:
    // The coins mark the save, so that a later load shows which text it came from.
    std::string SaveWithCoins(int coins) {
        Saved().items[ItemIds::COIN] = coins;
        saves.Save(NAME);
        return saves.LoadRawString(NAME);
    }
    // The result of Load is ignored and a missing entry reads as 0, so callers compare with a
    // count above zero.
    int LoadCoins() {
        saves.Load(NAME);
        return Saved().items[ItemIds::COIN];
    }
    /// The text of a save with one value replaced.
    static std::string Edited(const std::string& text, const char* pointer, const Json& value) {
        Json json = Json::parse(text);
        // The checked at throws if the pointer leads nowhere, so a mistyped path fails the test
        // instead of leaving the text unchanged.
        json.at(Json::json_pointer(pointer)) = value;
        return json.dump();
    }
    /// The text of a save with one key of the record at `pointer` renamed.
    static std::string Renamed(const std::string& text, const char* pointer, const char* key) {
        Json json = Json::parse(text);
        Json& record = json.at(Json::json_pointer(pointer));
        // The value stays under another name, so the record keeps its size and lacks nothing but
        // the expected key.
        record[std::string(key) + "z"] = record.at(key);
        record.erase(key);
        return json.dump();
    }

    SaveManager& saves = SaveManager::Instance();
    MapManager& world = MapManager::Instance();
};

/// Gives every field a value that a new record does not have, with maps out of key order.
void FillEveryField(SaveStruct& r) {
    const auto sword =
        std::make_shared<Armament>(Armament{7,
                                            1,
                                            ArmamentQualityEnum::Epic,
                                            2,
                                            3,
                                            {AttributeType::Will, 4},
                                            {{AttributeType::All, 5}, {AttributeType::Skill, 6}},
                                            1,
                                            true});
    const ItemDic counts = {{9, 1}, {2, 0}, {5, 3}};
    // The counter gives the nine maps an extra key from 101 to 109 and the numbers values from 110
    // to 129, so two fields exchanged in the codec cannot pass as equal.
    int number = 100;
    for (ItemDic* dic : {&r.items, &r.workers, &r.heroes, &r.bagItems, &r.bagHeroes,
                         &r.capturedPoints, &r.treasureDic, &r.heroes_rogue, &r.passedRoomValue}) {
        *dic = counts;
        (*dic)[++number] = 1;
    }
    for (int* field :
         {&r.curplan,         &r.msgListCount, &r.msgListTail,   &r.halfBread,
          &r.lastNormalMapId, &r.curTaskId,    &r.curSerialId,   &r.roleLevel,
          &r.roleExperience,  &r.curSuit,      &r.iSeed,         &r.layerNum,
          &r.difficulty,      &r.enemyNum,     &r.eliteNum,      &r.bossNum,
          &r.coinNum,         &r.expNum,       &r.foodNum_rogue, &r.passDifficult_rogue}) {
        *field = ++number;
    }
    // Flags are turned round instead of set, so each differs from its default whichever that is.
    for (bool* flag : {&r.storeEquivalent, &r.automatic, &r.soundPlaying, &r.musicPlaying,
                       &r.isPassLevel, &r.isMandatoryQuit}) {
        *flag = !*flag;
    }
    r.plans = {{2, counts}, {0, {}}};
    // The quote and the line break have to be escaped in the text, and the other message is not
    // ASCII.
    r.msgList = {"雾散了", "\"\n"};
    r.exploreData = r.explore_rougeData = {{ExploreDataType::Dead, counts}};
    r.lastDateTime = DateTime::Now();
    r.lastEnergyRecoverDateTime = DateTime::Now().AddSeconds(-1.5);
    r.lastGiftRecieveTime = {{4, DateTime::Now()}, {1, {}}};
    r.armaments = {{7, sword}};
    r.blueprints = {{1, 19}};
    r.equipedArmaments[ArmamentType::Cloak] = r.secondaryEquipedArmaments[ArmamentType::Weapon] =
        sword;
    r.suits[1] = {{true, {{ArmamentType::Armor, -1}}}, {false, {{ArmamentType::Weapon, 7}}}};
    r.members = {3, 3, 1};
}

TEST_F(SaveTest, EveryFieldComesBackEqualAndInOrder) {
    world.SetMap(13, true, false, 2, 3);
    world.UnlockMap(4);
    world.CurMap().ClearFog({0, 5}, 2);
    world.CurMap().ResetLastArenaCaptureTime(126);
    world.CurMap().ChoosePointInSelectablePointSeries(774, 780);
    world.CurMap().RecordSelectablePointProgress(774, 2);
    FillEveryField(Saved());
    saves.Save(NAME);
    // Copied after Save rather than before, so that it matches what was written, including
    // anything that saving itself sets.
    const SaveStruct written = Saved();
    const std::string text = saves.LoadRawString(NAME);

    const Json stored = Json::parse(text).at("save");
    // An empty record serves as the yardstick: a field equal to it would come back right even if
    // the codec ignored it. A new field therefore has to be filled in FillEveryField, and the
    // count of 65 adjusted.
    const Json blank = Json::parse(MainSaveCodec().encode({}).ToText()).at("save");
    EXPECT_EQ(stored.size(), 65U);
    for (const auto& [field, value] : stored.items()) {
        EXPECT_NE(value, blank.at(field)) << field << " is not tested";
    }

    ASSERT_TRUE(saves.Load(NAME));
    EXPECT_EQ(Saved().items, written.items);
    // The ids come in the order of unlocking, not sorted.
    EXPECT_THAT(world.UnlockedMapIds(), testing::ElementsAre(1, 13, 4));
    EXPECT_EQ(world.CurMap(), *written.maps.at(13));
    EXPECT_EQ(*Saved().armaments.at(7), *written.armaments.at(7));
    saves.Save(NAME);
    // Saving what was loaded must give the same bytes, which also covers the fields and orders not
    // compared one by one above.
    EXPECT_EQ(saves.LoadRawString(NAME), text);
    EXPECT_EQ(saves.LoadRawString(COPY), text);
}

TEST_F(SaveTest, ANewSaveIsLongEnoughForTheCloudAndKeepsItsFirstStamp) {
    EXPECT_GE(Strings::Length(saves.LoadRawString(NAME)), 1024);
    EXPECT_EQ(saves.GetPath(NAME), Device::DataDir() + "/Deepward/autosave");
    Skip(50);
    Restart();
    EXPECT_EQ(Saved().initTimestamp, std::to_string(EPOCH));
    EXPECT_EQ(Saved().timestamp, std::to_string(EPOCH + 50));
}

TEST_F(SaveTest, TheAutosaveRunsEverySecondUntilPaused) {
    saves.ContinueAutoSave();
    // A second call must not start a second autosave, since the single pause below has to stop it.
    saves.ContinueAutoSave();
    Saved().items[ItemIds::COIN] = 1;
    Wait(1);
    saves.PauseAutoSave();
    Saved().items[ItemIds::COIN] = 2;
    Wait(2);
    EXPECT_EQ(LoadCoins(), 1);
}

TEST_F(SaveTest, ADamagedSaveFallsBackToItsCopyAndIsLeftAlone) {
    world.UnlockMap(2);
    FillEveryField(Saved());
    const std::string good = SaveWithCoins(5);
    // An older version may lack keys, so these texts show that a key which is present is still
    // checked.
    const auto older = [](const std::string& text) {
        return Edited(text, "/save/version", "1.9.4");
    };
    // A list with one element too many, for fields whose length is fixed.
    const auto longer = [&good](const char* pointer) {
        Json list = Json::parse(good).at(Json::json_pointer(pointer));
        list.push_back(0);
        return list;
    };
    // Each text breaks one rule: lost text, a missing key, a wrong type or a number out of range.
    // 2147483648 is one more than a 32-bit int holds, and 4294967297 would wrap round to a
    // harmless 1. Setting items/1/0 to 9 repeats the key of the first entry. Map 8 was never
    // unlocked, so it cannot be the current one.
    for (const std::string& damaged :
         {std::string(), good.substr(0, good.size() / 2), std::string("{}"),
          std::string(R"({"save":{"hello":1}})"), Renamed(good, "/save", "items"),
          Renamed(good, "/save", "maps"), Renamed(good, "/save/maps/1/1", "points"),
          Renamed(good, "/save", "initVersion"), Edited(good, "/save/version", "soon"),
          Edited(good, "/save/maps/0/1", Json::array({1, 2})),
          Edited(good, "/save/items", Json::object()), Edited(good, "/save", Json::array()),
          Edited(good, "/save", 3), Edited(good, "/save/items", "many"),
          Edited(good, "/save/maps/0/1/fog", "f"),
          Edited(good, "/save/maps/0/1/width", 2'000'000'000),
          Edited(good, "/save/maps/0/1", nullptr), Edited(good, "/save/curMapId", 8),
          Edited(good, "/save/curPos/0", -1), Edited(good, "/save/applicationVersion", nullptr),
          Edited(good, "/save/lastApplicationVersion", nullptr),
          Edited(good, "/save/roleLevel", 2'147'483'648), Edited(good, "/save/curSuit", true),
          Edited(good, "/save/curTaskStatus", -2'147'483'649),
          Edited(good, "/save/maps/0/1/lastArenaCaptureTime", std::uint64_t{1} << 63),
          // Inside lists and maps, a value is checked as a key's value is.
          Edited(good, "/save/items/4/1", 2'147'483'648), Edited(good, "/save/items/4/1", true),
          Edited(good, "/save/items/4", Json::array({30001, 5, 6})),
          Edited(good, "/save/items/1/0", 9),
          Edited(good, "/save/strengthenDic/0/1", 4'294'967'297),
          Edited(good, "/save/members/0", false),
          Edited(good, "/save/curPos", longer("/save/curPos")),
          Edited(good, "/save/maps/0/1/points/0/1", true),
          // A key that is there with an unfit value is damage in an older record too.
          older(Edited(good, "/save/items", nullptr)), older(Edited(good, "/save/roleLevel", true)),
          older(Edited(good, "/save/armaments/0/1/locked", 1))}) {
        saves.OverrideFileWithRawData(NAME, damaged);
        saves.OverrideFileWithRawData(COPY, good);
        // The 5 coins come from the copy. The main file is not written again before the next load,
        // so the comparison below also shows that this fallback did not repair it.
        EXPECT_EQ(LoadCoins(), 5);

        saves.OverrideFileWithRawData(COPY, damaged);
        // With both files unusable the load throws instead of starting a new game over them, and
        // leaves both as they are.
        EXPECT_THROW(saves.Load(NAME), SaveDecipherError);
        EXPECT_EQ(saves.LoadRawString(NAME), damaged);
        EXPECT_EQ(saves.LoadRawString(COPY), damaged);
        // One error comes from the first load, which found a good copy, and two from the second,
        // which found none.
        EXPECT_EQ(TakeErrors().size(), 3U);
    }
}

TEST_F(SaveTest, ASaveOfAnOlderVersionNeedsOnlyTheKeysThatItsVersionWrote) {
    const std::string good = SaveWithCoins(5);
    Json old = Json::parse(good);
    // A reference into old, so each change below shows up in old.dump().
    Json& record = old.at("save");
    for (const char* key : {"lastNormalMapId", "armaments", "iSeed", "passDifficult_rogue"}) {
        record.erase(key);
    }
    // A fraction is read as its whole part, in a list as in a key.
    record["items"] = Json::array({Json::array({ItemIds::COIN, 5.7})});
    record["roleExperience"] = 2.9;
    record["version"] = "1.9.4";
    saves.OverrideFileWithRawData(NAME, old.dump());
    // Without the copy a refused record could not be hidden by a fallback.
    saves.Delete(COPY);
    ASSERT_TRUE(saves.Load(NAME));
    EXPECT_EQ(Saved().items.at(ItemIds::COIN), 5);
    EXPECT_EQ(Saved().roleExperience, 2);
    // The erased key takes its default, which is 1 here and not 0.
    EXPECT_EQ(Saved().passDifficult_rogue, 1);

    record["version"] = Device::AppVersion();
    // Renews both files, so that the copy holds 6 coins. The same text under the current version
    // lacks keys it must have, and the load turns to the copy, reporting the first missing key.
    SaveWithCoins(6);
    saves.OverrideFileWithRawData(NAME, old.dump());
    EXPECT_EQ(LoadCoins(), 6);
    EXPECT_THAT(TakeErrors(),
                testing::ElementsAre(testing::HasSubstr("lacks \"lastNormalMapId\"")));
}

TEST_F(SaveTest, AnOlderRecordOfANewPlayerIsReadTheSameOnceWrittenAgain) {
    Json old = Json::parse(SaveWithCoins(5));
    old["save"]["version"] = "1.9.4";
    const SaveCodec codec = MainSaveCodec();
    for (const bool erased : {true, false}) {
        SCOPED_TRACE(erased);
        // The new player's first version is written as null, for none.
        if (erased) {
            old["save"].erase("applicationVersion");
        } else {
            // The first pass erased the key, and this assignment creates it again.
            old["save"]["applicationVersion"] = nullptr;
        }
        const SaveStruct record = codec.decode(old.dump());
        EXPECT_FALSE(record.applicationVersion);
        const std::string written = codec.encode(record).ToText();
        // Compares two written texts, because the older text itself may differ in form from what
        // is written now.
        EXPECT_EQ(codec.encode(codec.decode(written)).ToText(), written);
    }
}

TEST_F(SaveTest, ANewerVersionIsReadFromTheRecordsHeaderBeforeAnythingElse) {
    world.UnlockMap(2);
    const std::string good = SaveWithCoins(5);
    const std::string copy = SaveWithCoins(6);
    // Parses the good text afresh for each case, so the changes do not add up.
    const auto with = [&good](const std::function<void(Json&)>& change) {
        Json json = Json::parse(good);
        change(json);
        return json.dump();
    };
    // Elsewhere a newer version is a text like any other, and the save is read.
    for (const std::string& text :
         {with([](Json& json) { json["version"] = "9.9.9"; }), with([](Json& json) {
              json["save"]["msgList"] = {"version", "9.9.9"};
          }),
          with([](Json& json) { json["save"]["maps"][0][1]["version"] = "9.9.9"; })}) {
        saves.OverrideFileWithRawData(NAME, text);
        saves.OverrideFileWithRawData(COPY, copy);
        // 5 coins mean the main file was read; the copy would have given 6.
        EXPECT_EQ(LoadCoins(), 5);
    }
    // Here an object stands where a list belongs or the other way round. That is ordinary damage,
    // so the copy is loaded, although the text contains a newer version.
    for (const std::string& text : {with([](Json& json) {
                                        json["save"] = Json::array({{{"version", "9.9.9"}}});
                                    }),
                                    with([](Json& json) {
                                        json["save"]["items"] = {{"version", "9.9.9"}};
                                    })}) {
        saves.OverrideFileWithRawData(NAME, text);
        EXPECT_EQ(LoadCoins(), 6);
    }
    EXPECT_EQ(TakeErrors().size(), 2U);

    // In the header, it refuses the save whatever else the text holds, before the header or after
    // it, also cut off; a version given twice refuses it by either.
    const std::string newer = with([](Json& json) { json["save"]["version"] = "9.9.9"; });
    // Inserts a key at the very start of the record; 8 is the length of the text searched for, up
    // to and including the brace.
    const auto first = [](std::string text, const std::string& key) {
        return text.insert(text.find(R"("save":{)") + 8, key + ",");
    };
    // The last two braces close the record and the whole text, so the key lands at the end of the
    // record.
    const auto last = [](std::string text, const std::string& key) {
        return text.insert(text.rfind("}}"), "," + key);
    };
    // Lists nested 100 deep, which the search for the version has to pass over.
    Json nested = 1;
    for (int depth = 0; depth < 100; ++depth) {
        nested = Json::array({nested});
    }
    // Several of these texts could not be decoded at all, being cut off, followed by a stray
    // bracket or holding a number too large. A reader that decoded first would take them for
    // damage and load the copy, so the version has to be found before that.
    for (const std::string& text :
         {newer, newer.substr(0, newer.find("initTimestamp")), newer + "]", with([](Json& json) {
              json["save"]["lastApplicationVersion"] = "9.9.9";
              json["save"]["roleLevel"] = 3'000'000'000.5;
          }),
          first(newer, R"("elapsedMs":3000000000.5)"), first(newer, R"("deep":)" + nested.dump()),
          first(good, R"("version":"9.9.9")"), last(good, R"("lastApplicationVersion":"9.9.9")")}) {
        saves.OverrideFileWithRawData(NAME, text);
        saves.OverrideFileWithRawData(COPY, copy);
        EXPECT_THROW(saves.Load(NAME), NewerSaveError);
        // Neither file may change, so that the newer version can still read its own save.
        EXPECT_EQ(saves.LoadRawString(NAME), text);
        EXPECT_EQ(saves.LoadRawString(COPY), copy);
    }
}

TEST_F(SaveTest, EachSaveLeavesItsCopyWithTheSameBytes) {
    for (const int coins : {5, 6}) {
        const std::string saved = SaveWithCoins(coins);
        EXPECT_EQ(saves.LoadRawString(COPY), saved);
        // Emptying the main file forces the load to use the copy, at the price of one reported
        // error for each round.
        saves.OverrideFileWithRawData(NAME, "");
        EXPECT_EQ(LoadCoins(), coins);
    }
    EXPECT_EQ(TakeErrors().size(), 2U);
}

TEST_F(SaveTest, ADeletedSaveStaysDeleted) {
    SaveWithCoins(5);
    saves.Delete(NAME);
    // A load falls back on the copy, so this holds only if Delete removes that as well. The record
    // in memory is blank afterwards.
    EXPECT_FALSE(saves.Load(NAME));
    EXPECT_FALSE(Saved().applicationVersion);
    EXPECT_TRUE(Saved().items.empty());
}

TEST_F(SaveTest, AFailedWriteIsReportedAndKeepsTheSave) {
    SaveWithCoins(5);
    Files::Remove(saves.GetPath(COPY));
    // A folder with something in it now stands where the copy belongs, so writing the copy fails.
    // Memory already holds 6 coins by then, and the 5 read below must come from the untouched main
    // file.
    Files::MakeFolder(saves.GetPath(COPY) + "/in the way");
    EXPECT_THROW(SaveWithCoins(6), SaveError);
    EXPECT_EQ(LoadCoins(), 5);
}

TEST_F(SaveTest, AKilledProcessLeavesASaveThatLoads) {
    SaveWithCoins(1);
    for (int attempt = 0; attempt < 30; ++attempt) {
        const pid_t child = fork();
        // Must be checked before the kill below: a failed fork returns -1, and kill with -1
        // signals all processes that the caller may signal.
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The child has no way out of this loop, so it cannot run on into the test framework;
            // the signal is what ends it.
            for (int coins = 1;; ++coins) {
                SaveWithCoins(coins);
            }
        }
        // The delay grows from 2000 to 5973 microseconds, so the signals fall at different moments
        // of a save.
        usleep(2000 + 137 * attempt);
        kill(child, SIGKILL);
        // Waits until the child is gone, so that nothing writes while the files are read, and no
        // zombie stays behind.
        waitpid(child, nullptr, 0);
        ASSERT_GE(LoadCoins(), 1);
    }
}

TEST_F(SaveTest, OnlyAPlayableDownloadReplacesTheSave) {
    const std::string download = SaveWithCoins(9);
    SaveWithCoins(5);
    // The first two are longer than the 1024 characters of a new save, so length alone does not
    // make a text playable. The others lack the record's keys, come from a newer version or name a
    // version that cannot be read.
    for (const std::string& refused :
         {std::string(2000, 'x'), download.substr(0, 1100), std::string(R"({"save":{}})"),
          Edited(download, "/save/lastApplicationVersion", "99.0"),
          Edited(download, "/save/lastApplicationVersion", "soon")}) {
        EXPECT_FALSE(saves.TryRestore(refused));
        EXPECT_EQ(LoadCoins(), 5);
    }
    // With the autosave running, the game in memory, still at 5 coins, would overwrite the
    // download within the two seconds below unless restoring prevents it.
    saves.ContinueAutoSave();
    EXPECT_TRUE(saves.TryRestore(download));
    Wait(2);
    EXPECT_EQ(LoadCoins(), 9);
}

TEST_F(SaveTest, RestartsLeaveNoListenerBehind) {
    const auto listeners = [] {
        std::size_t count = 0;
        for (const auto& [id, chain] : EventManager::Instance().EventDic()) {
            count += chain.size();
        }
        return count;
    };
    const std::size_t running = listeners();
    Restart();
    EXPECT_EQ(listeners(), running);
    Stop();
    // Stopping twice must do no harm.
    Stop();
    EXPECT_EQ(listeners(), 0U);
}

// Upgrades are run on the loaded record without a restart, so that maps can be altered just
// before.
class UpgradeTest : public SaveTest {
protected:
    int CountOn(int mapId, int pointId) const {
        return static_cast<int>(std::ranges::count(world.GetMap(mapId).points, pointId,
                                                   [](const auto& point) { return point.second; }));
    }
    void Remove(int mapId, int pointId) {
        auto& points = world.GetMap(mapId).points;
        // The point must be on the map: with no match, find returns the end iterator, which must
        // not be erased.
        points.erase(
            std::ranges::find(points, pointId, [](const auto& point) { return point.second; }));
    }
    static void UpgradeFrom(const std::string& version) {
        // The upgrade decides by this version what the record still lacks, so setting it back
        // makes a current record look old.
        Saved().lastApplicationVersion = version;
        UpdateManager::Instance().UpdateArchive();
    }
};

TEST_F(UpgradeTest, AnOldSaveGainsWhatItLacksOnce) {
    const std::vector<std::pair<int, int>> lacking = {{1, 126}, {1, 111},  {3, 167}, {5, 205},
                                                      {8, 709}, {12, 773}, {97, 778}};
    for (const auto& [mapId, pointId] : lacking) {
        world.UnlockMap(mapId);
        Remove(mapId, pointId);
    }
    // The opposite case, a point that the upgrade has to take away.
    world.GetMap(97).points[{0, 0}] = 713;
    Saved().buildings[BuildingIds::SEARCH] = true;
    world.SetLastNormalMapId(0);

    UpgradeFrom(Device::AppVersion());
    // A record already at the current version is left alone, even though its points are missing.
    EXPECT_EQ(CountOn(1, 126), 0);
    UpgradeFrom("0.9");
    // The second upgrade meets points that are already there and must not add them again, hence a
    // count of exactly 1 below.
    UpgradeFrom("0.9.1");
    for (const auto& [mapId, pointId] : lacking) {
        EXPECT_EQ(CountOn(mapId, pointId), 1) << pointId;
    }
    EXPECT_EQ(CountOn(97, 713), 0);
    EXPECT_EQ(world.LastNormalMapId(), 1);
    EXPECT_TRUE(GuideManager::Instance().IsExecuting(GuideContent::SearchBtnUnlock));
    EXPECT_EQ(Saved().items.at(ItemIds::ENERGY), 180);
    EXPECT_EQ(Saved().lastApplicationVersion, Device::AppVersion());
}

TEST_F(UpgradeTest, MapsOfThisVersionAreLeftAsTheyAre) {
    std::map<int, MapData> before;
    for (const int mapId : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 97}) {
        world.UnlockMap(mapId);
        // Stores a copy of the map, so the upgrade cannot change both sides of the comparison.
        before[mapId] = world.GetMap(mapId);
    }
    // The maps were generated just now and have all their points, so even an upgrade from a very
    // old version finds nothing to add.
    UpgradeFrom("0.9");
    for (const auto& [mapId, map] : before) {
        EXPECT_TRUE(world.GetMap(mapId) == map) << mapId;
    }
}

TEST(VersionTest, ComparesNumberByNumber) {
    // A missing part ranks below a part of 0, so 1.2 comes before 1.2.0. Parts are compared as
    // numbers: 9 is less than 10, though as text it would sort after it.
    EXPECT_LT(Version::Parse("1.2"), Version::Parse("1.2.0"));
    EXPECT_LT(Version::Parse("1.9.9"), Version::Parse("1.10"));
    // One part is too few and five are too many, and a part may not be empty, negative or a
    // letter.
    for (const char* text : {"", "1", "1.2.3.4.5", "1.-2", "1..2", "1.x"}) {
        EXPECT_ANY_THROW(Version::Parse(text)) << text;
    }
}

} // namespace

} // namespace Deepward
