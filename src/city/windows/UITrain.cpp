/*
 * Lists the heroes in the city and opens the recruit and hero popups. New heroes get a row through
 * AddCom, while a recruitment only redraws counts through OnRecuit. No row index is stored: it is
 * worked out from the sorted hero list each time.
 */
#include "city/windows/UITrain.h"

#include "city/HeroManager.h"
#include "city/windows/HeroCell.h"
#include "city/windows/ItemGrid.h"
#include "city/windows/UIHeroSelectUI.h"
#include "city/windows/UIRecuit.h"
#include "config/DBManager.h"
#include "config/HeroDBManager.h"
#include "core/Counts.h"
#include "core/EventManager.h"
#include "ui/UIManager.h"

namespace Deepward {
namespace {

// A hero's place in SortedHeroes is also its row in heroList, for inserting and for finding it
// again.
int GetIndexById(int heroId) {
    return PlaceOf(heroId, HeroManager::Instance().SortedHeroes());
}

} // namespace

void UITrain::Awake(Handle<Node> go) {
    FUITrainUI::Awake(go);
    for (const int heroId : HeroManager::Instance().SortedHeroes()) {
        AddCom(heroId);
    }
    trainCom->recuitBtn->OnClick().Add(
        this, [] { UIManager::Instance().PopupView<UIRecuit>().SetHeroId(DEFAULT_RECRUIT); });
    trainCom->closeBtn->OnClick().Add(this, &FUI::RemoveSelf);
    mask->OnClick().Add(this, &FUI::RemoveSelf);

    EventManager& bus = EventManager::Instance();
    bus.AddEventListener(EventEnum::OnNewHeroRecuit, this, &UITrain::AddCom);
    bus.AddEventListener(EventEnum::OnRecuit, this, &UITrain::OnRecuit);
}

void UITrain::AddCom(int heroId) {
    // Inserting at the sorted place shifts the later rows along with the list. The hero must
    // already be in SortedHeroes when this runs.
    Node& row = trainCom->heroList->InsertItemFromPool(GetIndexById(heroId));
    HeroCell::Show(row, heroId);
    row.OnClick().Set(
        this, [heroId] { UIManager::Instance().PopupView<UIHeroSelectUI>().SetHeroId(heroId); });
    RefreshCom(heroId);
}

void UITrain::RefreshCom(int heroId) {
    HeroCell::ShowCount(trainCom->heroList->ChildAt(GetIndexById(heroId)),
                        HeroManager::Instance().GetHero(heroId));
    trainCom->self->Get("emptyText").SetVisible(Counts::Sum(HeroManager::Instance().Heroes()) == 0);
}

void UITrain::OnRecuit(int heroId) {
    RefreshCom(heroId);
    const int predecessor = DB().HeroDB->GetPreHeroId(heroId);
    // A hero without a predecessor has an id here that is in no hero row, and so no second count
    // to redraw.
    if (DB().HeroDB->IsHero(predecessor)) {
        RefreshCom(predecessor);
    }
}

} // namespace Deepward
