#include "city/windows/UIHeroSelectUI.h"

#include "city/HeroManager.h"
#include "city/windows/UIRecuit.h"
#include "config/DBManager.h"
#include "config/HeroDBManager.h"
#include "ui/UIManager.h"

namespace Deepward {

void UIHeroSelectUI::Awake(Handle<Node> go) {
    FUIHeroSelectUI::Awake(go);
    heroSelectCom->closeBtn->OnClick().Add(this, &FUI::RemoveSelf);
    mask->OnClick().Add(this, &FUI::RemoveSelf);
}

void UIHeroSelectUI::SetHeroId(int heroId) {
    const std::vector<int>& upgradedHeroes = HeroManager::Instance().GetUpgradedHeroes(heroId);
    heroSelectCom->introText->SetText(upgradedHeroes.empty() ? UNUPGRADABLE_STR : UPGRADABLE_STR);
    heroSelectCom->heroSelectList->RemoveChildrenToPool();
    for (const int upgrade : upgradedHeroes) {
        Button& choice = AddChoice(
            DB().HeroDB->GetName(upgrade) + "（" + UIRecuit::CostText(upgrade) + "）",
            DB().HeroDB->GetUrl(upgrade), {this, [this, upgrade] { ChooseUpgrade(upgrade); }});
        choice.SetName(std::to_string(upgrade));
    }
    AddChoice("离开", "", {this, &FUI::RemoveSelf});
}

Button& UIHeroSelectUI::AddChoice(const std::string& title, const std::string& icon,
                                  const Action& onClick) {
    auto& button = heroSelectCom->heroSelectList->AddItemFromPool().To<Button>();
    button.SetTitle(title);
    button.SetIcon(icon);
    button.OnClick().Set(onClick);
    return button;
}

void UIHeroSelectUI::ChooseUpgrade(int heroId) {
    UIManager::Instance().PopupView<UIRecuit>().SetHeroId(heroId);
    RemoveSelf();
}

} // namespace Deepward
