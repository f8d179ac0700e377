/*
 * Shows the store's goods and carries out purchases. Start asks the service for the list,
 * StoreGetListCallback keeps the items in gem_list, and ShowNormal makes a row for each item
 * offered at the current stage. Since stage is read only then, SetStage has to be called before
 * the list arrives. A row's button leads to StoreBuy, where the sign of the price picks the way:
 * gems go straight to the service and then to StoreEffect, videos go through StoreAD, StoreADShow
 * and StoreADCallback.
 */
#include "menu/UIStore.h"

#include "menu/HeroReward.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/engine/Desktop.h"
#include "platform/engine/Image.h"
#include "platform/ui/Button.h"
#include "services/AdSDKManager.h"
#include "services/BundleManager.h"
#include "services/EventManager.h"
#include "services/GlobalData.h"
#include "services/NodeSprites.h"
#include "services/SelfSDK.h"
#include "services/StatSDK.h"
#include "services/UIManager.h"
#include "tower/widgets/TowerUi.h"

#include <algorithm>
#include <nlohmann/json.hpp>

using Runekeep::SelfSDK;

namespace {

// Shorter input is dropped without a word to the player and never reaches the service.
constexpr int SHORTEST_CODE = 6;
/// The shelf grows with its goods, and scrolls beyond that.
constexpr int FEWEST_ROWS = 2;
constexpr int MOST_ROWS = 5;
constexpr float ROW_PITCH = 126;
constexpr float SHELF_MARGIN = 26;
constexpr const char* BOUGHT = "购买成功";

// The fields read with at() are required: a missing one throws and ends the reading of the list.
// Only bonus and limit may be absent, and then count as 0, which means no discount and no check
// before a video.
GEM_STORE_STRUCT ReadItem(const Json& item) {
    return {.store_id = item.at("id"),
            .price = item.at("price"),
            .desc = item.at("desc"),
            .bonus = item.value("bonus", 0),
            .stage = item.at("stage"),
            .effectType = item.at("effectType"),
            .effectNum = item.at("effectNum"),
            .image = item.at("image"),
            .limit = item.value("limit", 0)};
}

// A uid of 0 or less means that nobody is logged in; the player is then told to log in from the
// main menu.
std::string AccountLine() {
    const int uid = GlobalData::Instance().uid;
    if (uid <= 0) {
        return "当前未登录账号，请到主界面登录。所有游戏和晶阁的魔晶是共用的";
    }
    return fmt::format("当前的登录账号ID[<color=red>{0}</color>]。所有游戏和晶阁的魔晶是共用的",
                       uid);
}

/// The service names the picture, so only a file that the package lists will do.
void ShowIcon(Image& icon, const std::string& path) {
    using Runekeep::BundleManager;
    // A picture that is not listed becomes an empty sprite, which hides the icon below and leaves
    // its size alone, so the row still works without it.
    const Sprite picture =
        BundleManager::CheckLocationValid(path) ? BundleManager::LoadSprite(path) : Sprite();
    icon.SetSprite(picture);
    icon.SetActive(static_cast<bool>(picture));
    if (picture) {
        icon.SetSize(picture.Size());
    }
}

} // namespace

void UIStore::Awake() {
    Expose("SetStage", &UIStore::SetStage);
    // The gem count also follows gems taken elsewhere while this window is open.
    EventManager::Instance().AddEventListener("OnFreeGEMTaken", this, &UIStore::ShowGems);
}

void UIStore::Start() {
    HidePad();
    HoldHero();
    PopIn("Bg");
    Bind("closeBtn", {this, [this] { PopOut("Bg"); }});
    Bind("cdkey_button", {this, &UIStore::OnCdKeyClick});
    ShowGems();
    Get<Label>("uid_text").SetText(AccountLine());
    SelfSDK::Instance().StoreGetList({this, &UIStore::StoreGetListCallback});
}

void UIStore::OnDestroy() {
    // Pairs with the listener added in Awake, so that the event no longer reaches a window that is
    // gone.
    EventManager::Instance().RemoveEventListeners(this);
    TowerWindow::OnDestroy();
}

void UIStore::ShowGems() {
    Get<Label>("gem_num").SetText(GlobalData::Instance().GEM);
}

void UIStore::StoreGetListCallback(const Json& list, const std::string& help) {
    Get<Label>("help_text").SetText(help);
    ShowGems();
    if (list.contains("gem")) {
        // Items are added to what gem_list already holds, which fits the single request that Start
        // makes.
        std::ranges::transform(list["gem"], std::back_inserter(gem_list), ReadItem);
    }
    if (list.contains("cdkey")) {
        Get("cdkey_button").SetActive(true);
        Get<Label>("cdkey_button/Desc").SetText(list["cdkey"].value("text", ""));
    }
    if (list.contains("afd")) {
        // The url is copied into the action, because the list belongs to the reply and the click
        // comes later.
        const std::string url = list["afd"].value("url", "");
        Bind("afd_button", {this, [url] { Desktop::OpenUrl(url); }}).SetActive(true);
    }
    ShowNormal();
}

