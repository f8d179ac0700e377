/*
 * Lists the save slots as buttons cloned from one template, for saving and loading alike. A click
 * keeps the slot in lastSelectInfo, then opens the pop-up for a used slot or saves straight into a
 * free one. The pop-up's actions work on lastSelectInfo, and saving, renaming and deleting end in
 * ClosePop, which redraws that slot. A button's name is its file's name, and is read back from
 * there whenever the file is needed.
 */
#include "menu/UISave.h"

#include "menu/SaveLabels.h"
#include "menu/TowerLauncher.h"
#include "platform/engine/Templates.h"
#include "platform/ui/Button.h"
#include "services/UIManager.h"
#include "tower/board/TowerGame.h"
#include "tower/save/SaveSlots.h"
#include "tower/widgets/TowerUi.h"

#include <fmt/core.h>

namespace {

/// The name of a used slot makes room for the game above it.
constexpr float NAME_DROP = 26;
constexpr Color TOWER_24_COLOR = Color::Hex(0xFFFF00);
constexpr Color TOWER_50_COLOR = Color::Hex(0x00C7FF);

void ShowSummary(const Node& summary, const SaveInfo& save) {
    Label& game = summary.Get<Label>("Game");
    game.SetText(SaveLabels::Game(save));
    game.SetColor(save.game == "50" ? TOWER_50_COLOR : TOWER_24_COLOR);
    summary.Get<Label>("FloorNum").SetText(SaveLabels::Floor(save));
    summary.Get<Label>("Attr").SetText(
        fmt::format("血{}     攻{}     防{}", save.HP, save.ATK, save.DEF));
    // Only game "24" shows a level. The empty text overwrites whatever the cloned label held.
    summary.Get<Label>("Level").SetText(save.game == "24" ? fmt::format("{}级", save.level) : "");
    summary.Get<Label>("Time").SetText(save.timestamp.Format("%Y-%m-%d  %H:%M:%S"));
}

} // namespace

void UISave::InitButtons(UISaveType newType) {
    type = newType;
    const bool loads = type == UISaveType::Load;
    Get<Label>("titleText").SetText(loads ? "读档" : "存档");
    Get<Button>("popDoButton").SetTitle(loads ? "确认读档" : "覆盖存档");
    // The automatic and fast saves can be loaded, but are not offered as places to save into.
    if (loads) {
        for (const char* file : {SaveSlots::AUTOSAVE, "fastsave", "fastsave_50"}) {
            AddSlot(file);
        }
    }
    for (int number = 1; number <= SaveSlots::maxSave; ++number) {
        AddSlot(fmt::format("save{}", number));
    }
    // AddSlot looks up and clones this template, so it may go only after the last slot has been
    // added.
    Get("cloneButton").Destroy();
    FocusOn(buttons);
}

void UISave::Start() {
    HoldHero();
    HidePad();
    Bind("quit", {this, [this] { CloseNow(); }});
    Bind("popDoButton", {this, &UISave::OnDoButtonClick});
    Bind("popRenameButton", {this, &UISave::OnRenameButtonClick});
    Bind("popDeleteButton", {this, &UISave::OnDeleteButtonClick});
    Bind("popCloseButton", {this, &UISave::ClosePop});
}

void UISave::AddSlot(const std::string& file) {
    const Node& cloneButton = Get("cloneButton");
    Button& button = Templates::Clone(cloneButton, *cloneButton.Parent()).To<Button>();
    button.SetName(file);
    Show(button);
    buttons.emplace_back(Bind(button, {this, [this, &button] { OnItemClick(button); }}));
}

void UISave::Show(const Node& button) {
    const std::optional<SaveInfo> save = SaveSlots::LoadSaveFileInfo(button.Name());
    // There are three cases: no save, a damaged one and a readable one. Only the last shows a
    // summary and may carry a name chosen by the player.
    const bool readable = save && !save->damaged;
    Label& name = button.Get<Label>("Name");
    name.SetText(readable && !save->saveName.empty() ? save->saveName
                                                     : SaveLabels::Slot(button.Name()));
    name.SetOffset({0, readable ? NAME_DROP : 0});
    // This label is hidden for a readable save, so a save that is present here can only be a
    // damaged one.
    button.Get<Label>("NoSave").SetText(save ? SaveSlots::DAMAGED_TEXT : "空");
    button.Get("NoSave").SetActive(!readable);
    button.Get("Summary").SetActive(readable);
    if (readable) {
        ShowSummary(button.Get("Summary"), *save);
    }
}

void UISave::OnItemClick(Button& button) {
    lastSelectInfo = button;
    // Keeps a used slot from being overwritten by a mere click, since saving over it takes the
    // pop-up's button.
    if (SaveSlots::Exists(button.Name())) {
        ShowPop();
    } else if (type == UISaveType::Save) {
        DoSave();
    } else {
        TowerUi::Tip("存档不存在");
    }
}

void UISave::ShowPop() {
    Get("popObject").SetActive(true);
    Get<Label>("popTitle").SetText(lastSelectInfo->Get<Label>("Name").Text());
    FocusOnRows({{"popDoButton"}, {"popRenameButton"}, {"popCloseButton"}});
}

void UISave::ClosePop() {
    // The slot may just have been saved, renamed or deleted, so its button is filled again. After
    // a save into a free slot the pop-up was never open, and switching it off changes nothing.
    Show(*lastSelectInfo);
    Get("popObject").SetActive(false);
    FocusOn(buttons, 1, lastSelectInfo);
}

void UISave::OnDoButtonClick() {
    type == UISaveType::Load ? DoLoad() : DoSave();
}

void UISave::DoSave() {
    TowerGame::Instance()->SaveFile(lastSelectInfo->Name());
    ClosePop();
}

void UISave::DoLoad() {
    // The file is read again at this moment. A damaged save is passed on as well, because Continue
    // refuses it with a tip.
    if (const auto save = SaveSlots::LoadSaveFileInfo(lastSelectInfo->Name())) {
        TowerLauncher::Continue(lastSelectInfo->Name(), *save);
    }
}

void UISave::OnRenameButtonClick() {
    UIManager::Instance()->InputBox(SaveSlots::GetSaveName(lastSelectInfo->Name()),
                                    {this, &UISave::OnInputBoxCallback});
}

void UISave::OnInputBoxCallback(const std::string& text) {
    SaveSlots::Rename(lastSelectInfo->Name(), text);
    ClosePop();
}

void UISave::OnDeleteButtonClick() {
    UIManager::Instance()->Confirm("确认要删除该存档吗？", {this, &UISave::DoDelete});
}

void UISave::DoDelete() {
    SaveSlots::Report(SaveSlots::Delete(lastSelectInfo->Name()));
    ClosePop();
}
