/*
 * Gives game code one place to read the config tables from, through DB(). Each table sits in its
 * own slot, and Init fills the slots, so it has to run before the first read. The table classes
 * are only declared here, which keeps a change in one table's header from rebuilding the readers
 * of all the others.
 */
#pragma once

#include "config/TableSlot.h"
#include "config/ZeroUnpacker.h"
#include "platform/base/SingletonTemplate.h"

namespace Deepward {

// A declaration is enough to name a slot's type, but calling a method through the slot needs the
// full class. That is why UITask.cpp includes TaskDBManager.h beside this header.
class BuildingDBManager;
class ButtonOnOffDBManager;
class ControlDBManager;
class EntryDBManager;
class ExtraSkillDBManager;
class FieldDBManager;
class ForgeDBManager;
class HeroDBManager;
class IronStrengthenDBManager;
class ItemDBManager;
class MainRoleDBManager;
class MapDBManager;
class MapPointDBManager;
class MistShopDBManager;
class MonsterDBManager;
class OutsideDBManager;
class PrimaryDBManager;
class RogueChestDBManager;
class RogueDiffcultDBManager;
class RogueLayerDBManager;
class RogueMonsterDBManager;
class RogueRoomDBManager;
class RogueWeightDBManager;
class RolelvDBManager;
class ScaleDBManager;
class SetSlotsDBManager;
class ShopDBManager;
class StorytextDBManager;
class StrengthenDBManager;
class TaskDBManager;
class TerrainDBManager;
class WorkerDBManager;

/// The registry of the main game's read-only tables. Include the header of each table you read.
class DBManager : public SingletonTemplate<DBManager> {
public:
    /// Loads every table afresh. Throws at the first file that is missing or damaged.
    void Init();

    // Declared ahead of the slots, so it is constructed before them and destroyed after them.
    ConfigRecords::ZeroUnpacker unpacker;

    // Init renews the slots in this same order. Keep the two lists in step, since a slot that Init
    // leaves out is not loaded by it.
    TableSlot<BuildingDBManager> BuildingDB;
    TableSlot<ButtonOnOffDBManager> ButtonOnOffDB;
    TableSlot<ControlDBManager> ControlDB;
    TableSlot<EntryDBManager> EntryDB;
    TableSlot<ExtraSkillDBManager> ExtraSkillDB;
    TableSlot<FieldDBManager> FieldDB;
    TableSlot<ForgeDBManager> ForgeDB;
    TableSlot<HeroDBManager> HeroDB;
    TableSlot<IronStrengthenDBManager> IronStrengthenDB;
    TableSlot<ItemDBManager> ItemDB;
    TableSlot<MainRoleDBManager> MainRoleDB;
    TableSlot<MapDBManager> MapDB;
    TableSlot<MapPointDBManager> MapPointDB;
    TableSlot<MistShopDBManager> MistShopDB;
    TableSlot<MonsterDBManager> MonsterDB;
    TableSlot<OutsideDBManager> OutsideDB;
    TableSlot<PrimaryDBManager> PrimaryDB;
    TableSlot<RogueChestDBManager> RogueChestDB;
    TableSlot<RogueDiffcultDBManager> RogueDiffcultDB;
    TableSlot<RogueLayerDBManager> RogueLayerDB;
    TableSlot<RogueMonsterDBManager> RogueMonsterDB;
    TableSlot<RogueRoomDBManager> RogueRoomDB;
    TableSlot<RogueWeightDBManager> RogueWeightDB;
    TableSlot<RolelvDBManager> RolelvDB;
    TableSlot<ScaleDBManager> ScaleDB;
    TableSlot<SetSlotsDBManager> SetSlotsDB;
    TableSlot<ShopDBManager> ShopDB;
    TableSlot<StorytextDBManager> StorytextDB;
    TableSlot<StrengthenDBManager> StrengthenDB;
    TableSlot<TaskDBManager> TaskDB;
    TableSlot<TerrainDBManager> TerrainDB;
    TableSlot<WorkerDBManager> WorkerDB;
};

/// Short for reading a table: `DB().ItemDB->GetName(id)`.
inline const DBManager& DB() {
    // Returned as const, so Init cannot be called through the shorthand; loading goes through
    // DBManager::Instance().
    return DBManager::Instance();
}

} // namespace Deepward
