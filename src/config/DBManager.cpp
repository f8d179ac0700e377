/*
 * Loads the config tables one after another into the slots of the registry. The header only
 * declares the table classes, so their full definitions are included here, where Init is called on
 * each. A new table needs its include and its line here, besides the declaration and slot in the
 * header.
 */
#include "config/DBManager.h"

#include "config/BuildingDBManager.h"
#include "config/ButtonOnOffDBManager.h"
#include "config/ControlDBManager.h"
#include "config/EntryDBManager.h"
#include "config/ExtraSkillDBManager.h"
#include "config/FieldDBManager.h"
#include "config/ForgeDBManager.h"
#include "config/HeroDBManager.h"
#include "config/IronStrengthenDBManager.h"
#include "config/ItemDBManager.h"
#include "config/MainRoleDBManager.h"
#include "config/MapDBManager.h"
#include "config/MapPointDBManager.h"
#include "config/MistShopDBManager.h"
#include "config/MonsterDBManager.h"
#include "config/OutsideDBManager.h"
#include "config/PrimaryDBManager.h"
#include "config/RogueChestDBManager.h"
#include "config/RogueDiffcultDBManager.h"
#include "config/RogueLayerDBManager.h"
#include "config/RogueMonsterDBManager.h"
#include "config/RogueRoomDBManager.h"
#include "config/RogueWeightDBManager.h"
#include "config/RolelvDBManager.h"
#include "config/ScaleDBManager.h"
#include "config/SetSlotsDBManager.h"
#include "config/ShopDBManager.h"
#include "config/StorytextDBManager.h"
#include "config/StrengthenDBManager.h"
#include "config/TaskDBManager.h"
#include "config/TerrainDBManager.h"
#include "config/WorkerDBManager.h"

namespace Deepward {

// Nothing is rolled back on a throw. If ItemDB fails on a second call, BuildingDB to
// IronStrengthenDB are already new, while MainRoleDB and those after it still hold the earlier
// load. Treat rows and references taken before another call as stale.
void DBManager::Init() {
    // Reset before the first table loads, so a repeated Init starts from the same state as the
    // first.
    unpacker = {};
    BuildingDB.Renew().Init();
    ButtonOnOffDB.Renew().Init();
    ControlDB.Renew().Init();
    EntryDB.Renew().Init();
    ExtraSkillDB.Renew().Init();
    FieldDB.Renew().Init();
    ForgeDB.Renew().Init();
    HeroDB.Renew().Init();
    IronStrengthenDB.Renew().Init();
    ItemDB.Renew().Init();
    MainRoleDB.Renew().Init();
    MapDB.Renew().Init();
    MapPointDB.Renew().Init();
    MistShopDB.Renew().Init();
    MonsterDB.Renew().Init();
    OutsideDB.Renew().Init();
    PrimaryDB.Renew().Init();
    RogueChestDB.Renew().Init();
    RogueDiffcultDB.Renew().Init();
    RogueLayerDB.Renew().Init();
    RogueMonsterDB.Renew().Init();
    RogueRoomDB.Renew().Init();
    RogueWeightDB.Renew().Init();
    RolelvDB.Renew().Init();
    ScaleDB.Renew().Init();
    SetSlotsDB.Renew().Init();
    ShopDB.Renew().Init();
    StorytextDB.Renew().Init();
    StrengthenDB.Renew().Init();
    TaskDB.Renew().Init();
    TerrainDB.Renew().Init();
    WorkerDB.Renew().Init();
}

} // namespace Deepward
