#include "platform/base/Digest.h"
#include "platform/base/Files.h"
#include "support/ClosedFolder.h"
#include "support/FullDisk.h"
#include "support/game/MainGameTest.h"
#include "support/game/SharedService.h"

#include <algorithm>
#include <filesystem>
#include <gmock/gmock.h>
#include <map>
#include <optional>

namespace {

constexpr const char* DISK_TEXT = "无法保存数据，请检查磁盘空间和文件夹权限";
constexpr const char* AUTOSAVE_TEXT = "存档失败，请检查磁盘空间";
constexpr const char* DAMAGED_TEXT = "账号数据已损坏，无法读取";
constexpr const char* NETWORK_TEXT = "资源更新失败，请检查网络后重试";
constexpr const char* NO_SERVER_TEXT = "游戏未能成功获取到服务器信息";

enum class Obstacle { FullDisk, ClosedFolder, ClosedFolderOfFixedModes };

/// While it lives, nothing can be written into the data folder.
struct Obstruction {
    Obstruction(Obstacle obstacle, const std::string& folder) {
        switch (obstacle) {
        case Obstacle::FullDisk:
            full.emplace();
            break;
        case Obstacle::ClosedFolder:
            closed.emplace(folder);
            break;
        case Obstacle::ClosedFolderOfFixedModes:
            fixed.emplace(folder, FixedModes::Writing::Closed);
            break;
        }
    }

    std::optional<FullDisk> full;
    std::optional<ClosedFolder> closed;
    std::optional<FixedModes> fixed;
};

/// Each file below the folder, with a digest of its bytes.
std::map<std::string, std::string> FilesIn(const std::string& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) {
            files[entry.path().lexically_relative(folder)] =
                Digest::Sha256(Files::Read(entry.path()));
        }
    }
    return files;
}

/// The real start-up of a player who has played, with a data folder that the test may spoil.
class PlayedFolder : public MainGameTest {
protected:
    /// Plays the main game a moment with the account's 300 gems, and closes it.
    void PlayAMoment() {
        RedeemWelcomeGems();
        EnterMainGame();
        Play("wait 1.5");
        Close();
    }

    /// From the boot to the start menu, which tells `told` when it is given.
    void ComeToTheMenu(const std::string& told) {
        Start();
        ErrorsOf("until 服务协议和隐私协议\npress ConfirmButton\nuntil " + told);
        EXPECT_FALSE(Sees(NETWORK_TEXT));
        ErrorsOf("wait 4");
    }

    /// The most tips of `text` on the screen at once over these seconds, which are longer than
    /// a tip lasts.
    int MostTipsAtOnce(double seconds, const std::string& text = DISK_TEXT) {
        int most = 0;
        for (double waited = 0; waited < seconds; waited += 0.1) {
            most = std::max(most, CountOf(text));
            ErrorsOf("wait 0.1");
        }
        return most;
    }

    /// Closes the application and empties its folder.
    void BecomeANewPlayer() {
        Close();
        std::filesystem::remove_all(dataDir.Path());
        std::filesystem::create_directory(dataDir.Path());
    }

    /// From the start menu into the city, which has the service's clock and tells `told`.
    void EnterTheCity(const std::string& told) {
        ErrorsOf("press DeepwardButton\nuntil " + told);
        AwaitArrival();
        EXPECT_TRUE(Shows("immulateBtn"));
        EXPECT_FALSE(Sees(NO_SERVER_TEXT));
    }
};

/// The real start-up, on a data folder that takes no writes.
class UnwritableFolder : public PlayedFolder, public testing::WithParamInterface<Obstacle> {};

TEST_P(UnwritableFolder, TheMainGameStartsOnItsSaveAndItsGemsAndChangesNothing) {
    PlayAMoment();
    const std::map<std::string, std::string> before = FilesIn(dataDir.Path());
    {
        const Obstruction obstruction(GetParam(), dataDir.Path());
        // What the start menu asks of the service only reads.
        ComeToTheMenu("进入 Deepward");
        EnterTheCity(AUTOSAVE_TEXT);
        EXPECT_EQ(TextOf("gemBtn/gemCom/countText"), "300");
        Close();
    }
    // SQLite may leave its empty side files behind.
    EXPECT_THAT(FilesIn(dataDir.Path()), testing::IsSupersetOf(before));
}

TEST_F(PlayedFolder, ADamagedFileOfTheServiceIsNamedAndLeftAsItIsAndTheGameGoesOn) {
    PlayAMoment();
    const std::string path = dataDir / "service/service.db";
    const std::string damaged(Files::Read(path).size(), 'x');
    Files::Write(path, damaged);
    Files::Settle(path);
    Start();
    ErrorsOf("until 服务协议和隐私协议\npress ConfirmButton\nuntil " + std::string(DAMAGED_TEXT));
    EXPECT_FALSE(Sees(NETWORK_TEXT));
    // The configuration and the free-gem check meet the one damaged file.
    EXPECT_EQ(MostTipsAtOnce(4, DAMAGED_TEXT), 1);
    EnterTheCity(DAMAGED_TEXT);
    ErrorsOf("wait 2");
    Close();
    EXPECT_EQ(Files::Read(path), damaged);
}

