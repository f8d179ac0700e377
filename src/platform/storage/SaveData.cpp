/*
 * Holds a save as one JSON object and converts it from and to text. Both ways of parsing go
 * through ParseObject, with a callback that checks values while they are read, so excess stops the
 * parse early. Secrets lie in the same object, wrapped so that they can be told from plain
 * strings. The list at the end builds Get and Set for the types a save can hold.
 */
#include "platform/base/Files.h"
#include "platform/base/Strings.h"
#include "platform/storage/DeviceCipher.h"
#include "platform/storage/SaveJson.h"

#include <climits>
#include <cmath>

namespace {

constexpr const char* SEALED_KEY = "sealed";
constexpr int MAX_DEPTH = 64;
constexpr int MAX_BYTES_PER_CHARACTER = 4;

/// Copying and writing JSON recurse, and reading a huge fraction as an int is undefined. No save
/// holds such things, so they are refused as the text is read.
bool RefuseExcess(int depth, Json::parse_event_t, Json& value) {
    // Only fractions are checked: 3e9 is refused, while 3000000000 passes as an integer. Integers
    // too long for 64 bits are read as fractions by the parser and so refused as well.
    if (value.is_number_float() && std::abs(value.get<double>()) >= INT_MAX) {
        throw SaveDecipherError("cannot decipher the save: a number is out of range");
    }
    if (depth > MAX_DEPTH) {
        throw SaveDecipherError("cannot decipher the save: it is nested too deeply");
    }
    return true;
}

/// The object that the text holds, of the values that `keeps` keeps.
Json ParseObject(std::string_view text, const Json::parser_callback_t& keeps) {
    // Broken syntax gives a discarded value instead of an exception. That is no object, so it ends
    // in the same error as a text holding an array. What the callback throws still gets out.
    Json json = Json::parse(text, keeps, /*allow_exceptions=*/false);
    if (!json.is_object()) {
        throw SaveDecipherError("cannot decipher the save: it is damaged or of another format");
    }
    return json;
}

} // namespace

// These four are defined where Values is a complete type, which making and destroying it need. A
// SaveData that was moved from has no values and must not be read.
SaveData::SaveData() : values_(std::make_unique<Values>()) {}
SaveData::SaveData(SaveData&&) noexcept = default;
SaveData& SaveData::operator=(SaveData&&) noexcept = default;
SaveData::~SaveData() = default;

SaveData SaveData::Parse(std::string_view text, std::string_view skippedKey) {
    SaveData data;
    data.values_->json =
        ParseObject(text, [skippedKey](int depth, Json::parse_event_t event, Json& parsed) {
            // Depth 1 means the keys of the outermost object, so a nested key of the same name
            // stays. Refusing a key drops its value too.
            const bool isSkipped = depth == 1 && event == Json::parse_event_t::key &&
                                   !skippedKey.empty() && parsed.get<std::string>() == skippedKey;
            return RefuseExcess(depth, event, parsed) && !isSkipped;
        });
    return data;
}

SaveData SaveData::Parse(std::string_view text, Watcher& watcher) {
    SaveData data;
    data.values_->json =
        ParseObject(text, [&watcher](int depth, Json::parse_event_t event, Json& parsed) {
            // The watcher sees a value before it is checked, so it may have seen parts of a save
            // that is then refused.
            watcher.Saw(event, parsed);
            return RefuseExcess(depth, event, parsed);
        });
    return data;
}

std::string SaveData::ToText() const {
    // Invalid UTF-8 is replaced with a substitute character, where the default handler would
    // throw.
    std::string text = values_->json.dump(-1, ' ', false, Json::error_handler_t::replace);
    // A character takes at most 4 bytes, so a text this long has enough characters without
    // counting them. With a minimum of 100, 400 bytes skip the count; 300 plain letters are
    // counted and get no padding. The spaces go after the object, where the parser ignores them.
    if (text.size() < MIN_TEXT_LENGTH * MAX_BYTES_PER_CHARACTER) {
        text.append(static_cast<std::size_t>(std::max(0, MIN_TEXT_LENGTH - Strings::Length(text))),
                    ' ');
    }
    return text;
}

void ThrowSaveError(const Files::Error& error) {
    if (Files::IsUnwritable(error)) {
        throw SaveUnwritableError(error.what());
    }
    throw SaveError(error.what());
}

bool SaveData::Has(const std::string& key) const {
    return values_->json.contains(key);
}

std::string SaveData::Get(const std::string& key, const char* whenMissing) const {
    return Get<std::string>(key, whenMissing);
}

// Without this overload a literal would be deduced as a character array, a type that the list at
// the end does not build.
void SaveData::Set(const std::string& key, const char* value) {
    values_->json[key] = value;
}

void SaveData::SetProtected(const std::string& key, const std::string& secret) {
    try {
        // The double braces make an object with one key. A single pair would make an array of two
        // strings, which GetProtected does not take for a sealed value. Sealing may have to write
        // the key file, hence the file errors.
        values_->json[key] = {{SEALED_KEY, DeviceCipher::Seal(secret)}};
    } catch (const Files::Error& error) {
        ThrowSaveError(error);
    }
}

std::string SaveData::GetProtected(const std::string& key) const {
    const Json value = Get<Json>(key, Json(""));
    if (value.is_object() && value.contains(SEALED_KEY) && value[SEALED_KEY].is_string()) {
        // A value that does not open, perhaps sealed on another device, reads as empty, just like
        // a missing one.
        return DeviceCipher::Open(value[SEALED_KEY].get<std::string>()).value_or("");
    }
    return GetOr<std::string>(key, "");
}

void SaveData::Merge(const SaveData& newer) {
    // Replaces outermost keys whole: {a: 1, b: {x: 1}} merged with {b: {y: 2}} gives {a: 1, b: {y:
    // 2}}.
    values_->json.update(newer.values_->json);
}

// Variadic, so that a type with a comma in it, such as OrderedMap<int, int>, passes as one.
#define DEEPWARD_SAVED_TYPE(...)                                                                   \
    template __VA_ARGS__ SaveData::Get(const std::string&) const;                                  \
    template void SaveData::Set(const std::string&, const __VA_ARGS__&)

DEEPWARD_SAVED_TYPE(bool);
DEEPWARD_SAVED_TYPE(int);
DEEPWARD_SAVED_TYPE(std::int64_t);
DEEPWARD_SAVED_TYPE(float);
DEEPWARD_SAVED_TYPE(double);
DEEPWARD_SAVED_TYPE(std::string);
DEEPWARD_SAVED_TYPE(Cell);
DEEPWARD_SAVED_TYPE(DateTime);
DEEPWARD_SAVED_TYPE(std::vector<int>);
DEEPWARD_SAVED_TYPE(OrderedMap<int, int>);
DEEPWARD_SAVED_TYPE(OrderedMap<std::string, std::vector<float>>);
