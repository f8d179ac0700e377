/*
 * Lists the maps that the party can teleport to, each as a button with name and banner, and
 * travels to the one tapped. Destinations chooses the maps for both PrepareBanners and Awake, so
 * the pictures prepared ahead are the ones shown.
 */
#include "world/windows/UIPortalPoint.h"

#include "config/DBManager.h"
#include "config/MapDBManager.h"
#include "core/CommonSetting.h"
#include "platform/base/Log.h"
#include "platform/engine/Image.h"
#include "world/MapManager.h"
#include "world/windows/ListCells.h"
#include "world/windows/UIWorld.h"

namespace Deepward {
namespace {

/// Every unlocked map but this one and the special one.
std::vector<int> Destinations() {
    const MapManager& maps = MapManager::Instance();
    std::vector<int> destinations;
    for (const int mapId : maps.UnlockedMapIds()) {
        if (mapId != maps.CurMapId() && mapId != CommonSetting::SPECIAL_MAP_ID) {
            destinations.push_back(mapId);
        }
    }
    return destinations;
}

} // namespace

void UIPortalPoint::PrepareBanners() {
    for (const int mapId : Destinations()) {
        Image::Prepare(DB().MapDB->GetBannerUrl(mapId));
    }
}

void UIPortalPoint::Awake(Handle<Node> go) {
    FUIPortalPointUI::Awake(go);
    for (const int mapId : Destinations()) {
        auto& button = ListCells::Add(*portalPointCom->mapList, mapId).To<Button>();
        button.SetTitle(fmt::format("{}.{}", mapId, DB().MapDB->GetName(mapId)));
        button.SetIcon(DB().MapDB->GetBannerUrl(mapId));
        // The id is captured by value, as the handler runs long after the loop has ended.
        button.OnClick().Set(this, [this, mapId] {
            // The window closes through the callback given to TravelTo, not at the moment of the
            // tap.
            UIWorld::TravelTo(mapId, {this, &FUI::RemoveSelf});
        });
    }
    // With no destination the list would be blank, so a hint tells the player to open the seal
    // here first.
    if (portalPointCom->mapList->ChildCount() == 0) {
        portalPointCom->self->Get<Label>("_hintText")
            .SetText("还没有别的地图可去，先解开这里的封印吧");
    }
    portalPointCom->quitBtn->OnClick().Add(this, &UIPortalPoint::Leave);
    portalPointCom->closeBtn->OnClick().Add(this, &UIPortalPoint::Leave);
}

void UIPortalPoint::Leave() {
    // Closing without travelling also has to exit the point, which RemoveSelf alone is not asked
    // to do.
    MapManager::Instance().ExitPoint();
    RemoveSelf();
}

} // namespace Deepward
