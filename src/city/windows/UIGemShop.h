#pragma once

#include "city/GemCatalogue.h"
#include "ui/bindings/City/FUIGemShopUI.h"
#include "ui/bindings/City/FUIItemUnitComForPurchase.h"

namespace Deepward {

/// The gem shop: gifts of gems and the goods that gems buy, in five groups. The list and every
/// movement of gems come from the game service.
class UIGemShop : public FGUI::City::FUIGemShopUI {
public:
    void Awake(Handle<Node> go) override;

private:
    using UnitCom = FGUI::City::FUIItemUnitComForPurchase;

    void InitGroups();
    void StoreGetListCallback(const Json& list, const std::string& help);
    UnitCom& AddUnitCom(const std::string& stage, const std::string& title,
                        const std::string& image);
    void AddGift(const IAP_STRUCT& gift);
    void AddGood(const GEM_SHOP_STRUCT& good);
    void RefreshGoods();
    void RefreshGiftCooldowns();
    void RefreshGem();

    void OnGiftClick(const IAP_STRUCT& gift);
    void ApplyToGetFreeGem(const IAP_STRUCT& gift);
    void ApplyToGetAdGem(const IAP_STRUCT& gift);
    /// Asks the service whether a gift may be claimed now, and shows its reason if not.
    void IfClaimable(const IAP_STRUCT& gift, const Action& claim);
    void ShowAd();
    void ShowAdCallback(bool isRewarded);
    void OnGoodPurchaseWithGem(const GEM_SHOP_STRUCT& /*good*/) { RefreshGoods(); }

    GemCatalogue catalogue_;
    /// The list of each group's cells, by stage.
    std::map<std::string, Handle<List>> groupDic;
    std::vector<std::pair<GEM_SHOP_STRUCT, Handle<UnitCom>>> goodCells_;
    std::vector<std::pair<IAP_STRUCT, Handle<UnitCom>>> freeGiftCells_;
    /// The gift whose video is playing.
    IAP_STRUCT curGift;
};

} // namespace Deepward
