#pragma once

#include "core/ItemDic.h"

#include <string>
#include <string_view>
#include <vector>

/// The game service's "a:b|c:d" texts. The maps throw on a repeated key, an item without a colon
/// and a bad number.
namespace Deepward::Utils {

std::vector<std::string> JTokenToStrList(std::string_view token);
/// The id "GEM" stands for the account's gems.
ItemDic JTokenToItemDic(std::string_view token);
OrderedMap<std::string, int> JTokenToDic(std::string_view token);
OrderedMap<std::string, std::string> JTokenToStringDic(std::string_view token);

} // namespace Deepward::Utils
