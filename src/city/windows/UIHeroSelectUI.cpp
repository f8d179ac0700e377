/*
 * Lists heroes as buttons and passes the chosen one on to UIRecuit. SetHeroId picks the upgrades
 * and the intro, and Offer rebuilds the list from them. Caption and Choose are virtual, so a
 * derived window can reuse Offer with its own labels and its own result.
 */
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
    // Without upgrades the intro says so, and the button to leave is the only one in the list.
    Offer(upgradedHeroes.empty() ? UNUPGRADABLE_STR : UPGRADABLE_STR, upgradedHeroes);
}

void UIHeroSelectUI::Offer(const std::string& intro, const std::vector<int>& heroIds) {
    heroSelectCom->introText->SetText(intro);
    // Clearing first lets Offer be called again on an open window without piling up old buttons.
    heroSelectCom->heroSelectList->RemoveChildrenToPool();
    for (const int heroId : heroIds) {
        Button& choice = AddChoice(Caption(heroId), DB().HeroDB->GetUrl(heroId),
                                   {this, [this, heroId] { Choose(heroId); }});
        choice.SetName(std::to_string(heroId));
    }
    AddChoice("离开", "", {this, &FUI::RemoveSelf});
}

std::string UIHeroSelectUI::Caption(int heroId) const {
    return DB().HeroDB->GetName(heroId) + "（" + UIRecuit::CostText(heroId) + "）";
}

Button& UIHeroSelectUI::AddChoice(const std::string& title, const std::string& icon,
                                  const Action& onClick) {
    auto& button = heroSelectCom->heroSelectList->AddItemFromPool().To<Button>();
    button.SetTitle(title);
    button.SetIcon(icon);
    // Buttons are reused from the pool, so Set has to replace the handler of the hero they stood
    // for before.
    button.OnClick().Set(onClick);
    return button;
}

void UIHeroSelectUI::Choose(int heroId) {
    UIManager::Instance().PopupView<UIRecuit>().SetHeroId(heroId);
    RemoveSelf();
}

} // namespace Deepward
