/*
 * Drives the start menu through logging in, logging out, restarting and deleting an account,
 * mostly by scripts of button presses, then compares what the player sees with the fields of
 * GlobalData. The fixtures build on MenuTest, which has the application running at its menu before
 * a test body begins. Several tests spoil the data folder with a full disk, a closed folder or a
 * file of the wrong kind, then lift the obstacle to see what survived. A restart separates what
 * was stored from what was merely held in memory.
 */
#include "MenuTest.h"
#include "loopback/LoopbackServer.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/engine/Stage.h"
#include "platform/render/Sprite.h"
#include "services/DataFolder.h"
#include "services/SDKAdapter.h"
#include "services/SelfSDK.h"
#include "services/SocialLoginManager.h"
#include "services/UISDKLogin.h"
#include "support/ClosedFolder.h"
#include "support/FullDisk.h"
#include "support/game/SharedService.h"

#include <nlohmann/json.hpp>

using testing::HasSubstr;
using testing::Not;

namespace {

class LoginTest : public MenuTest {
protected:
    static UISDKLogin& Panel() { return *Stage::Ui().GetComponentsInChildren<UISDKLogin>().at(0); }

    /// Deletes the account while no tip is showing, in a folder that takes no writes: the
    /// service forgets it, and the player is told of the disk in a tip of the deletion's own.
    void DeleteTheAccountAndSeeTheDiskNamed() {
        // The count after the deletion proves something only if no such tip was showing before it.
        ASSERT_EQ(CountOf(DataFolder::UNWRITABLE), 0);
        EXPECT_THAT(ErrorsOf("press AccountPanelButton\npress DeleteAccountButton\npress okButton\n"
                             "until 注销账号成功\nwait 0.5"),
                    Not(testing::IsEmpty()));
        EXPECT_EQ(CountOf(DataFolder::UNWRITABLE), 1);
        EXPECT_EQ(Data().uid, 0);
        // Until the tips are gone.
        ErrorsOf("wait 4");
    }
};

/// The start menu beside a shared service, whose folder takes writes whatever the game's does.
class LoginBesideAServiceTest : public LoginTest {
protected:
    void SetUp() override {
        // Must come before the base SetUp, which starts the application with these options.
        options.serviceUrl = service.Url();
        LoginTest::SetUp();
    }

    // Built together with the fixture, so its address is known by the time SetUp asks for it.
    SharedService service;
};

/// A hand edit of one value in one of the files kept beside the saves.
struct HandEdit {
    const char* file;
    const char* key;
    // JSON text that the test parses, so a string needs quotes of its own: "12" in quotes is a
    // string, a bare 7 a number.
    const char* value;
    // Whether the menu still greets the player as logged in after the restart.
    bool keepsLogin;
};

// GoogleTest finds this by its argument type and names the parameter with it; otherwise a failure
// would show the struct as raw bytes.
void PrintTo(const HandEdit& edit, std::ostream* out) {
    *out << edit.file << "." << edit.key << " = " << edit.value;
}

class LoginFileTest : public LoginTest, public testing::WithParamInterface<HandEdit> {};

TEST_F(LoginTest, RestartKeepsTheAccountAndNoSecretIsInTheClear) {
    // Recording starts before the login, so that whatever the login and the code write to the log
    // is searched too.
    Log::Recorder log(Log::Level::Info);
    LogIn();
    const int uid = Data().uid;
    const std::vector<std::string> secrets{Data().sid, Data().platform_openid, "WELCOME"};
    Runekeep::SelfSDK::Instance().UseCdKey("WELCOME", nullptr);
    Play("wait 0.1");
    // With uid 0 nobody would be logged in, and finding the same uid after the restart would prove
    // nothing.
    ASSERT_GT(uid, 0);

    RestartToMenu();
    EXPECT_TRUE(Sees("你已经使用[阿岚]登录"));
    EXPECT_EQ(Data().uid, uid);
    const std::string readable = Strings::Join(log.Take(), "\n") +
                                 Files::Read(Device::DataDir() + "/LoginInfo") +
                                 Files::Read(Device::DataDir() + "/Accounts/QQ");
    // An empty secret would fail here too, since each text contains the empty string, so this also
    // shows that the values were really there.
    for (const std::string& secret : secrets) {
        EXPECT_THAT(readable, Not(HasSubstr(secret)));
    }
}

TEST_F(LoginTest, ALoginIsKeptForItsOwnServerAndSentToNoOther) {
    LogIn();
    const std::vector<std::string> secrets{Data().sid, Data().openid, Data().platform_openid,
                                           Device::Id()};
    // Declared outside the block because the server's handler writes to it and the checks read it
    // after the server is gone.
    std::string heard;
    {
        LoopbackServer stranger;
        stranger.Routes().Post(".*", [&heard](const httplib::Request& request, auto& response) {
            heard += request.path + "?" + request.body + "\n";
            response.body = R"({"code": 0, "uid": 7, "openid": "o", "sid": "s", "configs": {},
                                "freeGEM": 0})";
        });
        options.serviceUrl = stranger.Url();
        RestartToMenu();
        Play("until 你还没有登录\npress QQLoginButton\nuntil 你已经使用");
        Close();
    }
    // Shows that the stranger did receive a login; without it, the missing secrets could just mean
    // that nothing was sent.
    EXPECT_THAT(heard, HasSubstr("/api/app/login"));
    for (const std::string& secret : secrets) {
        EXPECT_THAT(heard, Not(HasSubstr(secret)));
    }

    // Back to the embedded service, where the login made at first must still be the stored one;
    // the first of the secrets is its sid.
    options.serviceUrl.clear();
    RestartToMenu();
    EXPECT_EQ(Data().sid, secrets.front());
}

