#pragma once

#include "platform/engine/Singleton.h"

class BoardGrid;
class BoardMonster;

/// What the map managers of both towers share: the one floor in the scene, its hero, and a second
/// floor off the screen for the flight window's preview.
class FloorKeeper : public Singleton<FloorKeeper> {
public:
    int maxFloorNum = -1;
    bool hasShowMonsterCost = false;
    bool hasGetFlyTools = false;

    int curFloorNum() const { return curFloorNum_; }
    Handle<Node> curMap() const { return curMap_; }
    /// An object of the current floor, such as "Doors/Gate".
    Handle<Node> Find(const std::string& path) const;

    bool HasFloor(int floorNum) const;
    /// Saves the floor being left, also as the autosave, and puts the hero on another.
    virtual void LoadMap(int floorNum, Cell cell) = 0;
    /// Builds a floor, as it was last left, where the flight window's camera sees it.
    virtual void LoadMapSnapshot(int floorNum) = 0;
    /// Makes or updates the damage label of every monster.
    void ShowMonsterCost() const;
    std::vector<Handle<BoardMonster>> ActiveMonsters() const;

    void MovePlayerToStairs(bool upStairs) const;
    void CloseMapSnapshot();

    /// None between floors and outside the towers.
    static Handle<BoardGrid> CurrentGrid();
    /// Has the current floor's grid rebuilt shortly.
    static void RefreshGrid();

protected:
    virtual std::string TemplateOf(int floorNum) const = 0;
    /// Destroys the current floor at once and builds another, as its template has it.
    Node& ReplaceFloor(int floorNum);
    Node& ReplaceSnapshot(int floorNum);
    void PlaceHero(const std::string& templatePath, Cell cell) const;

    /// The components of the active objects of a group.
    template <class T>
    std::vector<Handle<T>> ActiveIn(const std::string& group) const {
        const Handle<Node> holder = Find(group);
        auto found = holder ? holder->GetComponentsInChildren<T>() : std::vector<Handle<T>>{};
        std::erase_if(found, [](const auto& one) { return !one->GetNode().IsActiveInHierarchy(); });
        return found;
    }

private:
    int curFloorNum_ = 0;
    Handle<Node> curMap_;
    Handle<Node> snapshotMap;
};
