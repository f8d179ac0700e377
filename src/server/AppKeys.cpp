/*
 * Reads the pair of signing keys from a JSON file, or makes a pair where none can be read. Both
 * loaders go through ReadKeys, which throws unless both keys are valid: Load lets that error out,
 * while LoadOrCreate answers it with new keys.
 */
#include "server/AppKeys.h"

#include "platform/base/Digest.h"
#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "server/Json.h"

namespace Server {
namespace {

constexpr const char* FILE_NAME = "/app-keys.json";
constexpr std::size_t KEY_LENGTH = 8;

AppKeys ReadKeys(const std::string& path) {
    const Json file = ReadJsonFile(path);
    const auto key = [&](const char* name) {
        if (!file.contains(name) || !file[name].is_string() ||
            file[name].get<std::string>().size() != KEY_LENGTH) {
            throw std::runtime_error(path + ": \"" + name + "\" must be a key of 8 characters");
        }
        return file[name].get<std::string>();
    };
    return {key("tower"), key("main")};
}

} // namespace

AppKeys AppKeys::Load(const std::string& dataDir, const std::string& contentDir) {
    // Existence alone decides, so a damaged file in `dataDir` throws and does not fall back to
    // `contentDir`.
    return ReadKeys((Files::Exists(dataDir + FILE_NAME) ? dataDir : contentDir) + FILE_NAME);
}

AppKeys AppKeys::LoadOrCreate(const std::string& dataDir) {
    const std::string path = dataDir + FILE_NAME;
    try {
        return ReadKeys(path);
    } catch (const std::runtime_error&) {
        // Harmless: nothing stored depends on the keys, so a damaged file is as good as none.
    }
    // A byte gives two hex digits, so 4 random bytes make the 8 characters that ReadKeys demands.
    const AppKeys keys{Digest::RandomHex(KEY_LENGTH / 2), Digest::RandomHex(KEY_LENGTH / 2)};
    try {
        Files::Write(path, Json{{"tower", keys.tower}, {"main", keys.main}}.dump());
    } catch (const Files::Error& error) {
        // The same harm: the next start makes another pair.
        Log::Warning("[Service] the keys serve this run only: {}", error.what());
    }
    return keys;
}

} // namespace Server
