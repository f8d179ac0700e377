/*
 * Checks accounts, role names, achievements, the real-name rule and cloud saves by sending
 * requests to a running service and reading its JSON replies. Login returns the fields that
 * identify a player, and these go along with each later request of that player. Restart shows what
 * outlasts the process, Dump what the database holds, and Clock::Advance moves the time for rules
 * that depend on it.
 */
#include "ServiceTest.h"

#include "platform/base/Clock.h"
#include "server/HttpServer.h"
#include "server/Service.h"

using Accounts = ServiceTest;

TEST_F(Accounts, OneIdentityIsOneAccountOnEveryDeviceAndAcrossARestart) {
    // The characters in this identity have a meaning of their own in forms and must come through
    // encoding and signing unchanged. The role name loses its surrounding spaces.
    const Player laptop = RichPlayer("安 & = + 100%");
    Ask(laptop, "app/setRoleName", {{"rolename", " 守灯人 "}, {"useGEM", "0"}});
    Restart();
    const Player desktop = Login("安 & = + 100%", "desktop");
    EXPECT_EQ(desktop.at("uid"), laptop.at("uid"));
    const Json expected = {
        {"login", true}, {"GEM", 500}, {"name", "安 & = + 100%"}, {"rolename", "守灯人"}};
    // The laptop stays logged in after the desktop's login, and the account is the same under
    // another app id.
    EXPECT_EQ(Ask(laptop, "app/init")["userinfo"], expected);
    EXPECT_EQ(Ask(desktop, "app/init", {}, TOWER)["userinfo"], expected);
    EXPECT_EQ(Ask(Login("bob"), "app/init")["userinfo"]["rolename"], "");
}

TEST_F(Accounts, ALoginThatWasReplacedStillGetsTheConfiguration) {
    const Player stale = RichPlayer("ann");
    // Logging in again with the same arguments replaces the first login. The old one is still
    // answered, but without the account: no login and 0 gems instead of 500.
    Login("ann");
    const Json reply = Ask(stale, "app/init");
    EXPECT_TRUE(Accepted(reply));
    EXPECT_EQ(reply["userinfo"]["login"], false);
    EXPECT_EQ(reply["userinfo"]["GEM"], 0);
    EXPECT_EQ(reply["configs"]["idCardVerify"], false);
    EXPECT_FALSE(reply["configs"].contains("updateTips"));
}

TEST_F(Accounts, TheOperatorsSettingsReachTheGame) {
    Override("config.json", R"({"publicUrl": "https://games.example/dw", "configs": {
        "idCardVerify": true, "rec": [{"name": "n", "icon": "/gameres/i.png", "url": "u"}]}})");
    // The settings are written before the restart so that the service starts with them.
    Restart();
    const Json configs = Ask(Guest(), "app/init")["configs"];
    EXPECT_EQ(configs["idCardVerify"], true);
    EXPECT_EQ(configs["CDN"], "https://games.example/dw/gameres/Deepward/");
    // The icon's path is put behind the whole public address, including its folder.
    EXPECT_EQ(configs["rec"][0]["icon"], "https://games.example/dw/gameres/i.png");
}

TEST_F(Accounts, DeletionErasesEverythingAndTheIdIsNeverGivenAgain) {
    const Player bob = Login("bob");
    const Player ann = RichPlayer("ann");
    Ask(ann, "achievement/sync", {{"achievement", R"({"1": {"ts": 5}})"}}, TOWER);
    Ask(ann, "cloudsave/upload", {{"level", "1"}, {"save_data", std::string(1024, 's')}});
    // Tried while the account still exists, as otherwise a refusal would prove nothing: knowing
    // the identity of ann is not enough with the login of bob.
    EXPECT_TRUE(Refused(Ask(bob, "app/accountDelete", Identity("ann"), TOWER)));
    EXPECT_TRUE(Accepted(Ask(ann, "app/accountDelete", Identity("ann"), TOWER)));
    // The separators around the id keep it from matching inside a longer number.
    EXPECT_EQ(Dump().find("|" + ann.at("uid") + "|"), std::string::npos) << Dump();
    EXPECT_EQ(Ask(ann, "app/init")["userinfo"]["login"], false);
    EXPECT_NE(Login("ann").at("uid"), ann.at("uid"));
}

