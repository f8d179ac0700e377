/*
 * Shows a map point as one still picture with a name label that the fog can hide. Show builds
 * both, SetConfigId reloads the picture, and RefreshName updates the label's visibility. Images
 * are looked up in MapManager by cell, so the marker has to stand on a cell that the current map
 * lists as a point.
 */
#include "world/scene/Point.h"

#include "core/EventManager.h"
#include "core/RcrsSetting.h"
#include "platform/base/Log.h"
#include "services/BundleManager.h"
#include "world/MapManager.h"
#include "world/scene/GridMapManager.h"

#include <algorithm>

namespace Deepward {
namespace {

constexpr float PIXELS_PER_CELL = 128;
constexpr int NAME_SORTING_ORDER = 1;

Sprite AtlasSprite(const std::string& atlas, const std::string& name) {
    return BundleManager::LoadSubSpriteByName("Tilemap/Tiles/" + atlas + ".png", name);
}

} // namespace

Point::Point(Cell cell, int pointId) : Entity(EntityType::Point, cell) {
    _configId = pointId;
}

void Point::Show() {
    if (node) {
        return;
    }
    EntityShow("Point", GridMapManager::Instance().Root(), fmt::format("Point_{}", _configId));
    if (node) {
        SetSprite();
        AddName();
    }
}

void Point::SetConfigId(int pointId) {
    _configId = pointId;
    if (node) {
        SetSprite();
    }
}

void Point::SetSprite() {
    // A single frame never animates, because the frame clock skips lists shorter than 2.
    SetSpriteFrames({AtlasSprite("points", MapManager::Instance().GetPointImg(Grid()))}, 0);
}

void Point::AddName() {
    const MapManager& maps = MapManager::Instance();
    const bool yellow = std::ranges::count(RcrsSetting::YELLOW_POINT_NAME_MAP, maps.CurMapId()) > 0;
    const Sprite label =
        AtlasSprite(yellow ? "pointNamesYellow" : "pointNames", maps.GetPointNameImg(Grid()));
    // Without a label image name_ stays none, and later RefreshName calls do nothing.
    if (!label) {
        return;
    }
    name_ = node->Add<SpriteNode>("Name");
    name_->SetSprite(label);
    // Pixels become cells: a label of 256 by 64 is 2 by 0.5.
    name_->SetSize(label.Size() / PIXELS_PER_CELL);
    name_->SetPosition(RcrsSetting::POINT_NAME_IMG_POS_OFFSET);
    name_->SetSortingOrder(NAME_SORTING_ORDER);
    RefreshName();
}

void Point::RefreshName() {
    if (name_) {
        name_->SetVisible(MapManager::Instance().CurMap().Visible(Grid()));
    }
}

void Point::OnTrigger() {
    Log::Info("({}, {}) Trigger", Grid().x, Grid().y);
    EventManager::Instance().TriggerEvent(EventEnum::OnPointTrigger);
}

} // namespace Deepward
