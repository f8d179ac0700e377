/*
 * Fills the gem shop from the list the game service sends and starts claims of gifts. Awake
 * creates the group rows and asks for the list; the reply adds the cells, and only then do
 * cooldowns begin to tick. A tap on a gift leads to a free claim or to a video, and both end in
 * StoreADShow and AnnounceGems. A tap on a good opens UIPurchaseSecondary, whose purchase event
 * brings control back to RefreshGoods.
 */
#include "city/windows/UIGemShop.h"

#include "city/ShopManager.h"
#include "city/windows/UIPurchaseSecondary.h"
#include "config/DBManager.h"
#include "config/ItemDBManager.h"
#include "config/ItemIds.h"
#include "config/PictureUrl.h"
#include "core/CommonSetting.h"
#include "core/EventManager.h"
#include "core/MsgManager.h"
#include "core/RandomDraws.h"
#include "core/SelfSDK.h"
#include "core/TimeTexts.h"
#include "platform/base/Timers.h"
#include "services/AdSDKManager.h"
#include "services/GlobalData.h"
#include "services/StatSDK.h"
#include "ui/UIManager.h"
#include "ui/bindings/City/FUIGemGroupCom.h"
#include "ui/bindings/City/FUIItemUnitComWithDot.h"

#include <algorithm>
#include <array>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Deepward {
namespace {

// The stage is matched against the stage of each gift and good; the banner names the picture above
// the group.
struct Group {
    const char* stage;
    const char* banner;
};

// The rows appear in this order. An entry of the service whose stage is not among these is left
// out of the shop.
constexpr std::array<Group, 5> GROUPS = {{{"礼包", "libao"},
                                          {"角色", "juese"},
                                          {"道具", "remendaoju"},
                                          {"军械材料", "junxiecailiao"},
                                          {"神格", "shenge"}}};

float CooldownOf(const IAP_STRUCT& gift) {
    return ShopManager::Instance().GetGiftCooldown(gift.id, static_cast<float>(gift.condition));
}

// Adds no gems itself. The event makes listeners such as RefreshGem read the balance again, so the
// balance has to be up to date by then.
void AnnounceGems(int gems) {
    EventManager::Instance().TriggerEvent(EventEnum::OnGemChange);
    MsgManager::Instance().PopupItemTip(ItemIds::GEM, gems);
}

void ClaimFreeGems(const IAP_STRUCT& gift) {
    // The reply works on its own copy of the gift and touches nothing of the window. The cooldown
    // restarts only here, after the service has answered, so a claim without an answer leaves it
    // as it was.
    const auto onClaimed = [gift] {
        AnnounceGems(gift.gem);
        ShopManager::Instance().ResetGiftCooldown(gift.id);
    };
    SelfSDK::Instance().StoreADShow(gift.id, gift.gem, {Unowned, onClaimed});
    StatSDK::Instance().Event("DW_crystal_free_get_" + std::to_string(gift.id));
}

} // namespace

void UIGemShop::Awake(Handle<Node> go) {
    FUIGemShopUI::Awake(go);
    // The rows have to exist before the list is requested, because the reply looks up groupDic and
    // skips any stage it does not find.
    InitGroups();
    SelfSDK::Instance().StoreGetList({this, &UIGemShop::StoreGetListCallback});
    gemShopCom->closeBtn->OnClick().Add(this, &FUI::RemoveSelf);
    mask->OnClick().Add(this, &FUI::RemoveSelf);
    gemShopCom->gemInfoBtn->OnClick().Add(this, [] {
        MsgManager::Instance().PopupTextTip("魔晶已和登录账号绑定，请返回主界面商城获得魔晶");
    });

    EventManager& bus = EventManager::Instance();
    bus.AddEventListener(EventEnum::OnGoodPurchaseWithGem, this, &UIGemShop::OnGoodPurchaseWithGem);
    bus.AddEventListener(EventEnum::OnGemChange, this, &UIGemShop::RefreshGem);
    RefreshGem();
    StatSDK::Instance().Event("DW_store_into");
}

void UIGemShop::InitGroups() {
    for (const Group& group : GROUPS) {
        auto& row = Of<FGUI::City::FUIGemGroupCom>(gemShopCom->shopList->AddItemFromPool());
        row.titleLoader->SetUrl(IconUrl(group.banner));
        groupDic[group.stage] = row.groupList;
    }
}

void UIGemShop::StoreGetListCallback(const Json& list, const std::string& /*help*/) {
    catalogue_ = GemCatalogue(list);
    for (const IAP_STRUCT& gift : catalogue_.Gifts()) {
        if (groupDic.contains(gift.stage)) {
            AddGift(gift);
        }
    }
    for (const GEM_SHOP_STRUCT& good : catalogue_.Goods()) {
        if (groupDic.contains(good.stage)) {
            AddGood(good);
        }
    }
    // Both refreshes walk the cell vectors, so they come after the loops that fill them. The timer
    // then repeats the cooldown refresh to keep the countdown moving.
    RefreshGoods();
    RefreshGiftCooldowns();
    Timers::AddUpdate({this, &UIGemShop::RefreshGiftCooldowns});
}

UIGemShop::UnitCom& UIGemShop::AddUnitCom(const std::string& stage, const std::string& title,
                                          const std::string& image) {
    // The call to at() throws on an unknown stage, so callers check groupDic first, as
    // StoreGetListCallback does.
    auto& cell = Of<UnitCom>(groupDic.at(stage)->AddItemFromPool());
    auto& unit = Of<FGUI::City::FUIItemUnitComWithDot>(cell.itemBtn->Get("itemCom"));
    unit.redDot->SetVisible(false);
    unit.countText->SetText(title);
    unit.itemLoader->SetUrl(IconUrl(image));
    return cell;
}

