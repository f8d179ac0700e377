#pragma once

#include "config/ArmamentType.h"
#include "config/AttributeType.h"
#include "config/StrengthenType.h"
#include "core/ExploreDataType.h"
#include "core/GuideContent.h"
#include "core/ItemDic.h"
#include "core/TaskStatus.h"
#include "core/save/BaseSaveStruct.h"
#include "platform/base/DateTime.h"
#include "platform/base/Geometry.h"

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace Deepward {

struct Armament;
class MapData;

/// The store and the role's slots share one object per piece; null is an empty slot.
using ArmamentPtr = std::shared_ptr<Armament>;
using ArmamentSlots = std::map<ArmamentType, ArmamentPtr>;
/// The serial id in each primary (true) and secondary (false) slot; -1 for an empty one.
using Suit = std::map<bool, std::map<ArmamentType, int>>;

/// All progress of the main game. Each manager works on its own fields here, in place, so a save
/// is whatever the record holds at that moment. The field names are the keys of the save file.
struct SaveStruct : BaseSaveStruct {
    static constexpr int TRIAL_FOOD = 50;

    /// Absent until the tutorial has ended.
    std::optional<std::string> applicationVersion;
    std::optional<std::string> lastApplicationVersion;

    // The city.
    ItemDic items;
    OrderedMap<int, bool> buildings;
    OrderedMap<int, ItemDic> plans;
    int curplan = 0;
    ItemDic workers;
    ItemDic heroes;

    // The expedition bag.
    bool storeEquivalent = false;
    ItemDic bagItems;
    ItemDic bagHeroes;

    // The message log.
    std::vector<std::string> msgList;
    int msgListCount = 0;
    int msgListTail = 0;

    // The party and the world.
    std::map<ExploreDataType, ItemDic> exploreData;
    std::map<ExploreDataType, std::vector<int>> sortedExploreData;
    int halfBread = 0;
    OrderedMap<int, std::shared_ptr<MapData>> maps;
    ItemDic capturedPoints;
    int lastNormalMapId = 0;
    int curMapId = 0;
    Cell curPos;

    // Production and energy.
    DateTime lastDateTime;
    DateTime lastEnergyRecoverDateTime;

    // Choices and guidance.
    bool automatic = true;
    OrderedMap<GuideContent, GuideStatus> guideDic;
    bool soundPlaying = true;
    bool musicPlaying = true;
    int curTaskId = 0;
    TaskStatus curTaskStatus = TaskStatus::Unstarted;

    // The shops and team strengthening.
    OrderedMap<int, DateTime> lastGiftRecieveTime;
    ItemDic treasureDic;
    std::map<StrengthenType, int> strengthenDic;

    // Armaments and the role.
    int curSerialId = 0;
    std::map<int, ArmamentPtr> armaments;
    std::map<int, int> blueprints;
    int roleLevel = 1;
    int roleExperience = 0;
    ArmamentSlots equipedArmaments = {{ArmamentType::Weapon, nullptr},
                                      {ArmamentType::Armor, nullptr},
                                      {ArmamentType::Cloak, nullptr}};
    ArmamentSlots secondaryEquipedArmaments = {{ArmamentType::Weapon, nullptr}};
    std::map<int, Suit> suits;
    int curSuit = 0;
    std::map<AttributeType, int> attributes;

    // The trial.
    int iSeed = 0;
    std::map<ExploreDataType, ItemDic> explore_rougeData;
    ItemDic heroes_rogue;
    std::vector<int> members;
    int layerNum = 0;
    int difficulty = 0;
    OrderedMap<int, int> passedRoomValue;
    bool isPassLevel = true;
    int enemyNum = 0;
    int eliteNum = 0;
    int bossNum = 0;
    int coinNum = 0;
    int expNum = 0;
    int foodNum_rogue = TRIAL_FOOD;
    bool isMandatoryQuit = false;
    int passDifficult_rogue = 1;
};

} // namespace Deepward
