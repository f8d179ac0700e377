/*
 * Opening only activates the panel, whose own OnEnable then starts the fade-in if it is set to.
 * Closing starts the fade-out, and its end event hides the panel.
 */
#include "tower/widgets/ChangeColorControl.h"

#include "platform/base/Log.h"
#include "platform/engine/Element.h"
#include "tower/widgets/AnimaColorA.h"

void ChangeColorControl::Configure(const Element& element) {
    panelBg = Get(element.Text("panelBg")).GetComponent<AnimaColorA>();
}

void ChangeColorControl::Start() {
    panelBg->onOpen.Add(this, &ChangeColorControl::OpenOver);
    panelBg->onClose.Add(this, &ChangeColorControl::CloseOver);
    Expose("OnClick_BtnOpenBg", &ChangeColorControl::OnClick_BtnOpenBg);
    Expose("OnClick_BtnCloseBg", &ChangeColorControl::OnClick_BtnCloseBg);
}

void ChangeColorControl::OnClick_BtnOpenBg() {
    panelBg->GetNode().SetActive(true);
    panelBg->GetNode().SetScale(1);
}

void ChangeColorControl::OnClick_BtnCloseBg() {
    panelBg->ColorAnimaClose();
}

void ChangeColorControl::OpenOver() {
    Log::Info("渐显完毕");
}

void ChangeColorControl::CloseOver() {
    Log::Info("渐隐完毕");
    // Hidden only after the fade, which would otherwise not be seen; the next opening then enables
    // the panel afresh.
    panelBg->GetNode().SetActive(false);
}
