/*
 * Lists the buildings of the hill page and hands them to BuildingButtons. The strengthen and
 * armament buttons have a condition in place of red dot types, and the events registered at the
 * end of Awake refresh them when the answer may have changed.
 */
#include "city/windows/UIBMidCity.h"

#include "battle/RoleManager.h"
#include "battle/windows/UIForge.h"
#include "battle/windows/UIRole.h"
#include "city/StrengthenManager.h"
#include "city/windows/Open.h"
#include "city/windows/UIStrengthen.h"
#include "city/windows/UITemple.h"
#include "core/CommonSetting.h"
#include "core/EventManager.h"
#include "world/windows/UICarryBag.h"

namespace Deepward {
namespace {

bool CanStrengthen() {
    return StrengthenManager::Instance().HasEnoughNeed();
}

bool HasUnspentPoints() {
    const auto [spent, total] = RoleManager::Instance().GetAllocationPointInfo();
    // With 3 of 5 points spent this is true; with all 5 spent, or with no points at all, it is
    // false.
    return total > spent;
}

void PackForSearch() {
    UIManager::Instance().PopupView<UICarryBag>().SetDest(CommonSetting::SPECIAL_MAP_ID);
}

void OpenRole() {
    // The window needs a call after it opens, so it cannot go through the plain Open.
    UIManager::Instance().PopupView<UIRole>().SetCitin(true);
}

} // namespace

void UIBMidCity::Awake(Handle<Node> go) {
    FUIBMidCityUI::Awake(go);
    using enum GuideContent;
    std::vector<BuildingButtons::Building> hill = {
        {templeBtn, "神殿", TempleBtnUnlock, Open<UITemple>},
        {strengthenBtn, "赋能", StrengthenBtnUnlock, Open<UIStrengthen>, {}, CanStrengthen},
        {armamentBtn, "军械", ArmamentBtnUnlock, OpenRole, {}, HasUnspentPoints},
        {forgeBtn,
         "锻造",
         ForgeBtnUnlock,
         Open<UIForge>,
         {RedDotType::Blueprint, RedDotType::Armament}},
        {searchBtn, "搜索", SearchBtnUnlock, PackForSearch},
    };
    buildings_.Init(*this, std::move(hill));

    EventManager& bus = EventManager::Instance();
    bus.AddEventListener(EventEnum::OnStrengthenNeedStatusChange, this,
                         &UIBMidCity::OnStrengthenNeedStatusChange);
    // This event and the level-up below lead to the same button, whose condition compares the
    // spent points with the total.
    bus.AddEventListener(EventEnum::OnAllocatablePointUse, this,
                         &UIBMidCity::OnAllocatablePointUse);
    bus.AddEventListener(EventEnum::OnRoleLevelUp, this, &UIBMidCity::RefreshArmamentBtn);
}

} // namespace Deepward
