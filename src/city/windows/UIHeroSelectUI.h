#pragma once

#include "ui/bindings/City/FUIHeroSelectUI.h"

namespace Deepward {

/// Offers the upgrades of one hero, each with its price.
class UIHeroSelectUI : public FGUI::City::FUIHeroSelectUI {
public:
    static constexpr char UPGRADABLE_STR[] = "请选择要升级的兵种";
    static constexpr char UNUPGRADABLE_STR[] = "当前兵种已升级至最高等级";

    void Awake(Handle<Node> go) override;

    void SetHeroId(int heroId);

private:
    Button& AddChoice(const std::string& title, const std::string& icon, const Action& onClick);
    void ChooseUpgrade(int heroId);
};

} // namespace Deepward