TEST_F(Accounts, TheFirstNameIsFreeAndAChangeCostsGemsOnce) {
    const Player ann = RichPlayer("ann");
    // The price is what the player agrees to pay, and a change that would cost more than that is
    // refused.
    const auto name = [&](const Player& player, const char* rolename, const char* price) {
        return Ask(player, "app/setRoleName", {{"rolename", rolename}, {"useGEM", price}});
    };
    EXPECT_EQ(name(ann, "甲", "0")["GEM"], 500);
    EXPECT_TRUE(Refused(name(ann, "乙", "0")));
    EXPECT_EQ(name(ann, "乙", "200")["GEM"], 300);
    // Sending the current name again costs nothing, so a repeated request does not pay twice: 500
    // - 200 stays 300.
    EXPECT_EQ(name(ann, "乙", "200")["GEM"], 300);
    EXPECT_EQ(name(ann, "丙", "200")["GEM"], 100);
    // Only 100 gems are left, too few for the 200 of another change.
    EXPECT_TRUE(Refused(name(ann, "丁", "200")));
    // A first name is free, so this refusal comes from the name being taken.
    EXPECT_TRUE(Refused(name(Login("bob"), "丙", "0")));
}

TEST_F(Accounts, AchievementsAreUnitedPerTowerAndKeepTheEarliestTime) {
    const Player ann = Login("ann");
    const auto sync = [&](const Player& player, const char* earned, int app) {
        return Ask(player, "achievement/sync", {{"achievement", earned}}, app)["achievement"]
            .dump();
    };
    sync(ann, R"({"2": {"ts": 200}, "1": {"ts": 100}})", TOWER);
    // Entry 1 keeps 100 over 150, entry 2 moves from 200 to 50, and entry 3 is new. The replies
    // are compared as text.
    EXPECT_EQ(sync(ann, R"({"1": {"ts": 150}, "2": {"ts": 50}, "3": {"ts": 300}})", TOWER),
              R"({"1":{"ts":100},"2":{"ts":50},"3":{"ts":300}})");
    // Sending an empty set just reads what is stored, which is nothing for another tower or
    // another player.
    EXPECT_EQ(sync(ann, "{}", 1002), "{}");
    EXPECT_EQ(sync(Login("bob"), "{}", TOWER), "{}");
}

TEST_F(Accounts, TheRealNameRuleChecksTheNumberAndLimitsMinors) {
    const auto verify = [&](const char* card) {
        return Ask({}, "idcard/verify", {{"idCardName", "安北"}, {"idCard", card}}, TOWER);
    };
    // The seventh to fourteenth digits are the date of birth, here 7 March 2015, and the last
    // character is a check digit over the others.
    const char* minor = "110101201503070018";
    EXPECT_EQ(verify("110101199003070011")["canPlay"], true);
    EXPECT_EQ(verify(minor)["canPlay"], false);
    EXPECT_NE(verify(minor)["disableMsg"], "");
    // In order: a wrong check digit, 30 February, a birth in 2030, too few digits, and letters.
    // The second and third have correct check digits, so only the date can fail them.
    for (const char* card : {"110101199003070012", "110101199002300014", "110101203003070010",
                             "11010119900", "abcdefghijklmnopqr"}) {
        EXPECT_TRUE(Refused(verify(card))) << card;
    }
    Clock::Advance(4 * DAY + 7 * HOUR); // Friday, 20:00.
    EXPECT_EQ(verify(minor)["canPlay"], true);
    // The hour for minors is over at 21:00, so the same number is refused again.
    Clock::Advance(HOUR);
    EXPECT_EQ(verify(minor)["canPlay"], false);
}

class CloudSaves : public ServiceTest {
protected:
    // Sends the save twice in one request, as a form field and as an attached file. The player's
    // fields come first because insert does not overwrite a key that is already there.
    Json Upload(const Player& player, const std::string& text) {
        Fields form = player;
        form.insert({{"save_data", text}, {"level", "3"}, {"metadata", R"({"rolename":"甲"})"}});
        return Send("/api/cloudsave/upload", Sign(form), {{"_uploadFile", text}});
    }
    // Asks for one entry, the newest; the list is empty for a player without saves.
    Json Latest(const Player& player) {
        return Ask(player, "cloudsave/get", {{"limit", "1"}})["list"];
    }
    Json Download(const Player& player, const Json& entry, const std::string& code) {
        return Ask(player, "cloudsave/download",
                   {{"save_id", entry["save_id"].dump()}, {"raw", "1"}, {"pass", code}});
    }
    // Works on the data folder alone and needs no running service object. It throws for an id that
    // has no account.
    std::string IssueCode(const Player& player) {
        return Server::Service::IssueDownloadCode(data_.Path(), std::stoi(player.at("uid")));
    }