TEST_P(UnwritableFolder, ANewPlayerComesThroughTheBoot) {
    BecomeANewPlayer();
    {
        const Obstruction obstruction(GetParam(), dataDir.Path());
        ComeToTheMenu(DISK_TEXT);
        Close();
    }
}

TEST_P(UnwritableFolder, ANewPlayerGoesOnFromTheTutorialIntoTheCity) {
    BecomeANewPlayer();
    {
        const Obstruction obstruction(GetParam(), dataDir.Path());
        ComeToTheMenu(DISK_TEXT);
        ErrorsOf("run tests/playthroughs/steps/tutorial.play");
        // The refused record of the tutorial's end and the service meet one disk.
        EXPECT_EQ(MostTipsAtOnce(3), 1);
        ErrorsOf("until 存档失败，请检查磁盘空间");
        EXPECT_TRUE(Shows("immulateBtn"));
        Close();
    }
    EXPECT_THAT(FilesIn(dataDir.Path()),
                testing::Each(testing::Key(testing::StartsWith("service/"))));
}

TEST_P(UnwritableFolder, AStartTellsOfTheDiskOnceForAllThatItCannotWrite) {
    BecomeANewPlayer();
    const Obstruction obstruction(GetParam(), dataDir.Path());
    // The boot, the terms, the configuration and the free-gem check all meet the disk.
    Start();
    ErrorsOf("until 服务协议和隐私协议\npress ConfirmButton");
    EXPECT_EQ(MostTipsAtOnce(4), 1);
    ErrorsOf("wait 1");
    EXPECT_EQ(CountOf(DISK_TEXT), 0);
    Close();
}

INSTANTIATE_TEST_SUITE_P(Obstacles, UnwritableFolder,
                         testing::Values(Obstacle::FullDisk, Obstacle::ClosedFolder,
                                         Obstacle::ClosedFolderOfFixedModes),
                         [](const auto& info) {
                             switch (info.param) {
                             case Obstacle::FullDisk:
                                 return "FullDisk";
                             case Obstacle::ClosedFolder:
                                 return "ClosedFolder";
                             case Obstacle::ClosedFolderOfFixedModes:
                                 return "ClosedFolderOfFixedModes";
                             }
                             return "";
                         });

TEST_F(PlayedFolder, AFolderWhoseModesCannotBeChangedTakesSavesGemsAndGiftCodes) {
    PlayAMoment();
    const std::string save = dataDir / "Deepward/autosave";
    const std::string before = Files::Read(save);
    {
        const FixedModes fixed(dataDir.Path(), FixedModes::Writing::Open);
        Start();
        Play("until 服务协议和隐私协议\npress ConfirmButton\nuntil 进入 Deepward\nwait 1");
        Play("press DeepwardButton");
        AwaitArrival();
        EXPECT_TRUE(Shows("immulateBtn"));
        EXPECT_EQ(TextOf("gemBtn/gemCom/countText"), "300");
        Play("press settingBtn\npress cdkeyBtn\npress cdkeyCom/nameText\ntype PRINCESS\n"
             "press cdkeyCom/posBtn\nwait 0.5\npress closeBtn\nwait 1.5");
        EXPECT_EQ(TextOf("gemBtn/gemCom/countText"), "400");
        EXPECT_FALSE(Sees(DISK_TEXT) || Sees(AUTOSAVE_TEXT));
        Close();
    }
    EXPECT_NE(Files::Read(save), before);
    // What was written there holds, the accepted terms too.
    Start();
    Play("until 进入 Deepward\nwait 1");
    Play("press DeepwardButton");
    AwaitArrival();
    EXPECT_EQ(TextOf("gemBtn/gemCom/countText"), "400");
}

/// A shared service, which can write its own folder, and the game's data folder closed to writing.
class UnwritableFolderBesideAService : public UnwritableFolder {
protected:
    void SetUp() override {
        options.serviceUrl = service.Url();
        UnwritableFolder::SetUp();
    }

    SharedService service;
};

TEST_F(UnwritableFolderBesideAService, TheMenuTellsOfWhatItCannotWriteItself) {
    BecomeANewPlayer();
    const Obstruction obstruction(Obstacle::ClosedFolder, dataDir.Path());
    // The service answers, so only the game's own writes can tell.
    Start();
    ErrorsOf("until 服务协议和隐私协议\npress ConfirmButton\nwait 0.5");
    EXPECT_TRUE(Shows("PlayButton"));
    EXPECT_EQ(MostTipsAtOnce(4), 1);
    Close();
}

} // namespace
