#include "app/save/MainSaveCodec.h"

#include "app/save/GridText.h"
#include "battle/Armament.h"
#include "core/Version.h"
#include "platform/base/Device.h"
#include "platform/storage/SaveJson.h"
#include "world/MapData.h"

#include <limits>
#include <optional>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Deepward {

namespace {

/// The first version of this layout: its saves and all later ones hold every key listed without a
/// version of its own.
constexpr char LAYOUT_VERSION[] = "1.9.5";
/// Every version stamps the header.
constexpr char EVERY_VERSION[] = "0.0";

/// The key of the record in a save file.
constexpr char RECORD_KEY[] = "save";

/// The version that wrote the save being read, which tells what its records must hold.
thread_local Version savedBy;

} // namespace

// Each Fields function lists what is saved of a type, for writing and reading alike, with the
// first version that writes each key. A save that lacks a key of its own version is damaged; one
// of an earlier version keeps the value of a new record there. So a key added later names a version
// above that of every save without it, the project's next one: FIELD_SINCE(name, "1.9.6").
#define FIELD(name) FIELD_SINCE(name, LAYOUT_VERSION)
#define FIELD_SINCE(name, version) visit(#name, record.name, version)
#define HEADER_FIELD(name) FIELD_SINCE(name, EVERY_VERSION)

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
    HEADER_FIELD(initVersion);
    HEADER_FIELD(version);
    HEADER_FIELD(initTimestamp);
    HEADER_FIELD(timestamp);
    HEADER_FIELD(saveName);
    HEADER_FIELD(saveShowName);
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

#undef HEADER_FIELD
#undef FIELD_SINCE
#undef FIELD

template <class Record>
concept HasFields = requires(Record& record) {
    Fields(record, [](const char*, auto&, const char*) {});
};

namespace {

/// The versions that the record of a save's text names in its header, whether or not the rest can
/// be read: the texts of "version" and "lastApplicationVersion" of the record, each time they are
/// given. It is shown the text as a parse reads it, and so sees as far as that goes; `In` walks the
/// text on its own, up to its first fault, building nothing.
class HeaderVersions final : public SaveData::Watcher {
public:
    static std::vector<std::string> In(std::string_view text) {
        HeaderVersions found;
        Json::sax_parse(text, &found, Json::input_format_t::json, /*strict=*/true);
        return std::move(found).Found();
    }

    std::vector<std::string> Found() && { return std::move(versions_); }

    void Saw(Json::parse_event_t step, const Json& parsed) override {
        switch (step) {
        case Json::parse_event_t::object_start:
            start_object(0);
            break;
        case Json::parse_event_t::array_start:
            start_array(0);
            break;
        case Json::parse_event_t::object_end:
            end_object();
            break;
        case Json::parse_event_t::array_end:
            end_array();
            break;
        case Json::parse_event_t::key:
            key(parsed.get_ref<const std::string&>());
            break;
        case Json::parse_event_t::value:
            if (nextIsVersion_ && parsed.is_string()) {
                versions_.push_back(parsed.get<std::string>());
            }
            Value();
            break;
        }
    }

