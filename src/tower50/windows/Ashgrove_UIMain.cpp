/*
 * Keeps the HUD of the 50-floor game in step with the hero and handles its buttons. Changes to the
 * attributes or the bag are debounced and then redrawn from the current state, so the redraw needs
 * no details of what changed. The bar of tools is set up once in Awake, where each button is tied
 * to an item; later redraws only change how the buttons look and where they stand. Clicks check
 * their conditions through Require before anything is used or opened.
 */
#include "tower50/windows/Ashgrove_UIMain.h"

#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "services/BundleManager.h"
#include "services/NodeSprites.h"
#include "tower/widgets/TowerUi.h"
#include "tower50/Ashgrove_BagManager.h"
#include "tower50/Ashgrove_GameManager.h"
#include "tower50/Ashgrove_MapManager.h"
#include "tower50/rules/Ashgrove_Ids.h"
#include "tower50/save/Ashgrove_SaveLoad.h"

#include <algorithm>
#include <array>

using namespace Ashgrove_ItemId;
using TowerUi::Require;

namespace {

// Several changes in quick succession, such as a pickup that alters more than one item, lead to
// one redraw.
constexpr float REDRAW_DELAY = 0.1F;

/// The five pieces of a kind, the best first; an index is a frame of the sheet of equipment.
template <class T>
using Pieces = std::array<T, 5>;

// The three arrays of a kind belong together by position, so a change to one needs the same change
// in the others. Swords use frames 0 to 4 of the sheet and shields 5 to 9.
constexpr Pieces<int> weaponeIds = {SACRED_SWORD, HOLY_SWORD, KNIGHT_SWORD, SILVER_SWORD,
                                    IRON_SWORD};
constexpr Pieces<const char*> weaponeNames = {"神圣剑", "圣剑", "骑士剑", "银剑", "铁剑"};
constexpr Pieces<int> weaponeIndex = {4, 3, 2, 1, 0};
constexpr Pieces<int> shieldIds = {SACRED_SHIELD, HOLY_SHIELD, KNIGHT_SHIELD, SILVER_SHIELD,
                                   IRON_SHIELD};
constexpr Pieces<const char*> shieldNames = {"神圣盾", "圣盾", "骑士盾", "银盾", "铁盾"};
constexpr Pieces<int> shieldIndex = {9, 8, 7, 6, 5};

void ShowBestHeld(const Pieces<int>& ids, const Pieces<const char*>& names,
                  const Pieces<int>& frames, Label& name, Node& icon) {
    // The ids run from best to worst, so the first one held is the best. With the silver and the
    // iron sword in the bag this gives 3, and so the name "银剑" and frame 1. With none held it
    // gives 5, which is past the end of the arrays and must not be used as an index.
    const auto best =
        std::ranges::find_if(ids, [](int id) { return HeroBag::Instance()->Holds(id); }) -
        ids.begin();
    const bool isHeld = best < std::ssize(ids);
    name.SetText(isHeld ? names[best] : "无");
    icon.SetActive(isHeld);
    if (isHeld) {
        Utils::ChangeSprite(icon, "Sprites/item3.png", frames[best]);
    }
}

} // namespace

Ashgrove_UIMain::Ashgrove_UIMain()
    : TowerHud({.fastSaveSlot = "fastsave_50",
                .helpTemplate = "Prefabs_50/UI/Help",
                .statPrefix = "Ashgrove_",
                .cheatFloor = Ashgrove_MapManager::TOP_FLOOR - 1}) {}

void Ashgrove_UIMain::Awake() {
    TowerHud::Awake();
    for (const Handle<Node>& button : Get("bagItems").Children()) {
        // The item id is the part of the button's name before the first underscore: "12_Tool"
        // gives 12. A name that does not start with a number gives 0, which OnBagItemClick reports
        // as not configured.
        const int itemId = Strings::ParseInt(Strings::Split(button->Name(), '_').at(0)).value_or(0);
        button->OnClick().Add(this, [itemId] { OnBagItemClick(itemId); });
        bagItems.emplace_back(itemId, button->To<Button>());
    }
}

