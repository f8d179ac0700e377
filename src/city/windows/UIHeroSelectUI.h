#pragma once

#include "ui/bindings/City/FUIHeroSelectUI.h"

namespace Deepward {

/// Offers the upgrades of one hero, each with its price.
class UIHeroSelectUI : public FGUI::City::FUIHeroSelectUI {
public:
    static constexpr char UPGRADABLE_STR[] = "请选择要升级的兵种";
    static constexpr char UNUPGRADABLE_STR[] = "当前兵种已升级至最高等级";

    void Awake(Handle<Node> go) override;

    virtual void SetHeroId(int heroId);

protected:
    /// Lists a button for each hero, and one to leave.
    void Offer(const std::string& intro, const std::vector<int>& heroIds);
    virtual std::string Caption(int heroId) const;
    virtual void Choose(int heroId);

private:
    Button& AddChoice(const std::string& title, const std::string& icon, const Action& onClick);
};

} // namespace Deepward
