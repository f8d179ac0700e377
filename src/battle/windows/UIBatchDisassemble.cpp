/*
 * Offers a button per quality limit and disassembles everything up to the chosen one after a
 * confirmation. The limit travels from the button's handler through the question to
 * DisassembleUpTo, which reports the outcome and closes the window.
 */
#include "battle/windows/UIBatchDisassemble.h"

#include "battle/ArmamentManager.h"
#include "battle/windows/ForgeTexts.h"
#include "core/MsgManager.h"
#include "core/RcrsSetting.h"
#include "ui/UIManager.h"

#include <fmt/format.h>

namespace Deepward {
namespace {

constexpr std::string_view MAIN_BUTTON = "ui://City/QualityMainBtn";

} // namespace

void UIBatchDisassemble::Awake(Handle<Node> go) {
    FUIBatchDisassembleUI::Awake(go);
    mask->OnClick().Add(this, &FUI::RemoveSelf);
    batchCom->closeBtn->OnClick().Add(this, &FUI::RemoveSelf);
    // The captions close the colour tag that AddQualityButton opens, so only the quality's name is
    // coloured.
    AddQualityButton(ArmamentQualityEnum::Normal, "普通[/color]品质");
    AddQualityButton(ArmamentQualityEnum::Rare, "稀有[/color]及以下品质");
    AddQualityButton(ArmamentQualityEnum::Epic, "史诗[/color]及以下品质");
    AddQualityButton(ArmamentQualityEnum::Legend, "传奇[/color]及以下品质");
    AddButton("离开").OnClick().Set(this, &FUI::RemoveSelf);
}

Button& UIBatchDisassemble::AddButton(const std::string& title, std::string_view look) {
    auto& button = batchCom->operateList->AddItemFromPool(look).To<Button>();
    button.SetTitle(title);
    return button;
}

void UIBatchDisassemble::AddQualityButton(ArmamentQualityEnum limit, const std::string& caption) {
    // The lowest limit alone gets the special look; the others take the list's own button.
    const std::string_view look = limit == ArmamentQualityEnum::Normal ? MAIN_BUTTON : "";
    Button& button =
        AddButton("[color=" + RcrsSetting::QUALITY_COLOR_HEX.at(limit) + "]" + caption, look);
    // The handler belongs to the very button it refers to, and the limit is copied.
    button.OnClick().Set(this, [this, limit, &button] { OnQualitySelectBtnClick(limit, button); });
}

void UIBatchDisassemble::OnQualitySelectBtnClick(ArmamentQualityEnum limit, const Button& button) {
    // Reuses the button's title, colour tags included, so question and button always name the same
    // range.
    UIManager::Instance().ConfirmOperate("是否拆解所有" + button.Title() + "的军械", false,
                                         "批量拆解",
                                         {this, [this, limit] { DisassembleUpTo(limit); }});
}

void UIBatchDisassemble::DisassembleUpTo(ArmamentQualityEnum limit) {
    const auto [pieces, reward] = ArmamentManager::Instance().DisassembleUpTo(limit);
    // With no matching piece there is no reward to tell, but the window closes all the same.
    if (pieces == 0) {
        MsgManager::Instance().PopupTextTip("没有符合条件的军械");
    } else {
        MsgManager::Instance().PopupTextTip(fmt::format("共拆解{0}件军械", pieces));
        ForgeTexts::TellScrap(reward);
    }
    RemoveSelf();
}

} // namespace Deepward
