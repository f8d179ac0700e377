#pragma once

#include "core/I_Manager.h"
#include "core/TutorialMapEnum.h"
#include "platform/base/SingletonTemplate.h"
#include "world/FirstRun.h"

#include <vector>

class Node;

namespace Deepward {

/// Directs a new player's first run: the room in which the princess speaks, the corridor that leads
/// to the city, and the opening story. Nothing of it is saved.
class TutorialManager : public SingletonTemplate<TutorialManager>,
                        public I_Manager,
                        public FirstRun {
public:
    /// Begins the first run.
    void Init() override;
    void Dispose() override { ClearData(); }
    void ClearData();

    bool FirstTimeEnter() const;
    bool ChatComplete() const;

    void UnlockMap() override;
    void UnlockMap(TutorialMapEnum map);
    void CaptureRuin() override;
    bool CheckMoveValidity(Cell dest) override;
    void ArriveInCity() override;

    /// Opens a chat window with the princess's next line.
    void TellStory();
    /// Lets the party through to the stair. The story as it stands ends the room before that.
    void OpenTheDoor();
    /// Travels from the room to the corridor.
    void EndVelk();

private:
    void OnMapLoaded();
    void HandleVelkMap();
    void HandleTutorialMap();
    void OnStepEnd(Vec2 /*position*/) { EndVelk(); }
    void EnterCorridor();
    void OnFogClear(const std::vector<Cell>& cleared, const std::vector<Cell>& edges);
    void ShowFinger();
    void HideFinger();
    void StartGame();

    Handle<Node> dragonfly;
    Handle<Node> door;
    Handle<Node> cameraFocus;
    Handle<Node> stair;
    bool doorTipShowed = false;
    bool doorPassable = false;
    int chatCounter = 0;
    /// The camera's lens outside the room.
    float usualLens_ = 0;
};

} // namespace Deepward
