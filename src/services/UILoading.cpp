/*
 * Holds both towers' locks while the countdown runs; OnDestroy releases them however the spinner
 * ends.
 */
#include "services/UILoading.h"

#include "platform/base/Time.h"

void UILoading::Start() {
    lock24_.Take(TowerHooks::Instance().tower24);
    lock50_.Take(TowerHooks::Instance().tower50);
}

void UILoading::Update() {
    timeout -= Time::DELTA;
    // A timeout still at 0 closes it on the first Update.
    if (timeout <= 0) {
        Close();
    } else {
        loadingImage->SetRotation(loadingImage->Rotation() + rotateSpeed * Time::DELTA);
    }
}

void UILoading::OnDestroy() {
    lock24_.Release();
    lock50_.Release();
}
