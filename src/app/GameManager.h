#pragma once

#include "platform/base/DateTime.h"
#include "platform/engine/Singleton.h"
#include "services/ServiceReply.h"

namespace Deepward {

class UITransition;

/// The main scene's component: brings the main game up, follows the application's pauses, and
/// takes the game down when the scene is left.
class GameManager : public Singleton<GameManager> {
public:
    /// Whether the city or the world map has been reached.
    bool IsLoaded() const { return successLoading; }

protected:
    void Awake() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

private:
    /// False when the save was refused.
    bool LoadGame();
    void OnInitConfigs(const Json& configs);
    void ShowUI();
    void CheckConnection();
    void EnterCity();
    void EnterWorld();
    void FinishEntering();

    /// Seconds left for the game service to give its time.
    float timer = 5;
    Handle<UITransition> ui;
    bool successLoading = false;
    DateTime lastPauseDateTime;
    /// By the server's clock.
    std::int64_t newLastPauseDateTime = 0;
};

/// Makes the components of the main game's scenes known.
void RegisterMainGameComponents();

} // namespace Deepward
