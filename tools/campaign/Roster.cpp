/*
 * Turns the state of the roster into wishes, a line-up and a measure of strength. Each place is
 * tied to one line of training by its index, and Places works out afresh who holds it; the wishes,
 * the line-up and the readiness check all start from that answer. A wish carries its cost and a
 * callback that presses the city's button before it acts.
 */
#include "campaign/Roster.h"

#include "battle/BattleBonuses.h"
#include "battle/Character.h"
#include "battle/Team.h"
#include "campaign/Game.h"
#include "city/HeroManager.h"
#include "config/HeroDBManager.h"
#include "config/ItemIds.h"

#include <fmt/format.h>
#include <span>

namespace Deepward::Campaign::Roster {
namespace {

constexpr int RECRUIT = 10000;
/// The first hero of each line, in the order in which the places open: swordsman, archer, guard,
/// apprentice, acolyte, and the falconer from the oasis.
constexpr int LINES[] = {10001, 10016, 10006, 10011, 10021, 10026};

// The Team limit must not exceed the number of lines listed, or the span would reach past the
// array.
std::span<const int> OpenLines() {
    return std::span(LINES).first(Limit(OutsideType::Team));
}

/// The furthest hero of a line among those counted; 0 for none.
int BestOf(int line, const ItemDic& heroes) {
    // The first match is returned, so the order of this list decides who counts as furthest.
    for (const int heroId : HeroManager::Instance().GetSelfAndAllSuccessors(line)) {
        if (Counts::Of(heroes, heroId) > 0) {
            return heroId;
        }
    }
    return 0;
}

/// Who holds each place: the line's hero, else a recruit who is yet to be trained, else 0.
std::vector<int> Places() {
    const HeroManager& roster = HeroManager::Instance();
    int recruits = roster.GetHero(RECRUIT);
    std::vector<int> places;
    for (const int line : OpenLines()) {
        const int best = BestOf(line, roster.Heroes());
        // A recruit is used up only by an empty line: with two recruits and three empty lines, the
        // places become 10000, 10000 and 0.
        places.push_back(best == 0 && recruits-- > 0 ? RECRUIT : best);
    }
    return places;
}

Wish Training(int heroId) {
    const auto& hero = DB().HeroDB->GetRow(heroId);
    const auto train = [heroId] {
        Press(GuideContent::TrainBtnUnlock);
        return HeroManager::Instance().TryRecuit(heroId, 1);
    };
    return {.name = hero.name(),
            .cost = DB().HeroDB->GetNeedItems(heroId),
            .fulfil = train,
            .pointId = hero.pre_point(),
            .pressing = hero.pre_hero_id() == 0};
}

Wish Revival(int heroId) {
    const auto revive = [heroId] {
        Press(GuideContent::TempleBtnUnlock);
        return Party().TryReviveDead(heroId, 1);
    };
    return {.name = "复活" + DB().HeroDB->GetName(heroId),
            .cost = {{ItemIds::REVIVE_MATERIAL, DB().HeroDB->GetReviveCost(heroId)}},
            .fulfil = revive,
            .pressing = true};
}

bool StartsAtABar(int line) {
    return DB().HeroDB->GetRow(line).pre_point() != 0;
}

// An empty place is filled by reviving the line's fallen hero if the temple is offered, else by
// training. A line that starts at a bar is trained directly; another needs a recruit first, so
// 10000 comes before 10001. After that, every upgrade of the holder becomes a wish.
void AddNextStep(int line, int holder, Wishes& wishes) {
    const int fallen = BestOf(line, Party().Dead());
    if (holder == 0 && fallen != 0 && IsOffered(GuideContent::TempleBtnUnlock)) {
        wishes.push_back(Revival(fallen));
    } else if (holder == 0) {
        wishes.push_back(Training(StartsAtABar(line) ? line : RECRUIT));
    } else if (holder == RECRUIT) {
        wishes.push_back(Training(line));
    } else {
        for (const int upgrade : HeroManager::Instance().GetUpgradedHeroes(holder)) {
            wishes.push_back(Training(upgrade));
        }
    }
}

} // namespace

void AddWishes(Wishes& wishes) {
    if (!IsOffered(GuideContent::TrainBtnUnlock)) {
        return;
    }
    const std::vector<int> places = Places();
    for (std::size_t place = 0; place < places.size(); ++place) {
        AddNextStep(LINES[place], places[place], wishes);
    }
}

std::vector<int> LineUp() {
    std::vector<int> heroIds = Places();
    // From here on the indices no longer match LINES.
    std::erase(heroIds, 0);
    return heroIds;
}

bool IsReady() {
    const std::vector<int> places = Places();
    for (std::size_t place = 0; place < places.size(); ++place) {
        // Lines that start at a bar may stay empty without holding the team back.
        if (places[place] == 0 && !StartsAtABar(LINES[place])) {
            return false;
        }
    }
    return true;
}

// With 400 health, 30 damage a second and a strength bonus of 0.1, might is 400 * 30 * 1.1 =
// 13200. A healer with 80 health counts as striking for 10 at each interval.
Strength StrengthOf(const std::vector<int>& heroIds) {
    using BattleBonuses::Role;
    using BattleBonuses::Strengthen;
    const Team team(TeamTag::Ally, heroIds);
    const double addend = Role(AttributeType::AttackAdded) + Strengthen(StrengthenType::Attack);
    double damage = 0;
    for (const auto& hero : team.characters) {
        // A healer's worth is reckoned by its health, which rises in step with its healing.
        const double blow = hero->attackable ? hero->atk + addend : hero->heath / 8.0;
        damage += blow / hero->interval;
    }
    return {team.maxHealth, team.maxHealth * damage * (1 + Role(AttributeType::Strength))};
}

std::string Describe(const std::vector<int>& heroIds) {
    std::vector<std::string> names;
    for (const int heroId : heroIds) {
        const auto& hero = DB().HeroDB->GetRow(heroId);
        names.push_back(fmt::format("{}{}", hero.name(), hero.level()));
    }
    return fmt::format("{}", fmt::join(names, " "));
}

} // namespace Deepward::Campaign::Roster
