#pragma once

#include "platform/engine/Component.h"

#include <string>

/// The gate whose terms the player accepts once before the start menu opens.
class UIPrivacy : public Component {
public:
    void OnClickConfirm();
    void OnClickCancel();
    void NextScene();

    void Configure(const Element& element) override;

protected:
    void Awake() override;
    void Start() override;

private:
    std::string nextScene = "StartScene";
    Handle<Node> BG;
};