    bool start_object(std::size_t) { return Enter(rootKeyIsRecord_); }
    bool start_array(std::size_t) { return Enter(false); }
    bool end_object() { return Leave(); }
    bool end_array() { return Leave(); }
    bool key(const std::string& name) {
        if (depth_ == ROOT) {
            rootKeyIsRecord_ = name == RECORD_KEY;
        }
        nextIsVersion_ = depth_ == RECORD && inRecord_ &&
                         (name == "version" || name == "lastApplicationVersion");
        return true;
    }
    bool string(std::string& text) {
        if (nextIsVersion_) {
            versions_.push_back(std::move(text));
        }
        return Value();
    }
    bool binary(Json::binary_t&) { return Value(); }
    bool null() { return Value(); }
    bool boolean(bool) { return Value(); }
    bool number_integer(Json::number_integer_t) { return Value(); }
    bool number_unsigned(Json::number_unsigned_t) { return Value(); }
    bool number_float(Json::number_float_t, const std::string&) { return Value(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) {
        return false;
    }

private:
    static constexpr int ROOT = 1;
    static constexpr int RECORD = 2;

    bool Enter(bool isRecord) {
        ++depth_;
        if (depth_ == RECORD) {
            inRecord_ = isRecord;
        }
        return Value();
    }
    bool Leave() {
        if (depth_-- == RECORD) {
            inRecord_ = false;
        }
        return Value();
    }
    bool Value() {
        nextIsVersion_ = false;
        return true;
    }

    std::vector<std::string> versions_;
    int depth_ = 0;
    bool rootKeyIsRecord_ = false;
    bool inRecord_ = false;
    bool nextIsVersion_ = false;
};

} // namespace

/// A newer version may write what this one would count as damage, or cannot even parse, and the
/// copy that damage leads to is older: so a record that names a newer version in its header is
/// refused before anything else of it is read.
static void RefuseNewer(const std::vector<std::string>& header) {
    const Version game = Version::Parse(Device::AppVersion());
    for (const std::string& stored : header) {
        if (const std::optional<Version> version = Version::TryParse(stored);
            version && game < *version) {
            throw NewerSaveError(stored);
        }
    }
}

/// The text parsed, if its header names no version above the game's. A parse that reads the whole
/// text shows the header on its way, so such a text is read once; one that fails, at a fault, a
/// number too large or a nesting too deep, may stop before the header, so the text is walked again
/// for it.
static SaveData ParseOfThisVersion(std::string_view text) {
    HeaderVersions header;
    SaveData content = [&] {
        try {
            return SaveData::Parse(text, header);
        } catch (...) {
            RefuseNewer(HeaderVersions::In(text));
            throw;
        }
    }();
    RefuseNewer(std::move(header).Found());
    return content;
}

/// Every version stamps its own, as numbers.
static Version VersionOf(const Json& record) {
    const auto stored = record.find("version");
    if (stored == record.end() || !stored->is_string()) {
        throw SaveError("the record names no version");
    }
    try {
        return Version::Parse(stored->get_ref<const std::string&>());
    } catch (const std::runtime_error& error) {
        throw SaveError(error.what());
    }
}

static void RequireFit(bool fit) {
    if (!fit) {
        throw SaveError("holds a value that is null, of another kind or out of range");
    }
}

/// Whether a stored number can be read as a Number. A fraction is read as its whole part, as it
/// always was.
template <class Number>
static bool Fits(const Json& stored) {
    using Limits = std::numeric_limits<Number>;
    if (stored.is_number_unsigned()) {
        return stored.get<std::uint64_t>() <= static_cast<std::uint64_t>(Limits::max());
    }
    if (stored.is_number_integer()) {
        const auto number = stored.get<std::int64_t>();
        return number >= Limits::min() && number <= Limits::max();
    }
    if (stored.is_number_float()) {
        const auto number = stored.get<double>();
        return number > static_cast<double>(Limits::min()) - 1 &&
               number < static_cast<double>(Limits::max()) + 1;
    }
    return false;
}

template <class Number>
static Number ReadNumber(const Json& stored) {
    RequireFit(Fits<Number>(stored));
    return stored.get<Number>();
}

template <class Type>
constexpr bool IS_SHARED = false;
template <class Type>
constexpr bool IS_SHARED<std::shared_ptr<Type>> = true;
template <class Type>
constexpr bool IS_OPTIONAL = false;
template <class Type>
constexpr bool IS_OPTIONAL<std::optional<Type>> = true;
template <class Type>
constexpr bool IS_LIST = false;
template <class Type>
constexpr bool IS_LIST<std::vector<Type>> = true;
template <class Type>
concept IsMap = requires {
    typename Type::key_type;
    typename Type::mapped_type;
};
template <class>
constexpr bool UNREAD = false;

template <HasFields Record>
static void ReadRecord(const Json& json, Record& record);

/// Reads a stored value into its field, which must not be null, of another kind or a number the
/// field cannot hold. Inside lists, maps and records each value is read the same way, so damage
/// anywhere in a save is found and its copy read. A map is a list of [key, value] pairs, each key
/// once.
template <class Field>
static void Read(const Json& stored, Field& field) {
    if constexpr (HasFields<Field>) {
        ReadRecord(stored, field);
    } else if constexpr (IS_SHARED<Field>) {
        // Null is an empty slot.
        if (stored.is_null()) {
            field = nullptr;
        } else {
            auto record = std::make_shared<typename Field::element_type>();
            Read(stored, *record);
            field = std::move(record);
        }
    } else if constexpr (IS_OPTIONAL<Field>) {
        // Null, for none, is taken as a lacking key is, before the value is read.
        Read(stored, field.emplace());
    } else if constexpr (std::same_as<Field, bool>) {
        RequireFit(stored.is_boolean());
        field = stored.get<bool>();
    } else if constexpr (std::is_enum_v<Field>) {
        field = static_cast<Field>(ReadNumber<std::underlying_type_t<Field>>(stored));
    } else if constexpr (std::is_integral_v<Field>) {
        field = ReadNumber<Field>(stored);
    } else if constexpr (std::same_as<Field, DateTime>) {
        field.unixMilliseconds = ReadNumber<decltype(DateTime::unixMilliseconds)>(stored);
    } else if constexpr (std::same_as<Field, std::string>) {
        RequireFit(stored.is_string());
        field = stored.get<std::string>();
    } else if constexpr (std::same_as<Field, Cell>) {
        RequireFit(stored.is_array() && stored.size() == 2);
        Read(stored[0], field.x);
        Read(stored[1], field.y);
    } else if constexpr (IS_LIST<Field>) {
        RequireFit(stored.is_array());
        field.clear();
        for (const Json& element : stored) {
            Read(element, field.emplace_back());
        }
    } else if constexpr (IsMap<Field>) {
        RequireFit(stored.is_array());
        field.clear();
        for (const Json& pair : stored) {
            RequireFit(pair.is_array() && pair.size() == 2);
            typename Field::key_type key{};
            Read(pair[0], key);
            typename Field::mapped_type value{};
            Read(pair[1], value);
            RequireFit(field.try_emplace(std::move(key), std::move(value)).second);
        }
    } else {
        static_assert(UNREAD<Field>, "a saved field of a type that is not read");
    }
}

/// A key that the record's version writes must be there; one of a later version keeps the value
/// of a new record. A key that is there holds a fit value, whatever the version; for an optional
/// field, null says that it has none.
template <HasFields Record>
static void ReadRecord(const Json& json, Record& record) {
    RequireFit(json.is_object());
    if constexpr (std::same_as<Record, SaveStruct>) {
        savedBy = VersionOf(json);
    }
    Fields(record, [&]<class Field>(const char* name, Field& field, const char* since) {
        const auto stored = json.find(name);
        // An optional field without a value is written as null, which is as good as lacking it.
        if (stored == json.end() || (IS_OPTIONAL<Field> && stored->is_null())) {
            if (Version::Parse(since) <= savedBy) {
                throw SaveError(std::string("the record lacks \"") + name + "\"");
            }
            return;
        }
        try {
            Read(*stored, field);
        } catch (const SaveError& error) {
            throw SaveError(std::string("\"") + name + "\" " + error.what());
        }
    });
    if constexpr (std::same_as<Record, MapData>) {
        std::string terrain;
        std::string fog;
        Read(json.at("terrain"), terrain);
        Read(json.at("fog"), fog);
        record.terrain = GridText::ToGrades(terrain, record.Size());
        record.fog = GridText::ToFlags(fog, record.Size());
    }
}

template <HasFields Record>
static void to_json(Json& json, const Record& record) {
    json = Json::object();
    Fields(record, [&](const char* name, const auto& field, const char*) { json[name] = field; });
    if constexpr (std::same_as<Record, MapData>) {
        json["terrain"] = GridText::FromGrades(record.terrain);
        json["fog"] = GridText::FromFlags(record.fog);
    }
}

static void from_json(const Json& json, SaveStruct& record) {
    ReadRecord(json, record);
}

template <HasFields Record>
static void to_json(Json& json, const std::shared_ptr<Record>& record) {
    json = record ? Json(*record) : Json();
}

namespace {

void Require(bool sound, const char* what) {
    if (!sound) {
        throw SaveError(std::string("unsound ") + what);
    }
}

/// Refuses a record that the managers could not work on.
void CheckSoundness(const SaveStruct& record) {
    // A record that has been played on names the last version that ran it.
    Require(!record.applicationVersion ||
                Version::TryParse(record.lastApplicationVersion.value_or("")).has_value(),
            "last version");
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

SaveStruct Decode(std::string_view text) {
    const SaveData content = ParseOfThisVersion(text);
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
