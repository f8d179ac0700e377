/*
 * Adds up the health and attack of the party's team from the Hero table and lists its members,
 * once, on opening.
 */
#include "world/windows/UITeamWorld.h"

#include "city/OutsideManager.h"
#include "config/DBManager.h"
#include "config/HeroDBManager.h"
#include "world/ExploreManager.h"
#include "world/windows/TeamCell.h"

namespace Deepward {

void UITeamWorld::Awake(Handle<Node> go) {
    FUITeamWorldUI::Awake(go);
    const ExploreManager& party = ExploreManager::Instance();
    int health = 0;
    int attack = 0;
    // An id that occurs twice counts twice: two entries with 10 HP each add 20 to the health. An
    // empty team shows 0 for both sums.
    for (const int heroId : party.GetTeamMembers()) {
        const auto& hero = DB().HeroDB->GetRow(heroId);
        health += hero.HP();
        attack += hero.ATK();
        TeamCell::ShowSummary(teamWorldCom->heroList->AddItemFromPool(), heroId);
    }
    teamWorldCom->hpText->SetText(health);
    teamWorldCom->atkText->SetText(attack);
    teamWorldCom->foodText->SetText(party.Food());
    teamWorldCom->torchText->SetText(OutsideManager::Instance().GetOpenMax(OutsideType::Torch));
    teamWorldCom->closeBtn->OnClick().Add(this, &FUI::RemoveSelf);
}

} // namespace Deepward
