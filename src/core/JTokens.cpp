/*
 * Splits a text at '|' into items and, for the maps, each item at ':' into key and value. The
 * three map functions share ParsePairs and differ only in the parsers they pass to it. A bad item
 * throws, so a caller never gets a half-filled map.
 */
#include "core/JTokens.h"

#include "config/ItemIds.h"
#include "platform/base/Error.h"
#include "platform/base/Strings.h"

#include <optional>

namespace Deepward::Utils {
namespace {

int ParseNumber(const std::string& text) {
    const std::optional<int> number = Strings::ParseInt(text);
    if (!number) {
        // Fail throws, so the dereference below is reached only with a number.
        Fail("\"{}\" is not a whole number", text);
    }
    return *number;
}

int ParseItemId(const std::string& text) {
    // Tested first, because "GEM" would fail as a number.
    return text == "GEM" ? ItemIds::GEM : ParseNumber(text);
}

// Stands in as the parser where a key or value stays text.
std::string KeepText(const std::string& text) {
    return text;
}

template <class Key, class Value>
OrderedMap<Key, Value> ParsePairs(std::string_view token, Key (*parseKey)(const std::string&),
                                  Value (*parseValue)(const std::string&)) {
    OrderedMap<Key, Value> pairs;
    for (const std::string& item : JTokenToStrList(token)) {
        const std::vector<std::string> parts = Strings::Split(item, ':');
        if (parts.size() < 2) {
            Fail("\"{}\" in \"{}\" is not a key and a value", item, token);
        }
        // emplace refuses a key that is already there, so "12:3|12:4" fails instead of losing a
        // count. Keys are compared after parsing, so "GEM" and the gem's own number count as the
        // same key.
        if (!pairs.emplace(parseKey(parts[0]), parseValue(parts[1])).second) {
            Fail("the key \"{}\" appears twice in \"{}\"", parts[0], token);
        }
    }
    return pairs;
}

} // namespace

std::vector<std::string> JTokenToStrList(std::string_view token) {
    return Strings::Split(token, '|');
}

ItemDic JTokenToItemDic(std::string_view token) {
    // "12:3|GEM:5" gives 3 of item 12 and then 5 gems, in that order.
    return ParsePairs(token, ParseItemId, ParseNumber);
}

OrderedMap<std::string, int> JTokenToDic(std::string_view token) {
    return ParsePairs(token, KeepText, ParseNumber);
}

OrderedMap<std::string, std::string> JTokenToStringDic(std::string_view token) {
    return ParsePairs(token, KeepText, KeepText);
}

} // namespace Deepward::Utils
