/*
 * Creates popups from prefabs and hands each its text and callbacks; after that the windows run
 * and close themselves. Two kinds are remembered: the tips, to restack them, and the busy
 * indicator, to replace it. Handles to destroyed windows read as null, which the code checks
 * before using them.
 */
#include "services/UIManager.h"

#include "platform/base/Log.h"
#include "services/BundleManager.h"
#include "services/UIConfirmBox.h"
#include "services/UIInputBox.h"
#include "services/UILoading.h"
#include "services/UITips.h"

namespace {

constexpr const char* CONFIRM_BOX = "Prefabs/UI/ConfirmBox";
constexpr const char* TIPS_FRAME = "TipsFrame";

} // namespace

void UIManager::Start() {
    Log::Info("[UIManager] {}", Stage::SceneName());
}

void UIManager::ShowTips(const std::string& content, float timeout, bool important) {
    // A scene may keep a frame for its tips, on whose bottom edge the newest one stands.
    UITips& tip =
        *Instantiate("Prefabs/UI/Tips", GetNode().Find(TIPS_FRAME)).GetComponent<UITips>();
    tip.Show(content, timeout, important);
    // Tips destroy themselves when they have faded. Their empty handles have to go before the loop
    // below, which calls Move on each entry and would otherwise also leave gaps in the stack.
    std::erase(tipsList, nullptr);
    tipsList.insert(tipsList.begin(), tip);
    // The newest tip takes place 1 and pushes the others up: with two tips showing, they move to 2
    // and 3.
    int position = 0;
    for (const Handle<UITips>& each : tipsList) {
        each->Move(++position);
    }
}

UIConfirmBox& UIManager::Alert(const std::string& content, const Action& ok_callback,
                               bool autoClose) {
    UIConfirmBox& box = Open<UIConfirmBox>(CONFIRM_BOX);
    box.Alert(content, ok_callback, autoClose);
    return box;
}

void UIManager::Confirm(const std::string& content, const Action& ok_callback) {
    Confirm(content, nullptr, ok_callback);
}

void UIManager::Confirm(const std::string& content, const Action& cancel_callback,
                        const Action& ok_callback) {
    // The order changes here: this overload takes cancel before OK, while the box takes OK before
    // cancel.
    Open<UIConfirmBox>(CONFIRM_BOX).Confirm(content, ok_callback, cancel_callback);
}

void UIManager::InputBox(const std::string& content, const Callback<std::string>& ok_callback,
                         const Action& cancel_callback) {
    Open<UIInputBox>("Prefabs/UI/InputBox").Show(content, ok_callback, cancel_callback);
}

void UIManager::Loading(float timeout) {
    // Closing the old indicator first keeps a second one from running beside it.
    closeLoading();
    loading = Open<UILoading>("Prefabs/UI/Loading");
    loading->Show(timeout);
}

void UIManager::closeLoading() {
    if (loading) {
        loading->Close();
    }
}

void UIManager::ShowController(bool show) {
    SetChildActive("Controller", show);
}

void UIManager::ShowMainMask(bool show) {
    SetChildActive("Mask", show);
}

Node& UIManager::Instantiate(const std::string& path, Handle<Node> parent) {
    // ShowTips passes whatever Find gave it, so a scene without a tips frame gets its tips under
    // the manager's own node.
    return *Runekeep::BundleManager::InstantiatePrefab(path, parent ? parent : GetNode());
}

void UIManager::SetChildActive(std::string_view name, bool active) {
    if (const auto child = GetNode().Find(name)) {
        child->SetActive(active);
    }
}
