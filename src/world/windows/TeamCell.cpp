/*
 * Copies a hero's configuration into named child elements of a cell. Show expects them inside a
 * "teamCom" child, while ShowSummary looks for them directly in the row and adds the figures. Both
 * look the hero up by id and keep nothing, so a cell must be filled again when its hero changes.
 */
#include "world/windows/TeamCell.h"

#include "config/ControlDBManager.h"
#include "config/DBManager.h"
#include "config/HeroDBManager.h"
#include "platform/ui/Controller.h"
#include "platform/ui/Label.h"
#include "platform/ui/Loader.h"

namespace Deepward::TeamCell {

void Show(Node& cell, int heroId) {
    const auto& hero = DB().HeroDB->GetRow(heroId);
    const Node& teamCom = cell.Get("teamCom");
    teamCom.Get<Loader>("_portrait").SetUrl(DB().HeroDB->GetUrl(heroId));
    teamCom.Get<Loader>("heroTypeLoader").SetUrl(DB().ControlDB->GetUrl(hero.hero_type()));
    teamCom.Get<Label>("nameText").SetText(hero.name());
    teamCom.Get<Label>("skillText").SetText(hero.skill_name());
}

void ShowSummary(Node& row, int heroId) {
    const auto& hero = DB().HeroDB->GetRow(heroId);
    row.Get<Loader>("_portrait").SetUrl(DB().HeroDB->GetUrl(heroId));
    row.Get<Label>("nameText").SetText(hero.name());
    row.Get<Label>("skillText").SetVar("name", hero.skill_name()).FlushVars();
    row.Get<Label>("hpText").SetVar("num", hero.HP()).FlushVars();
    row.Get<Label>("atkText").SetVar("num", hero.ATK()).FlushVars();
    row.Get<Label>("speedText").SetVar("num", hero.SPEED()).FlushVars();
}

void Flash(Node& unit) {
    Controller& light = Controller::Of(unit, "heightLightCtrl");
    // Page 1 is selected and page 0 straight after it. Ending on page 0 matters: the next call
    // then finds a page to change from and can flash again.
    light.SetSelectedIndex(1);
    light.SetSelectedIndex(0);
}

} // namespace Deepward::TeamCell
