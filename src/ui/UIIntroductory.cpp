/*
 * Shows a title and a text, and closes on the button or the mask.
 */
#include "ui/UIIntroductory.h"

namespace Deepward {

void UIIntroductory::Awake(Handle<Node> go) {
    FUIIntroductoryUI::Awake(go);
    introductoryCom->closeBtn->OnClick().Add(this, &FUI::RemoveSelf);
    mask->OnClick().Add(this, &FUI::RemoveSelf);
}

void UIIntroductory::SetIntroductory(const std::string& title, const std::string& intro) {
    introductoryCom->title->SetText(title);
    // The text sits inside the list's first item, so the layout must provide one.
    introductoryCom->introList->ChildAt(0).Get<Label>("introText").SetText(intro);
}

} // namespace Deepward
