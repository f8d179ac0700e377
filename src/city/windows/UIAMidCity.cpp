/*
 * Lists the buildings of the town page, each with its button, text, guide and click action, and
 * hands the list to BuildingButtons. Some entries add red dot types, and the construct button also
 * has a condition of its own. That condition depends on what can be built, so the event for a
 * changed building requirement refreshes this one button.
 */
#include "city/windows/UIAMidCity.h"

#include "city/BuildRequireManager.h"
#include "city/windows/Open.h"
#include "city/windows/UIConstruct.h"
#include "city/windows/UICraft.h"
#include "city/windows/UIShop.h"
#include "city/windows/UIStore.h"
#include "city/windows/UITrain.h"
#include "core/EventManager.h"
#include "world/MapManager.h"
#include "world/windows/UICarryBag.h"

namespace Deepward {
namespace {

bool CanBuildSomething() {
    return BuildRequireManager::Instance().ValidCount() > 0;
}

void PackForLastMap() {
    // The destination is set on the window that PopupView returns, which is why this action cannot
    // be a plain Open.
    UIManager::Instance().PopupView<UICarryBag>().SetDest(MapManager::Instance().LastNormalMapId());
}

} // namespace

void UIAMidCity::Awake(Handle<Node> go) {
    FUIAMidCityUI::Awake(go);
    using enum GuideContent;
    std::vector<BuildingButtons::Building> town = {
        {marketBtn, "市集", MarketBtnUnlock, Open<UIShop>, {RedDotType::Good}},
        {constructBtn,
         "建造",
         ConstructBtnUnlock,
         Open<UIConstruct>,
         {RedDotType::Build},
         CanBuildSomething},
        {craftBtn, "制造", CraftBtnUnlock, Open<UICraft>, {RedDotType::Craft}},
        {trainBtn, "训练", TrainBtnUnlock, Open<UITrain>},
        {barBtn, "探险", BarBtnUnlock, PackForLastMap},
        {storeBtn, "仓库", StoreBtnUnlock, Open<UIStore>, {RedDotType::Item}},
    };
    buildings_.Init(*this, std::move(town));
    EventManager::Instance().AddEventListener(EventEnum::OnBuildingRequireStatusChange, this,
                                              &UIAMidCity::OnBuildingRequireStatusChange);
}

} // namespace Deepward
