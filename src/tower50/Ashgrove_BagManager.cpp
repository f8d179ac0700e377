/*
 * Keeps the hero's items in the 50-floor tower and carries out their use. Gain applies a pickup's
 * attribute gains and puts its item in the bag through Increase, which also sends out the news.
 * UseItem picks one of three ways by id: act or open a window at once, merely show a tip, or go
 * through Spend, which asks the player first. An id without a case does nothing.
 */
#include "tower50/Ashgrove_BagManager.h"

#include "platform/base/Log.h"
#include "services/EventManager.h"
#include "services/FlowVariables.h"
#include "services/UIManager.h"
#include "tower/TowerSettings.h"
#include "tower/board/HeroAttributes.h"
#include "tower/board/Pickup.h"
#include "tower/rules/ItemId.h"
#include "tower/widgets/TowerUi.h"
#include "tower50/Ashgrove_MapManager.h"
#include "tower50/Ashgrove_Tools.h"
#include "tower50/rules/Ashgrove_Ids.h"
#include "tower50/save/Ashgrove_SaveLoad.h"

using namespace Ashgrove_ItemId;

void Ashgrove_BagManager::Init() {
    SetItems(Ashgrove_SaveLoad::Instance()->LoadBag());
}

bool Ashgrove_BagManager::Increase(int id, int count) {
    // The qualified name runs the base version; without it this method would call itself without
    // end.
    HeroBag::Increase(id, count);
    EventManager::Instance().TriggerEvent("OnGainItem", id);
    // The ids from IRON_SWORD to SACRED_SHIELD must stay one unbroken run of equipment, as a tool
    // numbered between them would never be noted.
    const bool isEquipment = id >= IRON_SWORD && id <= SACRED_SHIELD;
    if (!ItemId::IsKey(id) && !isEquipment) {
        Utils::FlowStringsAdd(nullptr, "ItemsGeted", std::to_string(id), true);
    }
    return true;
}

void Ashgrove_BagManager::Gain(const Pickup& item, int count) {
    // A copy, so that clearing the levels leaves the pickup itself unchanged.
    ItemGains gains = item.gains;
    gains.LEVEL = 0; // This tower's hero has no levels.
    HeroAttributes::Instance()->Take(gains, count);
    // An id of 0 marks a pickup that gives attributes alone and puts nothing in the bag.
    if (item.ITEMID > 0) {
        Increase(item.ITEMID, count);
    }
    // Also for an item alone: the cross changes what fights cost.
    HeroAttributes::AnnounceChange();
    if (item.ITEMID == IRON_SWORD) {
        AskForReview("有任何问题请加QQ群：" + TowerSettings::Get("supportGroupNumber"));
    }
}

void Ashgrove_BagManager::UseItem(int itemId, bool force) {
    if (!force && !Holds(itemId)) {
        Log::Error("没有该道具，itemid: {}", itemId);
        return;
    }
    switch (itemId) {
    case HANDBOOK:
        TowerUi::Open("Prefabs_50/UI/Handbook");
        return;
    case NOTEPAD:
        TowerUi::Open("Prefabs_50/UI/Notepad");
        return;
    case FLOOR_FLYER:
        return Ashgrove_Tools::OpenFlight();
    case ICE_BADGE:
        return Ashgrove_Tools::CoolLava();
    case LUCKY_COIN:
        return TowerUi::Tip("所有怪物掉落的金币x2");
    case CROSS:
        return TowerUi::Tip("面对兽人和吸血鬼时你的攻击力加倍");
    case DRAGON_DAGGER:
        return TowerUi::Tip("对龙的攻击力加倍");
    case MAGIC_KEY:
        return Spend(itemId, "确定要使用魔法钥匙吗？\n可以打开一层中所有的黄门",
                     Ashgrove_Tools::OpenYellowDoors);
    case PICKAXE:
        return Spend(itemId, "确定要使用锄头吗？", Ashgrove_Tools::Dig);
    case EARTHQUAKE_SCROLL:
        return Spend(itemId, "确定要使用地震卷轴吗？\n可以震碎一层中所有的墙壁",
                     Ashgrove_Tools::Quake);
    case SYMMETRIC_FLYER:
        return Spend(itemId, "确定要使用对称飞行器吗？会瞬移到当前地图对称的位置",
                     Ashgrove_Tools::MirrorJump);
    case DOWN_FLYER:
        return UseDownFlyer();
    case UP_FLYER:
        return UseUpFlyer();
    case BOMB:
        return Spend(itemId, "确定要使用炸弹吗？\n可以炸死你周围的敌人", Ashgrove_Tools::Bomb);
    case HOLY_WATER:
        return Spend(itemId, "确定要喝掉圣水吗？", Ashgrove_Tools::DrinkHolyWater);
    default:
        return;
    }
}

// The item is taken only after the effect has returned true, so an effect that could do nothing
// costs nothing. An effect must therefore report honestly whether it changed anything.
void Ashgrove_BagManager::Spend(int itemId, const std::string& question, bool (*effect)()) {
    const auto use = [this, itemId, effect] {
        if (effect()) {
            Decrease(itemId, 1);
        }
    };
    UIManager::Instance()->Confirm(question, {this, use});
}

// The two floors with nothing below them are turned away before the question is put, each with its
// own tip.
void Ashgrove_BagManager::UseDownFlyer() {
    const int floorNum = FloorKeeper::Instance()->curFloorNum();
    if (floorNum == Ashgrove_MapManager::BASEMENT) {
        TowerUi::Tip("已经是地下室了，大佬！");
    } else if (floorNum == Ashgrove_MapManager::LOWEST_FLOOR) {
        TowerUi::Tip("已经是最底层了，大佬！");
    } else {
        Spend(DOWN_FLYER, "确定要使用向下传送器吗？\n传送到楼下对应位置", Ashgrove_Tools::JumpDown);
    }
}

void Ashgrove_BagManager::UseUpFlyer() {
    const int floorNum = FloorKeeper::Instance()->curFloorNum();
    if (floorNum == Ashgrove_MapManager::TOP_FLOOR) {
        TowerUi::Tip("已经是最后一层了，大佬！");
    } else if (floorNum + 1 == Ashgrove_MapManager::TOP_FLOOR) {
        // The floor just below the top is refused too, since one floor up would land the hero on
        // the top itself.
        TowerUi::Tip("不可传送至晶阁顶层");
    } else {
        Spend(UP_FLYER, "确定要使用向上传送器吗？\n传送到楼上对应位置", Ashgrove_Tools::JumpUp);
    }
}
