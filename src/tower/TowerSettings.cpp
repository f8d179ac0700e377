/*
 * Looks up a release setting by name, going through the settings text line by line.
 */
#include "tower/TowerSettings.h"

#include "platform/base/Error.h"
#include "platform/base/Strings.h"
#include "platform/package/Assets.h"

std::string TowerSettings::Get(const std::string& name) {
    // With " =" included, a name does not match a longer one that begins alike.
    const std::string start = name + " =";
    for (const std::string& line : Strings::Split(Assets::Read("res/Release.settings"), '\n')) {
        if (line.starts_with(start)) {
            return std::string(Strings::Trim(line.substr(start.size())));
        }
    }
    Fail("the release has no setting '{}'", name);
}
