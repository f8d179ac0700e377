#pragma once

#include "ui/bindings/City/FUIPointUI.h"

namespace Deepward {

class MapNode;

/// On arrival, before the fight of a floor, or after the last floor.
enum class PointInfoType { Entry = 1, StairUp = 2, Exit = 3 };

/// One page of the point that the party stands on: what it is, and the way in or on. It holds the
/// party while it is open.
class UIPoint : public FGUI::City::FUIPointUI {
public:
    void Awake(Handle<Node> go) override;
    void Dispose() override;

    static void Open(PointInfoType page);
    void SetPointInfoType(PointInfoType page);
    /// Shows a chest or a camp of the trial instead. That half is in UIPointTrial.cpp.
    void SetPointInfoType_rouge(MapNode& node);

private:
    void ShowTexts();
    void BindButtons();
    void SetMainAction(const std::string& caption, void (UIPoint::*action)());
    void EntryPoint();
    void StartBattle();
    void TeleportToNextMap();
    void ExitPoint();

    void ShowCamp();
    void ShowChest();
    void LeaveTrialRoom();
    /// A camp has been used: it allows one recruit or one upgrade.
    void BtnToAsh();
    void OnCloseBtnClick_rouge();

    PointInfoType type = PointInfoType::Entry;
    /// The chest or camp shown, in the trial.
    Handle<MapNode> trialRoom;
};

} // namespace Deepward
