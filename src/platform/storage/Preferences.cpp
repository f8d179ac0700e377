/*
 * Reads the preferences file anew for each call and, to change a value, writes it back whole; no
 * copy is held between calls.
 */
#include "platform/storage/Preferences.h"

#include "platform/storage/SaveFile.h"

namespace Preferences {
namespace {

SaveFile File() {
    return SaveFile("Preferences");
}

template <class T>
T Get(const std::string& key, const T& whenMissing) {
    // A SaveError while reading gives the default. Has and Set let it through.
    try {
        return File().ReadOrSetAside().Get<T>(key, whenMissing);
    } catch (const SaveError&) {
        return whenMissing;
    }
}

template <class T>
void Set(const std::string& key, const T& value) {
    // The other keys are read first because the whole file is rewritten. If reading throws,
    // nothing is written over them.
    SaveData data = File().ReadOrSetAside();
    data.Set(key, value);
    File().Write(data);
}

} // namespace

bool Has(const std::string& key) {
    return File().ReadOrSetAside().Has(key);
}

int GetInt(const std::string& key, int whenMissing) {
    return Get(key, whenMissing);
}

void SetInt(const std::string& key, int value) {
    Set(key, value);
}

std::string GetString(const std::string& key, const std::string& whenMissing) {
    return Get(key, whenMissing);
}

void SetString(const std::string& key, const std::string& value) {
    Set(key, value);
}

} // namespace Preferences
