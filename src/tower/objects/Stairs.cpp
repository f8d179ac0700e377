/*
 * Reads a destination from the map element and loads that floor when the hero steps on the spot.
 */
#include "tower/objects/Stairs.h"

#include "platform/base/Log.h"
#include "platform/engine/Element.h"
#include "tower/board/Board.h"
#include "tower/board/FloorKeeper.h"

void Stairs::Configure(const Element& element) {
    toFloorNum = element.Int("toFloorNum", toFloorNum);
    const Vec2 cell = element.Vector("toGrid", toGrid.ToVec2());
    // The casts drop fractions, so 3.9 becomes cell 3.
    toGrid = {static_cast<int>(cell.x), static_cast<int>(cell.y)};
}

void Stairs::OnHeroArrives() {
    FloorKeeper& floors = *FloorKeeper::Instance();
    // Both halves are checked before loading; a bad destination is logged and no floor is loaded.
    if (floors.HasFloor(toFloorNum) && Board::Contains(toGrid)) {
        floors.LoadMap(toFloorNum, toGrid);
    } else {
        Log::Error("Stairs Config Error. toFloorNum: {} , toGrid: ({}, {})", toFloorNum, toGrid.x,
                   toGrid.y);
    }
}
