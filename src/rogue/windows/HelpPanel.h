#pragma once

#include "platform/ui/Label.h"
#include "rogue/windows/PanelBase.h"

/// A one-line hint that goes away by itself.
class HelpPanel : public PanelBase {
public:
    void ReFreshInfo(const std::string& info) {
        constexpr float LIFETIME = 1.3F;
        Get<Label>("text").SetText(info);
        GetNode().DestroyAfter(LIFETIME);
    }
};