    const std::string save_ = std::string(1024, 's');
};

TEST_F(CloudSaves, ASaveComesBackByteForByteAfterARestart) {
    // Line ends, tabs, percent signs and lines that look like the boundary between parts of an
    // upload would be altered or cut off by careless parsing of the request.
    std::string text = "\r\n--";
    while (text.size() < 300'000) {
        text += "{\"名\": \"a&b=c+d%20\"}\r\n--cpp-httplib\r\n\r\n\t-\n";
    }
    // The length is given because the text starts with a zero byte, which would otherwise end it
    // at once.
    text += std::string("\0 \r\n", 4);
    const Player ann = Login("ann");
    EXPECT_EQ(Latest(ann), Json::array());
    Upload(ann, save_);
    // Gives the second save a later time, by which the list entry below is recognised.
    Clock::Advance(60);
    ASSERT_TRUE(Accepted(Upload(ann, text)));
    Restart();
    const Json list = Latest(ann);
    ASSERT_EQ(list.size(), 1U);
    EXPECT_EQ(list[0]["save_size"], text.size());
    EXPECT_EQ(list[0]["time"], START + 60);
    // On the player's own server the account id serves as the code; the shared server below
    // refuses it.
    EXPECT_TRUE(Refused(Download(ann, list[0], "wrong")));
    // Compared inside EXPECT_TRUE, so that a mismatch does not print 300,000 bytes.
    EXPECT_TRUE(Download(ann, list[0], ann.at("uid"))["save_data"] == text);
}

TEST_F(CloudSaves, OnASharedServerOnlyTheOwnerWithAFreshCodeDownloads) {
    Server::Service shared(Options(), keys_);
    // Declared after the service it serves, so that it is destroyed first. Requests go to it once
    // url_ is changed.
    const Server::HttpServer http(shared, {});
    url_ = http.Url();
    const Player ann = Login("ann");
    const Player bob = Login("bob");
    Upload(ann, save_);
    const Json entry = Latest(ann)[0];
    EXPECT_TRUE(Refused(Download(ann, entry, "")));
    EXPECT_TRUE(Refused(Download(ann, entry, ann.at("uid"))));

    const std::string code = IssueCode(ann);
    // Neither the owner's code nor a code of his own opens the save to bob, and his attempt does
    // not use up the code of ann, which works right after.
    EXPECT_TRUE(Refused(Download(bob, entry, code)));
    EXPECT_TRUE(Refused(Download(bob, entry, IssueCode(bob))));
    EXPECT_EQ(Download(ann, entry, code)["save_data"], save_);
    Clock::Advance(DAY);
    EXPECT_TRUE(Refused(Download(ann, entry, code)));
    EXPECT_THROW(IssueCode({{"uid", "7"}}), std::runtime_error);
}

TEST_F(CloudSaves, FiveUploadsADay) {
    const Player ann = Login("ann");
    for (int day = 0; day < 2; ++day) {
        for (int upload = 0; upload < 5; ++upload) {
            EXPECT_TRUE(Accepted(Upload(ann, save_)));
        }
        EXPECT_TRUE(Refused(Upload(ann, save_)));
        // The clock starts at 13:00, so 11 hours reach the next calendar day. That is less than 24
        // hours, which shows that the limit counts days and not a sliding span.
        Clock::Advance(11 * HOUR); // The first time, to midnight.
    }
}

TEST_F(CloudSaves, AGuestCanHandInASaveThatFailedToLoad) {
    Fields form = Guest();
    form["errorMsg"] = "unexpected \xFF";
    // Eight bytes with an invalid UTF-8 byte and a zero byte, so the length has to be given. Both
    // the message and the save must be stored as they came.
    const std::string broken("\xFF\0broken", 8);
    EXPECT_TRUE(Accepted(Send("/api/uploadSave", Sign(form), {{"_uploadFile", broken}})));
    EXPECT_NE(Dump().find("unexpected \xFF|" + broken), std::string::npos);
}
