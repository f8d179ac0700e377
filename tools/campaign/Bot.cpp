/*
 * Plays the game in turns until a map is open or no goal is left. A turn claims what is due,
 * equips the team, draws up plans, and then does the first of these that is possible: buy, go out,
 * try the trial, or wait. The plans and the scout's lists are rebuilt each turn and shared by
 * these steps, so MakePlans must run before them. Workers are set anew before an absence, so that
 * the city earns meanwhile.
 */
#include "campaign/Bot.h"

#include "campaign/Expedition.h"
#include "campaign/Game.h"
#include "campaign/Roster.h"
#include "campaign/TrialPlayer.h"
#include "campaign/Workers.h"
#include "city/BuildManager.h"
#include "city/TaskManager.h"
#include "config/BuildingDBManager.h"
#include "config/ItemDBManager.h"
#include "config/ItemIds.h"
#include "config/TaskDBManager.h"
#include "config/WorkerDBManager.h"
#include "core/save/SaveManager.h"
#include "platform/base/Error.h"
#include "rogue/Explore_rougeManager.h"
#include "rogue/TrialRun.h"

#include <algorithm>
#include <fmt/format.h>

namespace Deepward::Campaign {
namespace {

constexpr int MINUTE = 60;
constexpr int HOUR = 3600;

/// The tutorial is played on the screen, and ends by making the save that the bot starts from.
constexpr int TUTORIAL_SECONDS = 2 * MINUTE;
constexpr int SECONDS_TO_BUY = 5;
constexpr int SECONDS_TO_ASSIGN = 8;
/// For a shorter wait the bot stays at the screen and works by hand, a spell at a time.
constexpr int LONGEST_STAY = 3 * MINUTE;
constexpr int SPELL_SECONDS = 16;
constexpr int SHORTEST_ABSENCE = 5 * MINUTE;
/// A pressing wish goes before others that are up to this many times cheaper.
constexpr double PRESSING_WEIGHT = 4;
/// After this long on one map the bot gives up.
constexpr int LONGEST_STAGE = 72 * HOUR;
constexpr int RATIONS_IN_STOCK = 2;

/// What a job will make some day is not worth hunting for.
bool IsOnlyFound(int itemId) {
    return std::ranges::none_of(DB().WorkerDB->GetAll(),
                                [itemId](const auto& job) { return job.Output_res() == itemId; });
}

bool HasClearedTheTrial() {
    // The first difficulty counts as cleared once the second is unlocked.
    return TrialRun::IsUnlocked(2);
}

bool HasRations() {
    return Store().GetItem(ItemIds::FOOD) >= Expedition::Rations();
}

} // namespace

void Bot::Play(std::optional<int> untilMap) {
    session_.Play(TUTORIAL_SECONDS);
    // With a map given, the goals play no part: for map 5 the loop ends as soon as the newest map
    // is 5.
    while (untilMap ? NewestMap() < *untilMap : !GoalsLeft().empty()) {
        TakeTurn();
        FailIfStuck();
    }
    SaveManager::Instance().Save(SaveManager::AUTO_SAVE_NAME);
}

std::vector<std::string> Bot::GoalsLeft() const {
    std::vector<std::string> goals;
    if (!City::AreTasksDone()) {
        goals.push_back("the task " +
                        DB().TaskDB->GetRow(TaskManager::Instance().CurTaskId()).name());
    }
    for (const auto& building : DB().BuildingDB->GetAll()) {
        if (!BuildManager::Instance().HasConstructed(building.id())) {
            goals.push_back(building.name());
        }
    }
    if (!smith_.HasForgedEveryTier()) {
        goals.push_back("an armament of each tier");
    }
    if (bossHunt_.Kills() == 0) {
        goals.push_back("a world boss");
    }
    if (!HasClearedTheTrial()) {
        goals.push_back("the trial");
    }
    return goals;
}

// Rewards and equipment come before the plans, because these are reckoned from the stock and the
// team's strength as they then stand.
void Bot::TakeTurn() {
    city_.ClaimTaskRewards();
    bossHunt_.ClaimReward();
    smith_.Equip();
    MakePlans();
    if (!TryFulfilAWish() && !TryExpedition() && !TryTrial()) {
        WaitForWork();
    }
}

void Bot::MakePlans() {
    plans_.clear();
    scout_.wantedLoot.clear();
    scout_.shopping.clear();
    scout_.bossMapId = bossHunt_.DueMap();
    scout_.team = Roster::StrengthOf(Roster::LineUp());

    Wishes wishes;
    city_.AddWishes(wishes);
    Roster::AddWishes(wishes);
    smith_.AddWishes(wishes);
    AddPlans(wishes);
    // The scout's wishes follow from the loot that those lack.
    wishes.clear();
    scout_.AddWishes(wishes);
    AddPlans(wishes);

    // The soonest come first, and a pressing wish counts at a quarter of its time: 400 seconds
    // sort as 100, ahead of a plain wish of 150. Ties keep the order in which the wishes were
    // added.
    std::ranges::stable_sort(plans_, {}, [](const Plan& plan) {
        return plan.supply.Seconds() / (plan.wish.pressing ? PRESSING_WEIGHT : 1);
    });
}

void Bot::AddPlans(const Wishes& wishes) {
    for (const Wish& wish : wishes) {
        if (wish.pointId != 0 && !Scout::IsInSight(wish.pointId)) {
            continue;
        }
        const Supply supply(wish.cost);
        // A cost within reach becomes a plan. Otherwise its missing loot goes on the scout's list,
        // but only if no job makes any of it; a wish that lacks something a job could make is
        // dropped for this turn.
        if (supply.IsFeasible()) {
            plans_.push_back({wish, supply});
        } else if (std::ranges::all_of(supply.loot, IsOnlyFound, &ItemDic::value_type::first)) {
            for (const auto& [itemId, count] : supply.loot) {
                scout_.wantedLoot[itemId] += count;
            }
        }
    }
}

bool Bot::TryFulfilAWish() {
    for (const auto& [wish, supply] : plans_) {
        // The first plan that must still be saved for ends the search, so the plans behind it take
        // nothing from the stock.
        if (!supply.IsAtHand()) {
            break;
        }
        supply.Procure();
        // Such a wish is paid for at its point on the map. Its goods are procured now, and the
        // expedition does the buying, so the turn is not used up.
        if (wish.pointId != 0) {
            scout_.shopping.push_back(wish);
            continue;
        }
        if (!wish.fulfil()) {
            Fail("the game refuses {}", wish.name);
        }
        session_.report.Note(wish.name);
        session_.Play(SECONDS_TO_BUY);
        // One purchase ends the turn, since the other plans were reckoned with the stock from
        // before it.
        return true;
    }
    return false;
}

bool Bot::TryExpedition() {
    if (!IsOffered(GuideContent::BarBtnUnlock) || !Roster::IsReady() || !HasRations()) {
        return false;
    }
    scout_.sealIsDue = false;
    std::optional<int> mapId = scout_.ChooseMap();
    // The seal is a last resort: it becomes due when no other map is worth a trip, no plan is left
    // and an armament of each tier is forged.
    if (!mapId && plans_.empty() && smith_.HasForgedEveryTier()) {
        scout_.sealIsDue = true;
        mapId = scout_.ChooseMap();
    }
    if (!mapId) {
        return false;
    }
    // The city works on while the party is out.
    SetWorkers(SHORTEST_ABSENCE);
    Expedition(session_, scout_, bossHunt_).Run(*mapId);
    sealCheck_.KeepIfASealFell();
    return true;
}

// Once on each map, until the first difficulty is cleared.
bool Bot::TryTrial() {
    if (!IsOffered(GuideContent::RogueBtnUnlock) || HasClearedTheTrial() ||
        std::exchange(lastTrialMap_, NewestMap()) == NewestMap()) {
        // The exchange stores the newest map and gives the one of the last attempt. On map 4 after
        // a try on map 3 it gives 3, and the trial goes ahead; on the next turn it gives 4, and
        // the bot passes.
        return false;
    }
    SetWorkers(SHORTEST_ABSENCE);
    Press(GuideContent::RogueBtnUnlock);
    const bool isCleared = TrialPlayer([this] { session_.PlayFrame(); }).Play(1);
    Explore_rougeManager::Instance().GameEnd();
    TrialRun::Leave();
    session_.report.Note(isCleared ? "clears the trial" : "fails in the trial");
    return true;
}

void Bot::StopInATrial(int rooms) {
    if (!IsOffered(GuideContent::RogueBtnUnlock)) {
        Fail("the trial is not open yet");
    }
    Press(GuideContent::RogueBtnUnlock);
    if (!TrialPlayer([this] { session_.PlayFrame(); }).Play(1, rooms)) {
        Fail("loses a fight in the trial before it has passed {} rooms", rooms);
    }
    // Unlike in TryTrial, GameEnd is not called first, which leaves the run open for the save.
    TrialRun::Leave();
    SaveManager::Instance().Save(SaveManager::AUTO_SAVE_NAME);
}

void Bot::WaitForWork() {
    const auto next =
        std::ranges::find_if(plans_, [](const Plan& plan) { return !plan.supply.IsAtHand(); });
    if (next == plans_.end()) {
        // With no way left to grow, the team can only try its luck again.
        scout_.ForgetSetbacks();
    }
    // Zero seconds ask for no minimum length, so this shows how long the work up to the first
    // unpaid plan takes.
    const Supply first = SetWorkers(0);
    // Work by hand needs the bot at the screen. A short wait is spent there too, provided that a
    // plan is being saved for.
    if (!first.byHand.empty() || (next != plans_.end() && first.Seconds() <= LONGEST_STAY)) {
        city_.WorkByHand(SPELL_SECONDS);
        return;
    }
    // A minute is added for slack, and the result is kept between five minutes and the offline
    // limit: 600 seconds become 660, while 100 become 160 and are raised to 300.
    const int seconds = std::clamp(static_cast<int>(first.Seconds()) + MINUTE, SHORTEST_ABSENCE,
                                   Limit(OutsideType::Offline) * HOUR);
    // The workers were set for the shortest work above; now they need enough for the whole
    // absence.
    SetWorkers(seconds);
    session_.StayAway(seconds);
}

Supply Bot::SetWorkers(int seconds) {
    Supply work;
    if (IsOffered(GuideContent::BarBtnUnlock)) {
        work.Add({{ItemIds::FOOD, Expedition::Rations() * RATIONS_IN_STOCK}});
    }
    for (const Plan& plan : plans_) {
        // Each plan is tried on a copy, so one that cannot be met together with the work so far
        // leaves that work unchanged.
        Supply more = work;
        more.Add(plan.wish.cost);
        if (more.IsFeasible()) {
            work = more;
        }
        // Stops at a plan that is not yet at hand, and only if the work gathered fills the time
        // asked for. Until then further plans are added to keep the workers busy.
        if (!plan.supply.IsAtHand() && work.Seconds() >= seconds) {
            break;
        }
    }
    if (Workers::Assign(work.shifts)) {
        session_.Play(SECONDS_TO_ASSIGN);
    }
    return work;
}

void Bot::FailIfStuck() const {
    // Measures the current stage, not the whole game, so a long campaign that still makes progress
    // does not trip it.
    if (session_.report.Current().Seconds() > LONGEST_STAGE) {
        Fail("stuck on map {}\n  still to do: {}\n  team: {}\n  lacking: {}\n  last: {}",
             NewestMap(), fmt::join(GoalsLeft(), ", "), Roster::Describe(Roster::LineUp()),
             DB().ItemDB->ItemDicToStr(scout_.wantedLoot), session_.report.lastNote);
    }
}

} // namespace Deepward::Campaign
