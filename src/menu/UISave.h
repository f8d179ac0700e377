#pragma once

#include "tower/widgets/TowerWindow.h"

enum class UISaveType { Save, Load };

/// Lists the slots of both towers, to save into or load from, rename and delete.
class UISave : public TowerWindow {
public:
    /// Whoever opens the window calls this at once.
    void InitButtons(UISaveType newType);

protected:
    void Start() override;

private:
    void AddSlot(const std::string& file);
    /// Fills a slot's button, which is named after its file.
    static void Show(const Node& button);

    void OnItemClick(Button& button);
    void ShowPop();
    void ClosePop();
    void OnDoButtonClick();
    void DoSave();
    void DoLoad();
    void OnRenameButtonClick();
    void OnInputBoxCallback(const std::string& text);
    void OnDeleteButtonClick();
    void DoDelete();

    std::vector<Handle<Button>> buttons;
    /// The slot last clicked.
    Handle<Button> lastSelectInfo;
    UISaveType type = UISaveType::Load;
};
