#pragma once

#include "core/TipKind.h"
#include "ui/bindings/City/FUITipUI.h"

#include <deque>

namespace Deepward {

/// The layer of floating tips. It queues the requests of OnTipRequest and lets them out one at a
/// time, so that a burst becomes a rising stream.
class UITip : public FGUI::City::FUITipUI {
public:
    void Awake(Handle<Node> go) override;

    /// An item id above 0 puts that item's icon beside the text.
    void WaitToPopupTip(const std::string& info, int itemId, TipKind kind);
    void ClearAllTips();

private:
    struct TipContent {
        std::string info;
        int itemId;
        TipKind kind;
    };
    struct LiveTip {
        Handle<Node> com;
        float restTime;
    };

    void UpdateTime();
    void Enqueue(const TipContent& tip);
    void PopupTip();

    std::vector<LiveTip> tipRestTime;
    std::deque<TipContent> tipWaitList;
    float cooldown = 0;
};

} // namespace Deepward
