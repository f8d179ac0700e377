#pragma once

#include "tower/board/TowerGame.h"

/// Starts the 24-floor game in its scene, knows its mode, and ends it.
class GameManager : public Singleton<GameManager, TowerGame> {
public:
    /// "classic", "easy" or "magic".
    static inline std::string DIFFICULT = "classic";
    /// Set by a cheat in the story: the win is not reported.
    static inline bool DEBUG = false;

    /// In percent; 0 until the player has chosen.
    int magicModeRate = 0;

    /// The version and the mode, as the HUD and the ending show them; empty for an unknown mode.
    std::string ModeLine() const;

    const std::string& Difficult() const override { return DIFFICULT; }
    bool SaveFile(const std::string& slot) override;
    void GameWin();
    void GameOver() override;

protected:
    void Awake() override { Connect(TowerHooks::Instance().tower24); }
    void Start() override;

private:
    void RestoreState();
    void EnterSavedFloor();
    void AfterStart();
};
