#pragma once

#include "core/GEM_SHOP_STRUCT.h"
#include "ui/bindings/City/FUIPurchaseSecondaryUI.h"

namespace Deepward {

/// Describes a good of the gem shop and buys it. The service charges the gems; the contents are
/// granted here once it has.
class UIPurchaseSecondary : public FGUI::City::FUIPurchaseSecondaryUI {
public:
    void Awake(Handle<Node> go) override;

    void SetGoodData(const GEM_SHOP_STRUCT& good);

private:
    void RefreshCom();
    void OnPosBtnClick();
    void OnBought();
    void ShowContents() const;

    GEM_SHOP_STRUCT data;
    bool lastPurchaseSuccess = true;
};

} // namespace Deepward
