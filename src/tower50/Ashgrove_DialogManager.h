#pragma once

#include "tower/board/StoryBridge.h"

/// The bridge between the 50-floor game and its story. A cell is a column and a row.
class Ashgrove_DialogManager : public Singleton<Ashgrove_DialogManager, StoryBridge> {
public:
    void OpenShop(int shopId) override;

    // Commands on the floor.
    void OpenDoor(const std::string& name, bool notDestroy);
    void CloseDoor(const std::string& name);
    void TriggerHiddenWall(const std::string& name);
    /// Lets an object walk there.
    void Move(const std::string& path, int col, int row);
    /// Slides an object there in a straight line, leaving the grid as it is.
    void TweenTo(const std::string& path, int col, int row, float seconds);
    /// `paths` are joined by "|". A hidden object does not count as existing.
    bool CheckAllExists(const std::string& paths) const;
    bool CheckAllNotExists(const std::string& paths) const;
    void Battle(const std::string& monsterName);
    /// The monster strikes first.
    void BeBattle(const std::string& monsterName);
    void ShowBoom(int col, int row);
    void HideMap();
    void DeleteWall(int col, int row);

    // Commands on other floors.
    void FlyTo(int floorNum, int col, int row);
    /// Never lowers it.
    void SetMaxFloorNum(int floorNum);
    void DeleteWallInOtherFloor(int floorNum, int col, int row);
    void SetActiveInOtherFloor(int floorNum, const std::string& path, bool active);

    // Commands on the hero. A rate is in percent.
    /// False, with nothing taken, when he has less.
    bool SubGold(int amount);
    void AddATKByRate(float rate);
    void AddDEFByRate(float rate);
    void AddATKDEFByRate(float rate);
    /// The hero of the prologue, and the one who starts the climb.
    void InitAttr();
    void InitPlayerAttr();

    // Sounds, windows and signals.
    void PlayBgMusic(const std::string& clip, bool loop);
    void PlaySound(const std::string& clip);
    void GameEndChoice();
    void TriggerDialogEnd(const std::string& dialogId);

protected:
    void AddCommands(StoryCommands& commands) override;

private:
    void AddFloorCommands(StoryCommands& commands);
    void AddHeroCommands(StoryCommands& commands);
};
