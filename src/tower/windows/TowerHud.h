#pragma once

#include "platform/engine/Component.h"

class Button;

/// What the HUDs of both towers share: the hero's numbers and keys, and the buttons that do the
/// same in both.
class TowerHud : public Component {
protected:
    struct Setup {
        const char* fastSaveSlot;
        const char* helpTemplate;
        /// Goes before the names of its statistics.
        const char* statPrefix;
        /// The highest floor that the cheat opens.
        int cheatFloor;
    };

    explicit TowerHud(const Setup& setup) : setup_(setup) {}

    void Awake() override;
    void OnDestroy() override;

    virtual void OnFloorChanged() = 0;
    virtual void OnPlayerAttributeChanged() = 0;
    virtual void OnBagChanged() = 0;
    virtual void RefreshButtonsStatus() = 0;

    virtual void Fly() = 0;
    virtual void QuickShop() = 0;
    virtual void Gift();
    virtual void Store();
    void FastLoad();
    virtual bool IsReadable(const std::string& slot) const = 0;
    virtual void LoadFastSave(const std::string& slot) = 0;

    /// Life, attack, defence and gold, and the damage labels that follow from them.
    void ShowAttributes() const;
    void ShowKeys() const;
    void ShowGiftCount() const;
    /// Counts a use of the flight button.
    void FlyCallback(bool isRewarded);
    /// Calls back after a delay, once however often it is asked meanwhile.
    void Debounce(const Action& redraw, float delay);

    static int CurrentFloor();
    static bool Holds(int itemId);
    static void ShowAvailable(Button& button, bool available);

private:
    void ShowMonsterCost() { ShowMonsterCostCallback(true); }
    void ShowMonsterCostCallback(bool isRewarded);
    void FastSave();
    void OnFastLoadConfirmed();
    void Menu();
    void Help();
    void Achievement();
    void OnGMClick();

    Setup setup_;
    int gmClickTimes = 0;
};
