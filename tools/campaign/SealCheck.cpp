/*
 * Saves the game after each seal and later fights the guardians from those saves to get win rates.
 * Saving has to keep step with the report, as the number of a save stands for the map whose seal
 * fell; measuring loads the saves and writes into the report's stages. The saves are deleted on
 * destruction.
 */
#include "campaign/SealCheck.h"

#include "battle/BattleManager.h"
#include "campaign/Fight.h"
#include "campaign/Game.h"
#include "campaign/Roster.h"
#include "config/ItemIds.h"
#include "config/MapDBManager.h"
#include "config/MapPointDBManager.h"
#include "core/save/SaveManager.h"
#include "platform/base/Error.h"

namespace Deepward::Campaign {
namespace {

constexpr int FIGHTS = 100;
constexpr int MAPS_BEHIND = 2;

int GuardianOf(int mapId) {
    for (const PointRequest request : DB().MapDB->GetPoint(mapId)) {
        if (DB().MapPointDB->GetPointType(request.pointId) == PointType::Seal) {
            return DB().MapPointDB->GetRow(request.pointId).boss_id();
        }
    }
    Fail("map {} has no seal", mapId);
}

std::string SaveAfter(int mapId) {
    return fmt::format("seal{}", mapId);
}

} // namespace

SealCheck::~SealCheck() {
    for (int mapId = 1; mapId <= kept_; ++mapId) {
        SaveManager::Instance().Delete(SaveAfter(mapId));
        SaveManager::Instance().Delete(SaveAfter(mapId) + ".temp");
    }
}

void SealCheck::KeepIfASealFell() {
    // At most one save is made per call, so a call must come before a second seal falls.
    if (kept_ < session_.report.FallenSeals()) {
        SaveManager::Instance().Save(SaveAfter(++kept_));
    }
}

void SealCheck::Measure() {
    for (int mapId = 1; mapId <= kept_; ++mapId) {
        Report::Stage& stage = session_.report.stages[mapId - 1];
        stage.winPercent = WinPercent(SaveAfter(mapId), mapId);
        // Map 5 is also fought with the save from map 3; maps 1 and 2 have no such team.
        if (mapId > MAPS_BEHIND) {
            stage.staleWinPercent = WinPercent(SaveAfter(mapId - MAPS_BEHIND), mapId);
        }
    }
}

int SealCheck::WinPercent(const std::string& saveName, int mapId) {
    session_.Stop();
    session_.Start(saveName);
    int wins = 0;
    for (int fight = 0; fight < FIGHTS; ++fight) {
        // Refills the bread before every fight, so that what one fight eats does not weaken the
        // next.
        Party().SetData(ExploreDataType::Carry, {{ItemIds::FOOD, Party().CarryLimit()}});
        BattleManager::Instance().InitBattle(Roster::LineUp(), {GuardianOf(mapId)});
        wins += Fight({}).Run([this] { session_.RunFrame(); }) == TeamTag::Ally ? 1 : 0;
    }
    return wins * 100 / FIGHTS;
}

} // namespace Deepward::Campaign
