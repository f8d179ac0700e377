/*
 * Lists the heroes that the current point offers, with the count HeroManager holds of each, and
 * opens the recruiting window for the one clicked. Both ways out run through Close, which may
 * refuse.
 */
#include "world/windows/UITrainPoint.h"

#include "city/HeroManager.h"
#include "city/windows/HeroCell.h"
#include "city/windows/UIRecuit.h"
#include "config/DBManager.h"
#include "config/MapPointDBManager.h"
#include "core/MsgManager.h"
#include "ui/UIManager.h"
#include "world/ExploreManager.h"
#include "world/MapManager.h"
#include "world/windows/ListCells.h"

namespace Deepward {

void UITrainPoint::Awake(Handle<Node> go) {
    FUITrainPointUI::Awake(go);
    trainCom->titleText->SetText(DB().MapPointDB->GetRow(MapManager::Instance().CurPoint()).name());
    for (const int heroId : ExploreManager::Instance().SortedHeroes()) {
        Node& cell = ListCells::Add(*trainCom->heroList, heroId);
        HeroCell::Show(cell, heroId);
        cell.OnClick().Set(
            this, [heroId] { UIManager::Instance().PopupView<UIRecuit>().SetHeroId(heroId); });
        cell.Get<Label>("countText").SetText(HeroManager::Instance().GetHero(heroId));
    }
    trainCom->self->Get("_leaveBtn").OnClick().Add(this, &UITrainPoint::Close);
    trainCom->closeBtn->OnClick().Add(this, &UITrainPoint::Close);
}

void UITrainPoint::Close() {
    MapManager& maps = MapManager::Instance();
    // On the first visit the party can't leave without a member. With a count of 0 the tip appears
    // and the window stays; with 1, or on a later visit, ExitPoint runs and the window goes.
    if (maps.FirstTimeEnter() && ExploreManager::Instance().TeamInfo().count <= 0) {
        MsgManager::Instance().PopupTextTip("难民双膝跪地，央求与您同行（请招募一个难民）");
        return;
    }
    maps.ExitPoint();
    RemoveSelf();
}

} // namespace Deepward
