#pragma once

#include "outage/FaultyService.h"
#include "platform/base/Strings.h"
#include "platform/engine/Stage.h"
#include "services/BundleManager.h"

#include <algorithm>
#include <gtest/gtest.h>

constexpr const char* MISTYPED_GEMS = R"({"code": 0, "GEM": "many"})";
constexpr const char* NO_FIELDS = R"({"code": 0})";
constexpr const char* MISTYPED_CODE = R"({"code": "0"})";

/// The empty and unreadable replies that every place meets, and these.
inline std::vector<std::string> Unreadable(std::vector<std::string> more = {}) {
    more.insert(more.begin(), {"", "<html>", MISTYPED_CODE});
    return more;
}

/// A place where the player waits for the game service. The scripts are driver commands,
/// "restart", and "scene NAME FOLDER", which loads one afresh.
struct Wait {
    std::string name;
    std::string path;
    /// Leads to the place, once.
    std::string approach;
    /// Makes the game send the request.
    std::string ask;
    /// Leads from a failure back to where `ask` begins.
    std::string back;
    /// What follows `ask` when the service is sound.
    std::string success;
    /// Replies that say "done" but lack or mistype what this place reads.
    std::vector<std::string> nonsense;
    /// One of these must appear.
    std::vector<std::string> complaints = {"异常"};
    /// Replies that are only logged here, with no word to the player, who may simply ask again.
    std::vector<std::string> unheeded;
    /// Whether a refusal is a failure here too.
    bool mindsRefusal = true;

    friend void PrintTo(const Wait& wait, std::ostream* out) { *out << wait.name; }
};

/// Meets every fault at one such place, in the application that the fixture `Game` starts.
template <class Game>
class OutageTest : public Game, public testing::WithParamInterface<Wait> {
protected:
    void MeetEveryFault(const Wait& wait) {
        service.Interpose();
        Run(wait.approach);
        for (const Fault& fault : FaultsOf(wait)) {
            SCOPED_TRACE(fault.Name());
            ASSERT_NO_FATAL_FAILURE(Meet(fault, wait));
        }
        Run(wait.ask);
        this->Play(wait.success);
    }

    static std::vector<Fault> FaultsOf(const Wait& wait) {
        std::vector<Fault> faults{{Fault::Kind::Stopped}, {Fault::Kind::Silent},
                                  {Fault::Kind::Cut},     {.status = 500},
                                  {.body = ""},           {.body = "<html>"}};
        if (wait.mindsRefusal) {
            faults.push_back({.body = R"({"code": 1})"});
            faults.push_back({.body = MISTYPED_CODE});
        }
        for (const std::string& body : wait.nonsense) {
            faults.push_back({.body = body});
        }
        return faults;
    }

    FaultyService service;

private:
    /// Longer than a video, a tip or the towers' spinner.
    static constexpr double PATIENCE = 11;

    void Meet(const Fault& fault, const Wait& wait) {
        const auto complains = [&] {
            return std::ranges::any_of(wait.complaints,
                                       [&](const std::string& text) { return this->Sees(text); });
        };
        ASSERT_FALSE(complains()) << this->ScreenText();
        service.Break(wait.path, fault);
        Run(wait.ask);
        if (IsUnheeded(fault, wait)) {
            ASSERT_TRUE(Soon([&] { return service.WasAsked(); }));
            this->driver.Wait(1);
            EXPECT_FALSE(complains()) << "a message:\n" << this->ScreenText();
        } else {
            ASSERT_TRUE(Soon(complains)) << "no message:\n" << this->ScreenText();
        }
        // Under the first two, a request that comes earlier may be the one to fail.
        EXPECT_TRUE(fault.kind <= Fault::Kind::Silent || service.WasAsked());
        service.Mend();

        ASSERT_TRUE(Soon([] { return !Stage::Find("loadingImage"); }));
        if (!Soon([&] { return !complains(); })) {
            AcknowledgeAlert();
        }
        Run(wait.back);
        this->driver.TakeErrors();
    }

    static bool IsUnheeded(const Fault& fault, const Wait& wait) {
        return fault.kind == Fault::Kind::Reply && fault.status == 200 &&
               std::ranges::find(wait.unheeded, fault.body) != wait.unheeded.end();
    }

    bool Soon(const std::function<bool()>& condition) {
        constexpr double GLANCE = 0.25;
        for (double waited = 0; waited < PATIENCE && !condition(); waited += GLANCE) {
            this->driver.Wait(GLANCE);
        }
        return condition();
    }

    void AcknowledgeAlert() {
        for (const std::string button : {"okButton", "alertCom/posBtn"}) {
            if (this->Shows(button)) {
                Run("press " + button + "\nwait 0.5");
            }
        }
    }

    /// Unlike Play, lets errors be logged.
    void Run(const std::string& script) {
        for (const std::string& line : Strings::Split(script, '\n')) {
            if (line == "restart") {
                this->Restart();
                service.Interpose();
            } else if (line.starts_with("scene ")) {
                const std::vector<std::string> words = Strings::Split(line, ' ');
                Runekeep::BundleManager::LoadScene(words.at(1), words.at(2));
                this->driver.RunFrames(1);
            } else {
                ASSERT_NO_THROW(this->driver.Execute(line)) << this->ScreenText();
            }
        }
    }
};
