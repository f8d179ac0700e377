#include "boot/UIPrivacy.h"

#include "platform/base/Log.h"
#include "platform/engine/Element.h"
#include "platform/storage/Preferences.h"
#include "services/BundleManager.h"
#include "services/DataFolder.h"
#include "services/UIManager.h"

namespace {

constexpr const char* ACCEPTED = "ConfirmPrivacy";

} // namespace

void UIPrivacy::Configure(const Element& element) {
    nextScene = element.Text("nextScene", nextScene);
}

void UIPrivacy::Awake() {
    BG = Get("Bg");
    // Already here, so that the terms do not flash up for a frame at every start.
    BG->SetActive(Preferences::GetInt(ACCEPTED) != 1);
}

void UIPrivacy::Start() {
    if (!BG->IsActive()) {
        Invoke({this, &UIPrivacy::NextScene}, 0);
        return;
    }
    Get("Bg/ConfirmButton").OnClick().Add(this, &UIPrivacy::OnClickConfirm);
    Get("Bg/CancelButton").OnClick().Add(this, &UIPrivacy::OnClickCancel);
}

void UIPrivacy::OnClickConfirm() {
    // Its scene leaves at once, so the menu tells when the answer cannot be stored.
    DataFolder::GuardUnprompted("UIPrivacy", [] { Preferences::SetInt(ACCEPTED, 1); });
    NextScene();
}

void UIPrivacy::OnClickCancel() {
    UIManager::Instance()->Alert("需要同意服务协议和隐私协议，才能进入游戏");
}

void UIPrivacy::NextScene() {
    Runekeep::BundleManager::LoadScene(nextScene);
}
