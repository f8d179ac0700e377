#pragma once

#include "tower/board/TowerGame.h"
#include "tower50/rules/Ashgrove_Mode.h"

/// Starts the 50-floor game in its scene, knows its mode, and ends it.
class Ashgrove_GameManager : public Singleton<Ashgrove_GameManager, TowerGame> {
public:
    /// The ending of a hero who walks away from the last fight.
    static constexpr int GAVE_UP = -1;

    /// "classic", "easy", "ancient" or "difficult".
    static inline std::string DIFFICULT = "classic";
    /// Travels with the saved game: its win is not reported.
    static inline bool DEBUG = false;

    /// 1 to 3 for the three last bosses, or GAVE_UP.
    int GameWinType = 0;

    static Ashgrove_Mode Mode() { return ModeNamed(DIFFICULT); }
    /// The version and the mode, as the HUD and the ending show them; empty for an unknown mode.
    static std::string ModeLine();

    const std::string& Difficult() const override { return DIFFICULT; }
    bool SaveFile(const std::string& slot) override;
    /// Takes a share of the lock for a while. The scene keeps the time, so the share comes back
    /// whatever becomes of the caller.
    void HoldHeroFor(float seconds, const Action& afterwards = {});
    void GameWin(int type);
    void GameOver() override;

protected:
    void Awake() override;
    void Start() override;

private:
    void RestoreState() const;
    void EquipNewHero() const;
    void End(const std::string& window);

    bool ended_ = false;
};
