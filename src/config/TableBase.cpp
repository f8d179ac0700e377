/*
 * Loads a table from the resource package and finds the places of its rows by key. Init hands the
 * unpacked file to Decode, which the typed table supplies and which passes the keys of the new
 * rows to BuildIndex.
 */
#include "config/TableBase.h"

#include "config/DBManager.h"
#include "platform/package/Assets.h"

#include <stdexcept>

namespace Deepward {

TableBase::TableBase(const char* name) : name_(name) {}

TableBase::~TableBase() = default;

void TableBase::Init() {
    Decode(DBManager::Instance().unpacker.unpack(Assets::Read("main/DB/" + name_ + "DB.bytes")));
}

void TableBase::BuildIndex(std::vector<RowKey> keys) {
    std::unordered_map<RowKey, std::size_t> index(keys.size());
    for (RowKey& key : keys) {
        // The size before the insertion is the row's place: the first key gets 0, the second 1.
        const auto [entry, isNew] = index.emplace(std::move(key), index.size());
        if (!isNew) {
            // The text comes from the entry in the map, since the key in the list may have been
            // moved from.
            Fail("has two rows with the key " + KeyToString(entry->first));
        }
    }
    // Replaced only once every key is in, so a repeated key leaves the old index in use.
    index_ = std::move(index);
}

std::optional<std::size_t> TableBase::FindIndex(const RowKey& key) const {
    const auto entry = index_.find(key);
    return entry == index_.end() ? std::nullopt : std::optional(entry->second);
}

std::size_t TableBase::RequireIndex(const RowKey& key) const {
    const auto index = FindIndex(key);
    if (!index) {
        Fail("has no row " + KeyToString(key));
    }
    return *index;
}

void TableBase::Fail(const std::string& problem) const {
    throw std::runtime_error("The table " + name_ + " " + problem);
}

} // namespace Deepward
