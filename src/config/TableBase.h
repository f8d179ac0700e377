#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "config/RowKey.h"

namespace Deepward {

/// What a table does whatever its row type: reading its file and finding a row's place by key.
class TableBase {
public:
    explicit TableBase(const char* name);
    virtual ~TableBase();

    /// Loads the table's file from the resource package.
    void Init();

protected:
    /// Replaces the rows by those of an unpacked file.
    virtual void Decode(std::string_view encoded) = 0;

    /// Takes the keys in row order. Throws and changes nothing when one repeats.
    void BuildIndex(std::vector<RowKey> keys);
    std::optional<std::size_t> FindIndex(const RowKey& key) const;
    std::size_t RequireIndex(const RowKey& key) const;
    [[noreturn]] void Fail(const std::string& problem) const;

private:
    std::string name_;
    std::unordered_map<RowKey, std::size_t> index_;
};

} // namespace Deepward
