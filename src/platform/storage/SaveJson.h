#pragma once

#include "platform/base/DateTime.h"
#include "platform/base/Geometry.h"
#include "platform/base/OrderedMap.h"
#include "platform/storage/SaveFile.h"

#include <nlohmann/json.hpp>
#include <optional>

// For the few sources that store records of their own: give a record `to_json` and `from_json`
// over Json, and SaveData's Get and Set accept it.

using Json = nlohmann::ordered_json;

struct SaveData::Values {
    Json json = Json::object();
};

/// Sees each step of a parse in the order of the text: each start and end of an object or a list,
/// each key and each other value, as the parser's callback is given them.
struct SaveData::Watcher {
    virtual ~Watcher() = default;
    virtual void Saw(Json::parse_event_t step, const Json& parsed) = 0;
};

template <class T>
T SaveData::Get(const std::string& key) const {
    try {
        return values_->json.at(key).template get<T>();
    } catch (const Json::exception& error) {
        throw SaveError("cannot read the saved value \"" + key + "\": " + error.what());
    }
}

template <class T>
void SaveData::Set(const std::string& key, const T& value) {
    values_->json[key] = value;
}

namespace nlohmann {

/// [x, y].
template <>
struct adl_serializer<Cell> {
    static void to_json(Json& json, Cell cell) { json = Json::array({cell.x, cell.y}); }
    static void from_json(const Json& json, Cell& cell) {
        cell = {json.at(0).get<int>(), json.at(1).get<int>()};
    }
};

/// Unix milliseconds.
template <>
struct adl_serializer<DateTime> {
    static void to_json(Json& json, DateTime time) { json = time.unixMilliseconds; }
    static void from_json(const Json& json, DateTime& time) { json.get_to(time.unixMilliseconds); }
};

/// Null when absent.
template <class T>
struct adl_serializer<std::optional<T>> {
    static void to_json(Json& json, const std::optional<T>& value) {
        json = value ? Json(*value) : Json();
    }
    static void from_json(const Json& json, std::optional<T>& value) {
        value = json.is_null() ? std::nullopt : std::optional<T>(json.get<T>());
    }
};

/// A list of [key, value] pairs, which keeps the order and suits keys of any type.
template <class Key, class Value, class Hash>
struct adl_serializer<OrderedMap<Key, Value, Hash>> {
    static void to_json(Json& json, const OrderedMap<Key, Value, Hash>& map) {
        json = Json::array();
        for (const auto& [key, value] : map) {
            json.push_back(Json::array({Json(key), Json(value)}));
        }
    }
    static void from_json(const Json& json, OrderedMap<Key, Value, Hash>& map) {
        map.clear();
        for (const Json& pair : json.get_ref<const Json::array_t&>()) {
            Value value{};
            pair.at(1).get_to(value);
            map.insert_or_assign(pair.at(0).get<Key>(), std::move(value));
        }
    }
};

} // namespace nlohmann
