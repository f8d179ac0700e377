#include "world/windows/UIPortalPoint.h"

#include "config/DBManager.h"
#include "config/MapDBManager.h"
#include "core/CommonSetting.h"
#include "platform/base/Log.h"
#include "world/MapManager.h"
#include "world/windows/ListCells.h"
#include "world/windows/UIWorld.h"

namespace Deepward {

void UIPortalPoint::Awake(Handle<Node> go) {
    FUIPortalPointUI::Awake(go);
    const MapManager& maps = MapManager::Instance();
    for (const int mapId : maps.UnlockedMapIds()) {
        if (mapId == maps.CurMapId() || mapId == CommonSetting::SPECIAL_MAP_ID) {
            continue;
        }
        auto& button = ListCells::Add(*portalPointCom->mapList, mapId).To<Button>();
        button.SetTitle(fmt::format("{}.{}", mapId, DB().MapDB->GetName(mapId)));
        button.SetIcon(DB().MapDB->GetBannerUrl(mapId));
        button.OnClick().Set(this, [this, mapId] {
            UIWorld::TravelTo(mapId, {this, &FUI::RemoveSelf});
        });
    }
    if (portalPointCom->mapList->ChildCount() == 0) {
        portalPointCom->self->Get<Label>("_hintText")
            .SetText("还没有别的地图可去，先解开这里的封印吧");
    }
    portalPointCom->quitBtn->OnClick().Add(this, &UIPortalPoint::Leave);
    portalPointCom->closeBtn->OnClick().Add(this, &UIPortalPoint::Leave);
}

void UIPortalPoint::Leave() {
    MapManager::Instance().ExitPoint();
    RemoveSelf();
}

} // namespace Deepward
