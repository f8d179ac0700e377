/*
 * Gives the shared services one interface to two sets of popups and events. The tower family goes
 * through UIManager and EventManager, the main game's through its hooks. Both are single objects
 * without state, built on first use and kept until the program ends, so other code may hold a
 * reference or pointer to them across calls.
 */
#include "services/GameFamily.h"

#include "services/EventManager.h"
#include "services/GlobalData.h"
#include "services/MainGameHooks.h"
#include "services/ServiceReply.h"
#include "services/ServiceSettings.h"
#include "services/UIManager.h"

namespace {

// Looks the popups up at each call. While UIManager has no instance, a tip, alert or spinner is
// dropped, not kept for later.
class TowerFamily : public GameFamily {
public:
    int AppId() const override { return ServiceSettings::TOWER_APP_ID; }
    std::string AppKey() const override { return ServiceSettings::Instance().towerAppKey; }

    void ShowTips(const std::string& text) const override {
        if (const auto popups = UIManager::Instance()) {
            popups->ShowTips(text);
        }
    }
    void Alert(const std::string& text) const override {
        if (const auto popups = UIManager::Instance()) {
            popups->Alert(text);
        }
    }
    void OpenLoading() const override {
        if (const auto popups = UIManager::Instance()) {
            popups->Loading(LOADING_SECONDS);
        }
    }
    void CloseLoading() const override {
        if (const auto popups = UIManager::Instance()) {
            popups->closeLoading();
        }
    }
    /// The towers' spinner stays until its time is up.
    void ShowRequestFailure(const std::string& text) const override { ShowTips(text); }
    /// Only logged. The player can always ask again, and the check of a video's free gems runs
    /// in the background, where a tip would break into play.
    void ShowUnreadableReply() const override {}

    void TriggerEvent(const std::string& id) const override {
        EventManager::Instance().TriggerEvent(id);
    }

private:
    // Handed to the spinner as its time, so that it ends even when no CloseLoading follows.
    static constexpr float LOADING_SECONDS = 10;
};

// Passes each call on to a hook and keeps nothing itself.
class MainGameFamily : public GameFamily {
public:
    int AppId() const override { return ServiceSettings::MAIN_APP_ID; }
    std::string AppKey() const override { return ServiceSettings::Instance().mainAppKey; }

    void ShowTips(const std::string& text) const override { Hooks().showTip(text); }
    void Alert(const std::string& text) const override { Hooks().alert(text); }
    void OpenLoading() const override { Hooks().openLoading(); }
    void CloseLoading() const override { Hooks().closeLoading(); }
    void ShowRequestFailure(const std::string& text) const override {
        // This family opens its spinner without a time limit, so a failed request has to close it
        // here.
        ShowTips(text);
        CloseLoading();
    }
    // Unlike the towers, this family does tell the player, with one fixed text.
    void ShowUnreadableReply() const override { ShowTips(ServiceReply::UNUSABLE); }

    void TriggerEvent(const std::string& id) const override { Hooks().fireEvent(id); }

private:
    static const MainGameHooks& Hooks() { return MainGameHooks::Instance(); }
};

} // namespace

const GameFamily& GameFamily::Towers() {
    static const TowerFamily family;
    return family;
}

const GameFamily& GameFamily::MainGame() {
    static const MainGameFamily family;
    return family;
}

const GameFamily& GameFamily::Running() {
    // Compares the text of the name. "50", "24" and the empty None all give the towers, as does
    // any other value, and the answer changes as soon as `game` does.
    return GlobalData::Instance().game == GameNameEnum::Deepward ? MainGame() : Towers();
}
