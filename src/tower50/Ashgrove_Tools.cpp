/*
 * Carries out the tools on the current floor, looking up its grid and the hero's cell at the
 * moment of use. Most outcomes pass through Require, which shows the refusal and hands the
 * condition back as the result. Dig, Quake and CoolLava share the tilemap's wall clearing and
 * differ in reach and wall kind. JumpUp and JumpDown share JumpTo, which tries the landing cell
 * before it changes floors.
 */
#include "tower50/Ashgrove_Tools.h"

#include "services/BoardCells.h"
#include "services/EventManager.h"
#include "tower/BattleManager.h"
#include "tower/SoundManager.h"
#include "tower/board/BoardHero.h"
#include "tower/board/HeroAttributes.h"
#include "tower/widgets/TowerUi.h"
#include "tower50/Ashgrove_GameManager.h"
#include "tower50/Ashgrove_MapManager.h"
#include "tower50/board/Ashgrove_TilemapManager.h"
#include "tower50/objects/Ashgrove_Door.h"
#include "tower50/objects/Ashgrove_Monster.h"
#include "tower50/rules/Ashgrove_BattleRule.h"
#include "tower50/rules/Ashgrove_Growth.h"
#include "tower50/rules/Ashgrove_Ids.h"

namespace Ashgrove_Tools {

namespace {

using TowerUi::Require;

constexpr const char* NOTHING_HAPPENED = "使用后什么也没有发生";
constexpr int CAPTAINS_FLOOR = 40;
/// In place of the life that a monster cost: there was no fight.
constexpr int NOT_FOUGHT = -1;

Ashgrove_MapManager& Map() {
    return *Ashgrove_MapManager::Instance();
}

Cell HeroCell() {
    return BoardHero::Instance()->grid();
}

bool BlowUp(Ashgrove_Monster& monster) {
    // The captain is refused by floor as well as by id: away from floor 40, IsBombProof alone
    // decides. The first refusal ends the test below, so only one is shown.
    const bool isCaptain = monster.monsterId == Ashgrove_MonsterId::KNIGHT_CAPTAIN &&
                           Map().curFloorNum() == CAPTAINS_FLOOR;
    if (!Require(!Ashgrove_BattleRule::IsBombProof(monster.monsterId),
                 "大哥，" + monster.monsterName + "不能炸死") ||
        !Require(!isCaptain, "困难模式下，骑士队长不能炸死")) {
        return false;
    }
    BattleManager::ShowBoom(monster.GetNode().WorldPosition());
    monster.Defeat(NOT_FOUGHT, true);
    return true;
}

bool JumpTo(int floorNum, const std::string& refusal) {
    bool isFree = false;
    // The landing cell is judged on a temporary copy of the other floor, so a refusal leaves the
    // hero and his floor as they were.
    Map().WithTempFloor(floorNum, [&isFree](const Node& copy) {
        isFree = copy.GetComponent<Ashgrove_TilemapManager>()->IsFree(HeroCell());
    });
    if (!Require(isFree, refusal)) {
        return false;
    }
    Map().FlyTo(floorNum, HeroCell());
    SoundManager::PlaySound(SoundManager::fly);
    return true;
}

} // namespace

bool OpenYellowDoors() {
    bool opened = false;
    // The list is a copy of handles, so doors may leave the grid while the loop runs. It does not
    // stop at the first success: all yellow doors are tried.
    for (const Handle<Node>& entity : Map().tilemapManager().GetAllEntities()) {
        const Handle<Ashgrove_Door> door = entity->GetComponent<Ashgrove_Door>();
        if (door && door->DoorId == Ashgrove_ItemId::YELLOW_KEY && door->Open(true)) {
            opened = true;
        }
    }
    return Require(opened, "当前楼层没有黄色的门");
}

bool Dig() {
    return Require(Map().tilemapManager().ClearAroundWalls(TileTerrian::Terrian_1),
                   NOTHING_HAPPENED);
}

bool Quake() {
    return Require(Map().tilemapManager().ClearAllWalls(TileTerrian::Terrian_1),
                   "当前楼层没有墙壁");
}

void CoolLava() {
    Require(Map().tilemapManager().ClearAroundWalls(TileTerrian::Terrian_4), NOTHING_HAPPENED);
}

bool Bomb() {
    bool killed = false;
    for (const Cell cell : Ashgrove_TilemapManager::CellsAround(HeroCell())) {
        const auto monster = Map().tilemapManager().EntityAt<Ashgrove_Monster>(cell);
        // One kill is enough for success, but the remaining neighbours are still struck.
        if (monster && BlowUp(*monster)) {
            killed = true;
        }
    }
    return Require(killed, "周围没有敌人，什么都没有发生");
}

bool DrinkHolyWater() {
    HeroAttributes& hero = *HeroAttributes::Instance();
    // Worked out once, before the healing, so that the tip and the event report the amount added.
    // The achievements judge the draught by that event.
    const int healed = Ashgrove_Growth::HolyWaterHp(hero, Ashgrove_GameManager::Mode());
    hero.AddHP(healed);
    TowerUi::Tip("生命 +" + std::to_string(healed));
    EventManager::Instance().TriggerEvent("OnUseItem", Ashgrove_ItemId::HOLY_WATER, healed);
    return true;
}

bool MirrorJump() {
    // Reflects the cell through the centre of the board: {0, 2} goes to {SIZE - 1, SIZE - 3}. A
    // cell in the very middle would map to itself, and is refused.
    const Cell target = Cell{Board::SIZE - 1, Board::SIZE - 1} - HeroCell();
    if (!Require(target != HeroCell() && Map().tilemapManager().IsFree(target),
                 "对应单元格不是平地，不能进入")) {
        return false;
    }
    BoardHero::Instance()->SetPosition(Utils::GridToXY(target));
    SoundManager::PlaySound(SoundManager::fly);
    return true;
}

bool JumpUp() {
    return JumpTo(Map().curFloorNum() + 1, "上一楼层对应单元格不是平地，不能进入");
}

bool JumpDown() {
    return JumpTo(Map().curFloorNum() - 1, "下一楼层对应单元格不是平地，不能进入");
}

void OpenFlight() {
    if (Require(Map().IsHeroByStairs(), "飞行器必须在楼梯旁使用")) {
        TowerUi::Open("Prefabs_50/UI/Fly");
    }
}

} // namespace Ashgrove_Tools
