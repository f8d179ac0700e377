/*
 * Sets up a floor's grid over six named groups, refreshing it only once walls are found.
 */
#include "tower/TilemapManager.h"

#include "platform/engine/Element.h"

TilemapManager::TilemapManager()
    : BoardGrid({"Doors", "Monsters", "Items", "NPC", "Stairs", "GridTrigger"}) {}

void TilemapManager::Configure(const Element& element) {
    BGM = element.Text("BGM");
}

void TilemapManager::Init() {
    if (FindWalls()) {
        DoRefresh();
    }
}