void Ashgrove_UIMain::OnFloorChanged() {
    Get<Label>("floorNumText").SetText(Ashgrove_MapManager::FloorLabel(CurrentFloor()));
    Get<Label>("versionText").SetText(Ashgrove_GameManager::ModeLine());
}

void Ashgrove_UIMain::OnPlayerAttributeChanged() {
    Debounce({this, &Ashgrove_UIMain::ShowAttributes}, REDRAW_DELAY);
}

void Ashgrove_UIMain::OnBagChanged() {
    Debounce({this, &Ashgrove_UIMain::RedrawBag}, REDRAW_DELAY);
}

void Ashgrove_UIMain::RedrawBag() {
    ShowKeys();
    RefreshButtonsStatus();
    RefreshEquipment();
    RefreshBagItems();
}

void Ashgrove_UIMain::RefreshButtonsStatus() {
    ShowGiftCount();
    // The shop button follows the floor flyer, because QuickShop demands that item too.
    ShowAvailable(Get<Button>("shopButton"), Holds(FLOOR_FLYER));
}

void Ashgrove_UIMain::RefreshEquipment() const {
    ShowBestHeld(weaponeIds, weaponeNames, weaponeIndex, Get<Label>("weaponText"),
                 Get("weaponIcon"));
    ShowBestHeld(shieldIds, shieldNames, shieldIndex, Get<Label>("shieldText"), Get("shieldIcon"));
}

void Ashgrove_UIMain::RefreshBagItems() const {
    int place = 0;
    for (const auto& [itemId, button] : bagItems) {
        const int count = HeroBag::Instance()->GetItem(itemId);
        ShowAvailable(*button, count > 0);
        // The number is optional: a button without a "Num" child is still enabled and moved.
        if (const Handle<Node> number = button->Find("Num")) {
            number->SetActive(count > 0);
            number->Get<Label>("Text").SetText(count);
        }
        if (count > 0) {
            // Held items move to the front and keep the template's order, since bagItems itself is
            // never reordered. If the first and third of three are held, they take places 0 and 1
            // and the second ends up behind them.
            button->SetSiblingIndex(place++);
        }
    }
}

void Ashgrove_UIMain::OnBagItemClick(int itemId) {
    if (itemId == 0) {
        Log::Error("没有配置 item_id");
    } else if (Require(Holds(itemId), "还没有获得该道具")) {
        Ashgrove_BagManager::Instance()->UseItem(itemId, false);
    }
}

void Ashgrove_UIMain::Fly() {
    if (Require(CurrentFloor() >= Ashgrove_MapManager::BASEMENT,
                "上到10层以后，才可以使用飞行器")) {
        FlyCallback(true);
        Ashgrove_BagManager::Instance()->UseItem(FLOOR_FLYER, true);
    }
}

void Ashgrove_UIMain::QuickShop() {
    // The checks stop at the first one that fails, so the later conditions are not even looked at.
    if (Require(Holds(FLOOR_FLYER), "获得飞行器后开启") &&
        Require(CurrentFloor() != Ashgrove_MapManager::TOP_FLOOR, "当前楼层不可使用快捷商店") &&
        Require(Ashgrove_MapManager::Instance()->IsHeroByStairs(), "快捷商店必须在楼梯旁使用")) {
        TowerUi::Open("Prefabs_50/UI/QuickShop");
    }
}

bool Ashgrove_UIMain::IsReadable(const std::string& slot) const {
    return Ashgrove_SaveLoad::IsReadable(slot);
}

void Ashgrove_UIMain::LoadFastSave(const std::string& slot) {
    // The slot is loaded before the scene, so that the new scene starts from that game.
    SaveSlots::LoadFile(slot);
    Runekeep::BundleManager::LoadScene("Ashgrove_MainScene");
}