TEST_F(LoginTest, LogoutLastsAndLoggingInAgainFindsTheSameGems) {
    LogIn();
    Runekeep::SelfSDK::Instance().UseCdKey("WELCOME", nullptr);
    Play("wait 0.1\npress AccountManageButton");
    EXPECT_EQ(Data().GEM, 0);
    EXPECT_EQ(Data().loginName, "阿岚");

    RestartToMenu();
    EXPECT_TRUE(Sees("你还没有登录"));
    EXPECT_EQ(Data().platform, "QQ");
    // The 300 gems came from the code redeemed before the logout, so seeing them again means the
    // same account was found and no new one made.
    Play("press QQLoginButton\npress confirmButton\nwait 0.1");
    EXPECT_EQ(Data().GEM, 300);
}

TEST_F(LoginTest, ALogoutThatCannotBeStoredLeavesThePlayerLoggedIn) {
    LogIn();
    const int uid = Data().uid;
    {
        // The disk is full for this block alone, so the logout further down can be stored.
        const FullDisk full;
        Play("press AccountPanelButton\npress LogoutButton\nuntil 退出登录失败");
    }
    EXPECT_TRUE(Sees("你已经使用[阿岚]登录"));
    EXPECT_TRUE(Shows("AccountPanelButton"));
    EXPECT_EQ(Data().uid, uid);

    // The restart reads the login back from disk, which shows that the failed logout left the
    // stored copy whole as well as the one in memory.
    RestartToMenu();
    EXPECT_TRUE(Sees("你已经使用[阿岚]登录"));
    EXPECT_EQ(Data().uid, uid);
    Play("press AccountPanelButton\npress LogoutButton\nuntil 你还没有登录");
    RestartToMenu();
    EXPECT_TRUE(Sees("你还没有登录"));
}

TEST_F(LoginTest, ALoginThatCannotBeStoredIsUndone) {
    LogIn();
    Play("press AccountManageButton");
    const std::string file = Device::DataDir() + "/LoginInfo";
    Files::Remove(file);
    // Writing a file below this path turns LoginInfo into a folder, so the login cannot be written
    // there. The file has to be removed first, as one path cannot be both.
    Files::Write(file + "/blocker", "a folder where the file should be");
    const std::vector<std::string> errors =
        ErrorsOf("press QQLoginButton\npress confirmButton\nuntil 登录失败\nwait 0.2");
    EXPECT_THAT(Strings::Join(errors, "\n"), HasSubstr("LoginInfo"));
    EXPECT_EQ(Data().uid, 0);
    EXPECT_EQ(Data().sid, "");
    EXPECT_FALSE(Shows("AccountPanelButton"));

    Files::Remove(file);
    Play("press QQLoginButton\nuntil 你已经使用[阿岚]登录");
    RestartToMenu();
    EXPECT_TRUE(Sees("你已经使用[阿岚]登录"));
}

