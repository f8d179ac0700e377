/*
 * Declares the forge window's state, a chosen blueprint with two mode switches, and the handlers
 * that redraw its parts. Item changes and armament count changes arrive through separate handlers.
 * ForgeTimes turns the continuous mode flag into a number of pieces.
 */
#pragma once

#include "city/windows/CostSlot.h"
#include "city/windows/ItemGrid.h"
#include "ui/bindings/City/FUIForgeUI.h"

#include <array>

namespace Deepward {

/// The forge: the blueprints, the chosen one with its cost, and every stored armament.
class UIForge : public FGUI::City::FUIForgeUI {
public:
    static constexpr int MAX_MATERIAL_TYPE_COUNT = 3;
    static constexpr float FORGE_DURATION = 2;
    static constexpr int CONTINUOUS_FORGE_TIMES = 5;

    void Awake(Handle<Node> go) override;
    void Dispose() override;

private:
    void InitBlueprintList();
    void SelectBlueprint(int blueprintId);
    void RefreshMaterialInfo();
    void RefreshArmamentCountInfo();
    void OnItemChange(int itemId);
    // The argument is ignored because the count is refreshed as a whole.
    void OnArmamentCountChange(int /*serialIdOrIndex*/) { RefreshArmamentCountInfo(); }
    void SwitchContinuousForgeMode();
    void SwitchSkipForgeMode();
    // Yields 5 in continuous mode and 1 otherwise.
    int ForgeTimes() const { return continuousForgeMode ? CONTINUOUS_FORGE_TIMES : 1; }
    void OnForgeBtnClick();

    int selectedBlueprintId = 0;
    bool continuousForgeMode = false;
    bool skipForgeMode = false;
    ItemGrid blueprints_;
    std::array<CostSlot, MAX_MATERIAL_TYPE_COUNT> materials_;
};

} // namespace Deepward