void UIGemShop::AddGift(const IAP_STRUCT& gift) {
    UnitCom& cell = AddUnitCom(gift.stage, gift.desc, gift.image);
    // Cells come from a pool, and Set replaces a click handler left from earlier use where Add
    // would keep both. The gift is captured by value, so the handler does not depend on the
    // catalogue's copy.
    cell.self->OnClick().Set(this, [this, gift] { OnGiftClick(gift); });
    cell.img->SetVisible(false);
    // The price of a gift is a marker for how it is obtained, not an amount. Only free gifts are
    // remembered for the countdown; the label of a video gift never changes.
    if (gift.price == CommonSetting::GIFT_PRICE_REFER_TO_FREE_GEM) {
        freeGiftCells_.emplace_back(gift, cell);
    } else if (gift.price == CommonSetting::GIFT_PRICE_REFER_TO_AD_GEM) {
        cell.priceText->SetText("观看广告");
    }
}

void UIGemShop::AddGood(const GEM_SHOP_STRUCT& good) {
    UnitCom& cell = AddUnitCom(good.stage, good.desc, good.image);
    // PopupView opens the window first, and SetGoodData then fills it with the copy of the good
    // held by the handler.
    cell.self->OnClick().Set(
        this, [good] { UIManager::Instance().PopupView<UIPurchaseSecondary>().SetGoodData(good); });
    goodCells_.emplace_back(good, cell);
}

void UIGemShop::RefreshGoods() {
    const std::string& gemName = DB().ItemDB->GetName(ItemIds::GEM);
    for (const auto& [good, cell] : goodCells_) {
        // Listed and purchasable are separate questions: a good can stay on show, greyed and
        // marked as owned, when it can no longer be bought.
        const bool purchasable = GemCatalogue::IsPurchasable(good);
        cell->SetVisible(catalogue_.IsListed(good));
        cell->img->SetGrayed(!purchasable);
        cell->priceText->SetText(purchasable ? fmt::format("{0}{1}", good.price, gemName)
                                             : "已拥有");
    }
}

void UIGemShop::RefreshGiftCooldowns() {
    for (const auto& [gift, cell] : freeGiftCells_) {
        // The cast drops the fraction, so 59.9 seconds left are shown as 59.
        const auto seconds = static_cast<int>(CooldownOf(gift));
        cell->priceText->SetText(seconds > 0 ? Utils::TimeToStr(seconds) : "点击领取");
    }
}

void UIGemShop::RefreshGem() {
    gemShopCom->gemInfoBtn->Get<Label>("gemCom/countText").SetText(GlobalData::Instance().GEM);
}

void UIGemShop::OnGiftClick(const IAP_STRUCT& gift) {
    if (gift.price == CommonSetting::GIFT_PRICE_REFER_TO_FREE_GEM) {
        ApplyToGetFreeGem(gift);
    } else if (gift.price == CommonSetting::GIFT_PRICE_REFER_TO_AD_GEM) {
        ApplyToGetAdGem(gift);
        // Counts taps on the gift, not finished videos: it is sent whether or not the service lets
        // the video start.
        StatSDK::Instance().Event("DW_video_" + std::to_string(gift.id));
    }
}

void UIGemShop::ApplyToGetFreeGem(const IAP_STRUCT& gift) {
    if (CooldownOf(gift) > 0) {
        MsgManager::Instance().PopupTextTip("免费魔晶冷却中");
    } else {
        // The local cooldown is tested first, so a gift that is still cooling down costs no
        // request to the service.
        IfClaimable(gift, {this, [gift] { ClaimFreeGems(gift); }});
    }
}

void UIGemShop::ApplyToGetAdGem(const IAP_STRUCT& gift) {
    const Action play{this, [this, gift] {
                          // The ad callback receives no gift, so the chosen one is kept in
                          // curGift. It is set only when the video is about to play, not at the
                          // tap, so a refused gift does not replace it.
                          curGift = gift;
                          ShowAd();
                      }};
    // Only a gift with a limit needs the service's consent; a limit of 0 or less plays the video
    // at once.
    if (gift.limit > 0) {
        IfClaimable(gift, play);
    } else {
        play();
    }
}

void UIGemShop::IfClaimable(const IAP_STRUCT& gift, const Action& claim) {
    // The action is captured by value because the reply may come after this call has returned and
    // the caller's Action is gone.
    const auto onReply = [claim](bool canShow, const std::string& reason) {
        if (canShow) {
            claim();
        } else {
            MsgManager::Instance().PopupTextTip(reason);
        }
    };
    SelfSDK::Instance().StoreCheck(gift.id, {this, onReply});
}

void UIGemShop::ShowAd() {
    AdSDKManager& ads = AdSDKManager::Instance();
    ads.Show(ads.AD_VIDEO, {this, &UIGemShop::ShowAdCallback},
             "DW_GemShopAd_" + std::to_string(curGift.id));
}

void UIGemShop::ShowAdCallback(bool /*isRewarded*/) {
    StatSDK::Instance().Event("DW_crystal");
    // The larger value as upper bound keeps the range valid when gem_max is unset or too small:
    // gem 10 with gem_max 0 draws from 10 to 10, and gem 10 with gem_max 30 from 10 to 30. The
    // number is drawn once and captured, so the request and the tip name the same amount.
    const int gems = Utils::Random(curGift.gem, std::max(curGift.gem, curGift.gem_max));
    SelfSDK::Instance().StoreADShow(curGift.id, gems, {Unowned, [gems] { AnnounceGems(gems); }});
    StatSDK::Instance().Event("DW_crystal_get");
}

} // namespace Deepward
