#include "app/save/MainSaveCodec.h"

#include "app/save/GridText.h"
#include "battle/Armament.h"
#include "platform/storage/SaveJson.h"
#include "world/MapData.h"

namespace Deepward {

// Each Fields function lists what is saved of a type, for writing and reading alike.
#define FIELD(name) visit(#name, record.name)

template <class Record, class Type>
concept RecordOf = std::same_as<std::remove_const_t<Record>, Type>;

static void Fields(RecordOf<AttributePair> auto& record, const auto& visit) {
    FIELD(type);
    FIELD(value);
}

static void Fields(RecordOf<Armament> auto& record, const auto& visit) {
    FIELD(serialId);
    FIELD(blueprintId);
    FIELD(quality);
    FIELD(strengthenLevel);
    FIELD(identifyLevel);
    FIELD(secondaryAttribute);
    FIELD(otherAttributes);
    FIELD(unfixedAttributeIndex);
    FIELD(locked);
}

static void Fields(RecordOf<MapData::SeriesProgress> auto& record, const auto& visit) {
    FIELD(cleared);
    FIELD(chosenPointId);
}

/// All but the terrain and the fog, which are packed into texts.
static void Fields(RecordOf<MapData> auto& record, const auto& visit) {
    FIELD(width);
    FIELD(height);
    FIELD(points);
    FIELD(pointStatus);
    FIELD(lastArenaCaptureTime);
    FIELD(lastArenaCaptureTimeDic);
    FIELD(selectablePointProgressDic);
}

static void Fields(RecordOf<SaveStruct> auto& record, const auto& visit) {
    FIELD(initVersion);
    FIELD(version);
    FIELD(initTimestamp);
    FIELD(timestamp);
    FIELD(saveName);
    FIELD(saveShowName);
    FIELD(applicationVersion);
    FIELD(lastApplicationVersion);
    FIELD(items);
    FIELD(buildings);
    FIELD(plans);
    FIELD(curplan);
    FIELD(workers);
    FIELD(heroes);
    FIELD(storeEquivalent);
    FIELD(bagItems);
    FIELD(bagHeroes);
    FIELD(msgList);
    FIELD(msgListCount);
    FIELD(msgListTail);
    FIELD(exploreData);
    FIELD(sortedExploreData);
    FIELD(halfBread);
    FIELD(maps);
    FIELD(capturedPoints);
    FIELD(lastNormalMapId);
    FIELD(curMapId);
    FIELD(curPos);
    FIELD(lastDateTime);
    FIELD(lastEnergyRecoverDateTime);
    FIELD(automatic);
    FIELD(guideDic);
    FIELD(soundPlaying);
    FIELD(musicPlaying);
    FIELD(curTaskId);
    FIELD(curTaskStatus);
    FIELD(lastGiftRecieveTime);
    FIELD(treasureDic);
    FIELD(strengthenDic);
    FIELD(curSerialId);
    FIELD(armaments);
    FIELD(blueprints);
    FIELD(roleLevel);
    FIELD(roleExperience);
    FIELD(equipedArmaments);
    FIELD(secondaryEquipedArmaments);
    FIELD(suits);
    FIELD(curSuit);
    FIELD(attributes);
    FIELD(iSeed);
    FIELD(explore_rougeData);
    FIELD(heroes_rogue);
    FIELD(members);
    FIELD(layerNum);
    FIELD(difficulty);
    FIELD(passedRoomValue);
    FIELD(isPassLevel);
    FIELD(enemyNum);
    FIELD(eliteNum);
    FIELD(bossNum);
    FIELD(coinNum);
    FIELD(expNum);
    FIELD(foodNum_rogue);
    FIELD(isMandatoryQuit);
    FIELD(passDifficult_rogue);
}

#undef FIELD

template <class Record>
concept HasFields = requires(Record& record) {
    Fields(record, [](const char*, auto&) {});
};

template <HasFields Record>
static void to_json(Json& json, const Record& record) {
    json = Json::object();
    Fields(record, [&](const char* name, const auto& field) { json[name] = field; });
    if constexpr (std::same_as<Record, MapData>) {
        json["terrain"] = GridText::FromGrades(record.terrain);
        json["fog"] = GridText::FromFlags(record.fog);
    }
}

template <HasFields Record>
static void from_json(const Json& json, Record& record) {
    if (!json.is_object()) {
        throw SaveError("a record is no object");
    }
    Fields(record, [&](const char* name, auto& field) {
        if (const auto stored = json.find(name); stored != json.end()) {
            stored->get_to(field);
        }
    });
    if constexpr (std::same_as<Record, MapData>) {
        record.terrain = GridText::ToGrades(json.at("terrain").get<std::string>(), record.Size());
        record.fog = GridText::ToFlags(json.at("fog").get<std::string>(), record.Size());
    }
}

template <HasFields Record>
static void to_json(Json& json, const std::shared_ptr<Record>& record) {
    json = record ? Json(*record) : Json();
}

template <HasFields Record>
static void from_json(const Json& json, std::shared_ptr<Record>& record) {
    record = json.is_null() ? nullptr : std::make_shared<Record>(json.get<Record>());
}

namespace {

constexpr char RECORD_KEY[] = "save";

void Require(bool sound, const char* what) {
    if (!sound) {
        throw SaveError(std::string("unsound ") + what);
    }
}

/// Refuses a record that the managers could not work on.
void CheckSoundness(const SaveStruct& record) {
    for (const auto& [mapId, map] : record.maps) {
        Require(map != nullptr, "map");
        for (const auto& [cell, pointId] : map->points) {
            Require(!map->OutOfMap(cell) && map->pointStatus.contains(cell), "point");
        }
    }
    if (!record.maps.empty()) {
        const auto current = record.maps.find(record.curMapId);
        Require(current != record.maps.end() && !current->second->OutOfMap(record.curPos),
                "position");
    }
    for (const auto& [serialId, piece] : record.armaments) {
        Require(piece && piece->serialId == serialId, "armament");
    }
}

SaveData Encode(const SaveStruct& record) {
    SaveData content;
    content.Set(RECORD_KEY, record);
    return content;
}

SaveStruct Decode(const SaveData& content) {
    try {
        auto record = content.Get<SaveStruct>(RECORD_KEY);
        CheckSoundness(record);
        return record;
    } catch (const SaveError& error) {
        throw SaveDecipherError(std::string("cannot decipher the save: ") + error.what());
    }
}

} // namespace

SaveCodec MainSaveCodec() {
    return {Encode, Decode};
}

} // namespace Deepward
