/*
 * Draws the current map as a board inside a viewport and lets the pointer drag it. Awake depends
 * on its order: InitGridCom sizes the board, InitEdge reads that size into one BoardAxis per
 * direction, and InitPos uses both axes to centre the party's cell. Dragging moves the board by
 * the pointer's steps through the axes. After release SpringBack runs every frame until the
 * position stops changing.
 */
#include "world/windows/UIMap.h"

#include "config/DBManager.h"
#include "config/MapPointDBManager.h"
#include "core/RcrsSetting.h"
#include "platform/base/Time.h"
#include "platform/base/Timers.h"
#include "platform/engine/Image.h"
#include "platform/ui/Pointer.h"
#include "platform/ui/UIPackage.h"
#include "world/MapManager.h"
#include "world/scene/GridMapManager.h"
#include "world/scene/Player.h"
#include "world/windows/FogFiller.h"

namespace Deepward {
namespace {

constexpr char PARCHMENT[] = "ui://City/parchment";
constexpr char FOG_PIECE[] = "gezi_01";
constexpr char LINE_PIECE[] = "MapLine";

/// Null for a point that has no mark.
const char* MarkOf(PointType type, PointStatus status) {
    switch (type) {
    case PointType::Battle:
        return status == PointStatus::Capture || status == PointStatus::Collect
                   ? RcrsSetting::MAP_MARK_CAPTURE
                   : RcrsSetting::MAP_MARK_BATTLE;
    case PointType::Seal:
        // A captured seal takes the portal mark because UIPoint then offers a teleport from it.
        return status == PointStatus::Capture ? RcrsSetting::MAP_MARK_PORTAL
                                              : RcrsSetting::MAP_MARK_BATTLE;
    case PointType::Selectable:
    case PointType::Tree:
        return RcrsSetting::MAP_MARK_BATTLE;
    case PointType::Bar:
        return RcrsSetting::MAP_MARK_BAR;
    case PointType::Shop:
        return RcrsSetting::MAP_MARK_SHOP;
    case PointType::Portal:
        return RcrsSetting::MAP_MARK_PORTAL;
    case PointType::City:
        return RcrsSetting::MAP_MARK_CITY;
    case PointType::Arena:
        return RcrsSetting::MAP_MARK_ARENA;
    case PointType::Boss:
        return RcrsSetting::MAP_MARK_BOSS;
    default:
        return nullptr;
    }
}

/// The party's mark is drawn pointing down.
float RotationOf(MoveDirection facing) {
    // Indexed by the numeric value of MoveDirection, so the order must match that enum and its
    // values must stay within 0 to 4. A value of 3, for example, gives 270 degrees.
    constexpr float DEGREES[] = {0, 0, 90, 270, 180};
    return DEGREES[static_cast<int>(facing)];
}

} // namespace

void UIMap::PrepareParchment() {
    Image::Prepare(PARCHMENT);
}

void UIMap::Awake(Handle<Node> go) {
    FUIMapUI::Awake(go);
    groupCom = mapCom->gridGroupCom->self;
    gridCom = mapCom->gridGroupCom->gridCom->self;
    // The grid node starts out one cell wide. Its width must be read here, before InitGridCom
    // stretches the node to the whole map.
    gridLength = gridCom->Size().x;
    mapCom->closeBtn->OnClick().Add(this, &FUI::RemoveSelf);
    InitGridCom();
    InitEdge();
    InitPos();
    groupCom->Pointer().down.Add(this, &UIMap::OnTouchBegin);
    groupCom->Pointer().move.Add(this, &UIMap::OnTouchMove);
    groupCom->Pointer().up.Add(this, &UIMap::OnTouchEnd);
}

Vec2 UIMap::MapPosToBoardPos(Cell cell) const {
    // Map rows count up from the bottom, board positions down from the top, so y is flipped. With
    // height 10 and cells of 50, cell (2, 0) lands at (100, 450) and cell (2, 9) at (100, 0).
    return Cell{cell.x, MapManager::Instance().CurMap().height - 1 - cell.y}.ToVec2() * gridLength;
}

void UIMap::InitGridCom() {
    const MapManager& maps = MapManager::Instance();
    const MapData& map = maps.CurMap();
    // This comes before DrawLines, which takes the length and number of its lines from the board's
    // size.
    gridCom->SetSize(map.Size().ToVec2() * gridLength);
    DrawLines();
    for (const auto& [cell, pointId] : map.points) {
        const char* mark = MarkOf(DB().MapPointDB->GetPointType(pointId), map.pointStatus.at(cell));
        if (mark != nullptr && map.Visible(cell)) {
            AddMark(mark, cell);
        }
    }
    AddMark(RcrsSetting::MAP_MARK_PLAYER, maps.CurPos())
        .SetRotation(RotationOf(GridMapManager::Instance().GetPlayer()->FaceTo()));
    for (const auto& [pos, size] : FogFiller::FillFogRectangles(map.fog, map.width, map.height)) {
        // A fog rectangle extends upwards in map rows from pos, so its top left corner on the
        // board belongs to its highest row. With height 10, pos (2, 3) and size (4, 2), the corner
        // cell is (2, 4), and the piece covers board rows 5 and 6.
        const Vec2 corner = MapPosToBoardPos({pos.x, pos.y + size.y - 1});
        const Vec2 extent = size.ToVec2() * gridLength;
        AddPiece(FOG_PIECE, {corner.x, corner.y, extent.x, extent.y});
    }
}

void UIMap::DrawLines() {
    const Vec2 board = gridCom->Size();
    // Lines run only between cells, not along the border: a board 150 wide with cells of 50 gets
    // them at 50 and 100.
    for (float x = gridLength; x < board.x; x += gridLength) {
        AddPiece(LINE_PIECE, {x, 0, 1, board.y});
    }
    for (float y = gridLength; y < board.y; y += gridLength) {
        AddPiece(LINE_PIECE, {0, y, board.x, 1});
    }
}

Node& UIMap::AddPiece(const char* component, Rect area) {
    Node& piece = *UIPackage::CreateObject(UIPackageName, component, gridCom);
    piece.SetPosition(area.Origin());
    piece.SetSize(area.Size());
    return piece;
}

Node& UIMap::AddMark(const char* component, Cell cell) {
    Node& mark = *UIPackage::CreateObject(UIPackageName, component, gridCom);
    // The mark keeps its own size and is centred in the cell: 30 wide in a cell of 50, it is
    // shifted by 10. A mark larger than the cell gets a negative shift and overhangs evenly.
    mark.SetPosition(MapPosToBoardPos(cell) + (Vec2{gridLength, gridLength} - mark.Size()) / 2);
    return mark;
}

void UIMap::InitEdge() {
    across_ = {gridCom->Size().x, groupCom->Size().x};
    down_ = {gridCom->Size().y, groupCom->Size().y};
}

void UIMap::InitPos() {
    const Vec2 party = MapPosToBoardPos(MapManager::Instance().CurPos());
    gridCom->SetPosition(
        {across_.Centring(party.x, gridLength), down_.Centring(party.y, gridLength)});
}

void UIMap::OnTouchBegin() {
    // A new touch must stop the spring, or it would keep moving the board against the finger.
    Timers::Remove({this, &UIMap::SpringBack});
    lastInput = Pointer::Position();
}

void UIMap::OnTouchMove() {
    const Vec2 delta = Pointer::Position() - lastInput;
    // Updated on every move, so delta is the step since the last move and not the distance from
    // where the touch began.
    lastInput = Pointer::Position();
    const Vec2 position = gridCom->Position();
    gridCom->SetPosition(
        {across_.Dragged(position.x, delta.x), down_.Dragged(position.y, delta.y)});
}

void UIMap::OnTouchEnd() {
    // Started on every release, even when the board is already in place; SpringBack then removes
    // itself on its first run.
    Timers::AddUpdate({this, &UIMap::SpringBack});
}

void UIMap::SpringBack() {
    const Vec2 position = gridCom->Position();
    const Vec2 next{across_.SprungBack(position.x, Time::DELTA),
                    down_.SprungBack(position.y, Time::DELTA)};
    // The exact comparison works because the update ends only once both axes return the position
    // they were given.
    if (next == position) {
        Timers::Remove({this, &UIMap::SpringBack});
    } else {
        gridCom->SetPosition(next);
    }
}

} // namespace Deepward
