/*
 * Fills the cells of a hero list from the config tables. Show writes what belongs to the hero and
 * ShowCount what belongs to the player's stock, so a list without amounts can leave the second
 * out.
 */
#include "city/windows/HeroCell.h"

#include "config/ControlDBManager.h"
#include "config/DBManager.h"
#include "config/ExtraSkillDBManager.h"
#include "config/HeroDBManager.h"
#include "platform/ui/Label.h"
#include "platform/ui/Loader.h"

namespace Deepward::HeroCell {

std::string ExtraSkillName(int heroId) {
    const auto& skills = DB().HeroDB->GetRow(heroId).extra_skill();
    // front() must not be called on an empty list, so a hero without extra skills gets the word
    // for none.
    return skills.empty() ? "无" : DB().ExtraSkillDB->GetRow(skills.front()).skill_name();
}

void Show(Node& row, int heroId) {
    const auto& heroes = DB().HeroDB;
    const auto& hero = heroes->GetRow(heroId);
    const Node& heroCom = row.Get("heroCom");
    heroCom.Get<Label>("nameText").SetText(hero.name());
    heroCom.Get<Label>("skillText").SetText(hero.skill_name());
    heroCom.Get<Label>("hpText").SetText(hero.HP());
    heroCom.Get<Label>("atkText").SetText(hero.ATK());
    heroCom.Get<Label>("speedText").SetText(hero.SPEED());
    heroCom.Get<Label>("buffText").SetText(ExtraSkillName(heroId));
    heroCom.Get<Loader>("_portrait").SetUrl(heroes->GetUrl(heroId));
    heroCom.Get<Loader>("heroLoader").SetUrl(DB().ControlDB->GetUrlTypeTwo(hero.hero_type()));

    auto& stars = heroCom.Get<Loader>("levelLoader");
    stars.SetUrl(heroes->GetLevelUrlTypeTwo(heroId));
    // Set both ways, so that a row filled again for another hero gets its stars back after one
    // without a picture.
    stars.SetVisible(!stars.Url().empty());
}

void ShowCount(Node& row, int count) {
    // A row hidden at 0 comes back with the next positive count.
    row.SetVisible(count > 0);
    row.Get<Label>("heroCom/countText").SetText(count);
}

} // namespace Deepward::HeroCell