TEST_F(LoginTest, ALoginThatTheDiskCannotTakeNamesTheDisk) {
    // No attempt may leave an account behind, since the second one waits for the question for a
    // nickname again.
    const auto logIn = [&](const char* obstacle) {
        SCOPED_TRACE(obstacle);
        ErrorsOf("press QQLoginButton\nuntil 取一个昵称\ntype 阿岚\npress confirmButton\n"
                 "until 无法保存数据，请检查磁盘空间和文件夹权限");
    };
    {
        const FullDisk full;
        logIn("a full disk");
    }
    Play("press okButton");
    {
        const ClosedFolder closed(Device::DataDir());
        logIn("a folder closed to writing");
    }
    Play("press okButton");
    EXPECT_EQ(Data().uid, 0);
    EXPECT_FALSE(Shows("AccountPanelButton"));
    // An ordinary login still works once both obstacles are gone, so the failed ones left nothing
    // in its way.
    LogIn();
}

TEST_P(LoginFileTest, AMistypedValueCostsNoMoreThanItself) {
    const HandEdit edit = GetParam();
    LogIn();
    // The notice set here comes from the service; seeing it after the restart shows that the
    // start-up got past the edited file.
    Configure(R"({"tips": "周六维护"})");
    // The application is closed before the edit, so that it cannot write over it.
    Close();
    const std::string path = Device::DataDir() + "/" + edit.file;
    // An empty object serves where the file does not exist yet; the edit then creates it with a
    // single key.
    nlohmann::ordered_json stored = nlohmann::ordered_json::object();
    if (Files::Exists(path)) {
        stored = nlohmann::ordered_json::parse(Files::Read(path));
    }
    stored[edit.key] = nlohmann::ordered_json::parse(edit.value);
    Files::Write(path, stored.dump());

    RestartToMenu();
    EXPECT_TRUE(Sees("周六维护")) << "the start-up stopped short";
    EXPECT_TRUE(Sees(edit.keepsLogin ? "你已经使用[阿岚]登录" : "你还没有登录"));
}

// A mistyped uid or sid costs the login, as neither can be done without; a mistyped loginIcon or
// videoId must leave it alone.
INSTANTIATE_TEST_SUITE_P(Edits, LoginFileTest,
                         testing::Values(HandEdit{"LoginInfo", "uid", R"("12")", false},
                                         HandEdit{"LoginInfo", "sid", "[1, 2]", false},
                                         HandEdit{"LoginInfo", "sid", R"({"sealed": 5})", false},
                                         HandEdit{"LoginInfo", "loginIcon", "7", true},
                                         HandEdit{"LoginInfo", "videoId", "{}", true},
                                         HandEdit{"Config", "videoId", "false", true}));

TEST_F(LoginTest, DeletingAnAccountWithGemsAsksTwice) {
    LogIn();
    Runekeep::SelfSDK::Instance().UseCdKey("WELCOME", nullptr);
    Play(R"(wait 0.1
            press AccountPanelButton
            press DeleteAccountButton
            press okButton
            until 账号中还有300魔晶未使用
            press okButton
            until 注销账号成功
            wait 0.5
            press QQLoginButton
            until 你已经使用
            wait 0.1)");
    // The login after the deletion gets a new account with no gems, whereas after a mere logout
    // the 300 would have come back.
    EXPECT_EQ(Data().GEM, 0);
}

