#pragma once

#include "core/ItemDic.h"
#include "ui/bindings/City/FUIOfflineProduceUI.h"

namespace Deepward {

/// Hands over what the city made while the game was closed. After a long absence, a video doubles
/// the hours that count. Closing the window takes the yield too.
class UIOfflineProduce : public FGUI::City::FUIOfflineProduceUI {
public:
    void Awake(Handle<Node> go) override;

    void ShowOfflineProduce(const ItemDic& yield);
    /// Plays the video, as the window's own button does.
    void ApplyToGetAd() { ShowAd(); }

private:
    void ShowTimeAway();
    void AddCom(int itemId, int count);
    void OnPosBtnClick();
    void ShowAd();
    void ShowAdCallback(bool isRewarded);

    ItemDic produce;
};

} // namespace Deepward