void UIStore::ShowNormal() {
    Utils::ChangeSprite(Get("normal_tap"), "Sprites/UI/frame/TabMenuFrame_n.png", -1);
    Get("normal_scroll").SetActive(true);
    std::vector<Handle<Button>> buttons;
    for (const GEM_STORE_STRUCT& item : gem_list) {
        // Whole parts are compared, not substrings: "out|24" is offered at stage "24" but not at
        // stage "2". An item with no matching part gets no row.
        if (std::ranges::count(Strings::Split(item.stage, '|'), stage) > 0) {
            buttons.emplace_back(AddRow(item));
        }
    }
    // Counted before the three fixed buttons join the vector, since they take no room on the
    // shelf. No goods still give 2 rows and a height of 26 + 126 * 2 = 278; seven goods give 5
    // rows and 656, and the rest is scrolled to.
    const int rows = std::clamp(static_cast<int>(buttons.size()), FEWEST_ROWS, MOST_ROWS);
    Get("Shelf").SetHeight(SHELF_MARGIN + ROW_PITCH * static_cast<float>(rows));
    for (const char* name : {"princessBtn", "cdkey_button", "afd_button"}) {
        buttons.emplace_back(Get<Button>(name));
    }
    FocusOn(buttons);
}

Button& UIStore::AddRow(const GEM_STORE_STRUCT& item) {
    Node& row = Templates::Clone(Get("Content/item"), Get("Content"));
    row.SetName(fmt::format("item_{}", item.store_id));
    row.SetActive(true);
    ShowIcon(row.Get<Image>("iconItem/icon"), item.image + ".png");
    row.Get<Label>("desc").SetText(item.desc);
    // The discount label is filled in either way but shows only above 0.
    row.Get("bonusItem").SetActive(item.bonus > 0);
    row.Get<Label>("bonusItem/bonus").SetText(fmt::format("{}% 折扣", item.bonus));
    row.Get<Label>("priceButton/price").SetText(item.price);
    // Exactly one of the two marks shows. A price of 0 counts as a gem price, as it does in
    // StoreBuy.
    row.Get("priceButton/AD").SetActive(item.price < 0);
    row.Get("priceButton/gem").SetActive(item.price >= 0);
    // The item is captured by value, so the button does not depend on where gem_list keeps its
    // elements.
    return Bind(row.Get<Button>("priceButton"), {this, [this, item] { StoreBuy(item); }});
}

void UIStore::StoreBuy(const GEM_STORE_STRUCT& item) {
    if (item.price < 0) {
        StoreAD(item.store_id, item.limit);
        return;
    }
    // Checked before the service is asked, because afterwards the gems would be spent on something
    // this game cannot give. An empty type passes, as such an item has no effect to look up.
    if (!item.effectType.empty() && !HeroReward::IsKnown(item.effectType)) {
        TowerUi::Tip("当前版本，不支持购买该商品");
        return;
    }
    // The gems are gone once the service has answered, so the goods must not depend on this window.
    const auto onBought = [store = Handle(this), item] {
        // The handle is tested because the player may have closed the store before the answer
        // came; only the gem count needs the window.
        if (store) {
            store->ShowGems();
        }
        UIManager::Instance()->Alert(BOUGHT);
        StoreEffect(item.effectType, item.effectNum);
    };
    // The reply is tied to the UIManager and not to this window, so that closing the store does
    // not lose the goods.
    SelfSDK::Instance().StoreBuy(item.store_id, {UIManager::Instance().Get(), onBought});
}

// Static, so that it can still run for a purchase answered after the store has closed.
void UIStore::StoreEffect(const std::string& effectType, int effectNum) {
    HeroReward::Give(effectType, effectNum);
}

void UIStore::StoreAD(int store_id, int limit) {
    // Without a limit the video starts at once. With one, the service answers first, and a refusal
    // shows its message instead of the video.
    if (limit <= 0) {
        StoreADShow(store_id);
        return;
    }
    const auto onAnswer = [this, store_id](bool canShow, const std::string& msg) {
        canShow ? StoreADShow(store_id) : TowerUi::Tip(msg);
    };
    SelfSDK::Instance().StoreCheck(store_id, {this, onAnswer});
}

void UIStore::StoreADShow(int store_id) {
    // StoreADCallback is not told which item the video was for, so the id is kept here, before the
    // video starts.
    cur_store_id = store_id;
    AdSDKManager& videos = AdSDKManager::Instance();
    videos.Show(videos.AD_VIDEO, {this, &UIStore::StoreADCallback},
                fmt::format("StoreAD_{}", store_id));
    StatSDK::Instance().Event("StoreAD");
}

void UIStore::StoreADCallback(bool isRewarded) {
    Log::Info("StoreADCallback , isRewarded: {}", isRewarded ? "True" : "False");
    const auto onPaid = [this] {
        ShowGems();
        TowerUi::Tip(BOUGHT);
    };
    SelfSDK::Instance().StoreADShow(cur_store_id, 0, {this, onPaid});
}

void UIStore::OnCdKeyClick() {
    // Gems belong to an account, so a code cannot be entered without one.
    if (GlobalData::Instance().uid <= 0) {
        TowerUi::Tip("请先在主界面登录账号，魔晶与账号绑定");
        return;
    }
    UIManager::Instance()->InputBox("", {this, &UIStore::OnCdKeyInputBoxCallback});
}

void UIStore::OnCdKeyInputBoxCallback(const std::string& code) {
    // Five characters are ignored and six are sent; an empty input ends here too.
    if (Strings::Length(code) < SHORTEST_CODE) {
        return;
    }
    const auto onReply = [this](const std::string& msg) {
        ShowGems();
        UIManager::Instance()->Alert(msg);
    };
    SelfSDK::Instance().UseCdKey(code, {this, onReply});
}