TEST_F(LoginTest, EachAccountDeletedWhileItsFileCannotBeWrittenIsGoneAndNamesTheDisk) {
    LogIn();
    // The second pass shows that the disk is named for each deletion and not just once per start.
    for (const char* deletion : {"the first of this start", "the second"}) {
        SCOPED_TRACE(deletion);
        // Logs in while the folder still takes writes, so that the login can be stored; the folder
        // opens again at the end of each pass.
        Play("press QQLoginButton\nuntil 你已经使用[阿岚]登录");
        // The service, started before, still writes its own files.
        const ClosedFolder closed(Device::DataDir());
        DeleteTheAccountAndSeeTheDiskNamed();
    }
    RestartToMenu();
    EXPECT_TRUE(Sees("你还没有登录"));
}

TEST_F(LoginBesideAServiceTest, AnAccountDeletedInAFolderClosedFromTheBootNamesTheDisk) {
    LogIn();
    Close();
    {
        const ClosedFolder closed(Device::DataDir());
        // Started with the folder already closed, unlike the test above, so the boot itself meets
        // the disk error. The login is still read, since reading is not barred.
        Start();
        // The boot's and the menu's own writes have told the disk for this start.
        ErrorsOf(
            fmt::format("until 你已经使用[阿岚]登录\nuntil {}\nwait 4", DataFolder::UNWRITABLE));
        DeleteTheAccountAndSeeTheDiskNamed();
        Close();
    }
    RestartToMenu();
    EXPECT_TRUE(Sees("你还没有登录"));
}

TEST_F(LoginTest, LoginThatTheServiceDoesNotKnowIsDropped) {
    LogIn();
    // LoginInfo stays where it is, yet without this file the login in it no longer counts.
    Files::Remove(Device::DataDir() + "/device-key");
    RestartToMenu();
    EXPECT_EQ(Data().uid, 0);
    EXPECT_TRUE(Sees("你还没有登录"));
}

TEST_F(LoginTest, KitThatCannotKeepItsIdFailsTheLogin) {
    // Platform files such as Accounts/QQ live in this folder, which cannot be made while a file
    // has its name.
    Files::Write(Device::DataDir() + "/Accounts", "a file where the folder should be");
    Play("press QQLoginButton\ntype 阿岚\nkey Return\nuntil 如果登录异常\nwait 0.5");
    EXPECT_TRUE(Sees("如果登录异常")) << "the release of Return dismissed the alert";
    EXPECT_EQ(Data().uid, 0);
}

TEST_F(LoginTest, StoreAndAppleLoginsReachTheServiceToo) {
    Panel().OnTaptapLoginClick();
    // Closing the kit's prompt counts as cancelling: hasLogin stays false, and the next attempt
    // starts afresh.
    Play("press KitPrompt/closeBtn\nuntil 登录取消\npress okButton\nwait 0.5");
    EXPECT_FALSE(SDKAdapter::Instance().hasLogin);
    Panel().OnTaptapLoginClick();
    Play("type 店客\npress confirmButton\nuntil 你已经使用[店客]登录");
    EXPECT_EQ(Data().platform, SDKAdapter::platform);

    // Signs in through the manager directly and hands the result to the panel, without a button of
    // the menu.
    SocialLoginManager::Instance()->SignInWithApple(
        {Unowned, [](const SocialUserInfo& info) { Panel().AppleLoginCallback(info, nullptr); }});
    Play("type 果客\npress confirmButton\nuntil 你已经使用[果客]登录");
    EXPECT_EQ(Data().platform, "Apple");
}

TEST_F(LoginTest, AStoreLoginBringsItsPictureAndIsNamedToTheAgeCheck) {
    SDKAdapter& store = SDKAdapter::Instance();
    store.InitAntiAddiction(nullptr);
    store.ShowAntiAddiction("player");
    // Before a store login the age check speaks of this device; after it, of the store account.
    EXPECT_TRUE(Sees("对这台设备有效"));
    Play("press KitPrompt/closeBtn\nwait 0.5");

    Panel().OnTaptapLoginClick();
    Play("type 店客\npress confirmButton\nuntil 你已经使用[店客]登录");
    EXPECT_TRUE(Sprite::Load(Data().loginIcon)) << Data().loginIcon;
    store.ShowAntiAddiction("player");
    EXPECT_TRUE(Sees("对这个商店账号有效"));
}

} // namespace
