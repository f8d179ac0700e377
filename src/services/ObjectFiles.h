#pragma once

#include "platform/base/Log.h"
#include "platform/storage/SaveFile.h"

#include <optional>

/// Files that hold a single value, of any type that SaveData can store.
namespace Utils {

inline constexpr const char* OBJECT_KEY = "object";

template <class T>
void Serialize(const SaveFile& file, const T& obj) {
    SaveData data;
    data.Set(OBJECT_KEY, obj);
    file.Write(data);
}

/// None, with an error in the log, when there are no bytes. A value of another type throws.
template <class T>
std::optional<T> Deserialize(std::string_view data) {
    if (data.empty()) {
        Log::Error("Byte Missing.");
        return std::nullopt;
    }
    return SaveData::Parse(data).Get<T>(OBJECT_KEY);
}

template <class T>
std::optional<T> Deserialize(const SaveFile& file) {
    if (!file.Exists()) {
        Log::Error("File : {} Missing.", file.Path());
        return std::nullopt;
    }
    return Deserialize<T>(file.ReadRaw());
}

} // namespace Utils
