/*
 * Takes a typed code through two calls to the service: one to check it and one to use it. Between
 * them, a limit that came with the rewards is tested against this save, so a gift over its limit
 * does not use up the code. The gift read from the first reply is captured by value and handed out
 * in the second.
 */
#include "city/windows/UICdkey.h"

#include "city/ShopManager.h"
#include "city/StoreManager.h"
#include "core/EventManager.h"
#include "core/MsgManager.h"
#include "core/SelfSDK.h"
#include "core/save/SaveManager.h"
#include "platform/base/Strings.h"
#include "ui/UIManager.h"
#include "ui/UINewItem.h"

#include <nlohmann/json.hpp>

namespace Deepward {

void UICdkey::Awake(Handle<Node> go) {
    FUICdkeyUI::Awake(go);
    cdkeyCom->posBtn->OnClick().Add(this, &UICdkey::OnPosBtnClick);
    cdkeyCom->nameText->onSubmit.Add(this, &UICdkey::OnPosBtnClick);
    cdkeyCom->negBtn->OnClick().Add(this, &FUI::RemoveSelf);
}

UICdkey::Gift UICdkey::ReadGift(const Json& rewards) {
    Gift gift;
    // Without a GIFT_ID the gift stays empty even if other keys are present, and Receive stops
    // after the message.
    if (!rewards.contains("GIFT_ID")) {
        return gift;
    }
    gift.id = rewards["GIFT_ID"].get<int>();
    if (rewards.contains("MAX")) {
        gift.limit = rewards["MAX"].get<int>();
    }
    const Json items = rewards.value("ITEMS", Json::object());
    // JSON object keys are text, so an entry "101": 2 becomes items[101] = 2.
    for (const auto& [itemId, count] : items.items()) {
        gift.items[Strings::ParseInt(itemId).value()] = count.get<int>();
    }
    return gift;
}

void UICdkey::OnPosBtnClick() {
    const std::string code = cdkeyCom->nameText->Text();
    if (Strings::Trim(code).empty()) {
        MsgManager::Instance().PopupTextTip("兑换码不可为空");
        return;
    }
    SelfSDK::Instance().CheckCdKey(code,
                                   {this, [this, code](const std::string&, const Json& rewards) {
                                        Redeem(code, ReadGift(rewards));
                                    }});
}

void UICdkey::Redeem(const std::string& code, const Gift& gift) {
    // A gift without a limit skips the test. A limit implies an id, because ReadGift sets the id
    // first, so the id can be dereferenced here.
    if (gift.limit && !ShopManager::Instance().CheckTreasure(*gift.id, *gift.limit)) {
        MsgManager::Instance().PopupTextTip("该商品限购次数已用完");
        return;
    }
    SelfSDK::Instance().UseCdKey(
        code,
        {this, [this, gift](const std::string& message, const Json&) { Receive(message, gift); }});
}

void UICdkey::Receive(const std::string& message, const Gift& gift) {
    cdkeyCom->nameText->SetText("");
    UIManager::Instance().Alert(message);
    // This comes before the return below, since a code without a gift id can still have brought
    // gems.
    EventManager::Instance().TriggerEvent(EventEnum::OnGemChange);
    if (!gift.id) {
        return;
    }
    if (gift.limit) {
        // The redemption is recorded before the save below, as the items are, so that both are in
        // place when it runs.
        ShopManager::Instance().RecordTreasure(*gift.id);
    }
    StoreManager::Instance().Add(gift.items);
    SaveManager::Instance().AutoSaveNow();
    UIManager::Instance().PopupView<UINewItem>().SetItem(gift.items);
}

} // namespace Deepward
