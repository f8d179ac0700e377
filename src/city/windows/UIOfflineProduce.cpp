/*
 * Shows the yield of the time away and grants it when the window is confirmed or closed.
 * ShowOfflineProduce must come first, as it stores the yield that OnPosBtnClick later hands to
 * ProduceManager. The video path swaps that stored yield for the one with overflow time and then
 * ends in the same grant, so each path grants once and closes the window.
 */
#include "city/windows/UIOfflineProduce.h"

#include "city/OutsideManager.h"
#include "city/ProduceManager.h"
#include "config/DBManager.h"
#include "config/ItemDBManager.h"
#include "core/CommonSetting.h"
#include "core/Counts.h"
#include "services/AdSDKManager.h"
#include "services/StatSDK.h"
#include "ui/bindings/City/FUIItemUnitComForPurchase.h"
#include "ui/bindings/City/FUIItemUnitComWithDot.h"

#include <algorithm>
#include <fmt/format.h>

namespace Deepward {
namespace {

constexpr int MINUTE = 60;
constexpr int HOUR = 3600;
constexpr Color COUNT_COLOR = {72, 31, 3};

/// Empty below a minute.
std::string HoursAndMinutes(std::int64_t seconds) {
    std::string text;
    if (seconds >= HOUR) {
        text += fmt::format(" {0} 小时", seconds / HOUR);
    }
    // Works on the rest after full hours: 7500 seconds give 2 hours and, from the remaining 300, 5
    // minutes. An exact hour has no minutes part. A negative time passes neither test and gives an
    // empty text, which ShowTimeAway relies on for a short absence.
    if (seconds % HOUR >= MINUTE) {
        text += fmt::format(" {0} 分钟", seconds % HOUR / MINUTE);
    }
    return text;
}

} // namespace

void UIOfflineProduce::Awake(Handle<Node> go) {
    FUIOfflineProduceUI::Awake(go);
    offlineCom->closeBtn->OnClick().Add(this, &UIOfflineProduce::OnPosBtnClick);
    offlineCom->posBtn->OnClick().Add(this, &UIOfflineProduce::OnPosBtnClick);
    offlineCom->negBtn->OnClick().Add(this, &UIOfflineProduce::ShowAd);
}

void UIOfflineProduce::ShowOfflineProduce(const ItemDic& yield) {
    produce = yield;
    ShowTimeAway();
    offlineCom->produceList->RemoveChildrenToPool();
    // Only the display is filtered; the grant uses produce as it was handed in.
    for (const auto& [itemId, count] : Counts::Positive(produce)) {
        AddCom(itemId, count);
    }
}

void UIOfflineProduce::ShowTimeAway() {
    const DateTime left = ProduceManager::Instance().LastDateTime();
    const auto away = static_cast<std::int64_t>(DateTime::Now().SecondsSince(left));
    const std::string awayText = HoursAndMinutes(away);
    offlineCom->timeText->SetText("离线时间" + (awayText.empty() ? "0分钟" : awayText));

    const std::int64_t cap =
        Counts::Times(OutsideManager::Instance().GetOpenMax(OutsideType::Offline), HOUR);
    // The time beyond the cap counts, but at most one more cap of it. With a cap of 8 hours, 10
    // hours away leave 2, and 20 hours leave 8 and not 12. After 5 hours the result is negative,
    // and the controller stays on page 0.
    const std::int64_t overflowTime = std::min(cap, away - cap);
    offlineCom->overflowCtrl->SetSelectedIndex(overflowTime > 0);
    offlineCom->tipText->SetText("继续获得" + HoursAndMinutes(overflowTime) + "的限时补偿");
}

void UIOfflineProduce::AddCom(int itemId, int count) {
    auto& cell =
        Of<FGUI::City::FUIItemUnitComForPurchase>(offlineCom->produceList->AddItemFromPool());
    cell.img->SetVisible(false);
    // The purchase cell is used for another end here: the count stands where a price would, and
    // the name goes into the count text below. The button does not react to touch, as there is
    // nothing to buy.
    cell.priceText->SetText(fmt::format("×{0}", count));
    cell.priceText->SetColor(COUNT_COLOR);
    cell.itemBtn->SetTouchable(false);

    auto& unit = Of<FGUI::City::FUIItemUnitComWithDot>(cell.itemBtn->Get("itemCom"));
    unit.redDot->SetVisible(false);
    unit.countText->SetText(DB().ItemDB->GetName(itemId));
    unit.itemLoader->SetUrl(DB().ItemDB->GetUrl(itemId));
}

void UIOfflineProduce::OnPosBtnClick() {
    // Grants whatever produce holds at this moment, the plain yield or the one set by
    // ShowAdCallback.
    ProduceManager::Instance().ActualGetOfflineProduce(produce);
    RemoveSelf();
}

void UIOfflineProduce::ShowAd() {
    AdSDKManager& ads = AdSDKManager::Instance();
    ads.Show(ads.AD_VIDEO, {this, &UIOfflineProduce::ShowAdCallback},
             "DW_OfflineProduceAd_" +
                 std::to_string(CommonSetting::OFFLINE_PRODUCE_INCREACE_GEM_SHOP_ID));
}

void UIOfflineProduce::ShowAdCallback(bool /*isRewarded*/) {
    StatSDK::Instance().Event("DW_double");
    // Replaces the stored yield and does not add to it, so it has to happen before OnPosBtnClick
    // grants and closes.
    produce = ProduceManager::Instance().GetOverflowOfflineProduce(
        CommonSetting::OFFLINE_PRODUCE_OVERFLOW_MULTIPLIER);
    OnPosBtnClick();
    StatSDK::Instance().Event("DW_double_get");
}

} // namespace Deepward
