#pragma once

#include "battle/Armament.h"
#include "ui/bindings/City/FUIBatchDisassembleUI.h"

#include <string_view>

namespace Deepward {

/// Disassembles all spare armaments up to a quality at once. Ancient ones are never offered.
class UIBatchDisassemble : public FGUI::City::FUIBatchDisassembleUI {
public:
    void Awake(Handle<Node> go) override;

private:
    /// An empty look is the list's own button.
    Button& AddButton(const std::string& title, std::string_view look = {});
    void AddQualityButton(ArmamentQualityEnum limit, const std::string& caption);
    void OnQualitySelectBtnClick(ArmamentQualityEnum limit, const Button& button);
    void DisassembleUpTo(ArmamentQualityEnum limit);
};

} // namespace Deepward
