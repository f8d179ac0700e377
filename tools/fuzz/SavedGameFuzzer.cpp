// Starts the real application on the input as its save, and plays for a moment. Inputs are real
// saves with single values changed. Such a save may be refused or log errors, but never crash.

#include "app/Application.h"
#include "driver/Driver.h"
#include "fuzz/FuzzTarget.h"
#include "menu/TowerLauncher.h"
#include "monkey/Monkey.h"
#include "platform/base/Files.h"
#include "platform/storage/SaveJson.h"
#include "services/BundleManager.h"
#include "support/TempDir.h"
#include "tower/save/SaveSlots.h"

#include <algorithm>
#include <random>

namespace {

constexpr int ACTIONS = 12;

/// A value of the document, each level down chosen evenly, so that a long list is no likelier
/// than a single number.
Json& AnyValue(Json& json, std::minstd_rand& chance) {
    if (!json.is_structured() || json.empty()) {
        return json;
    }
    Json& inner = *std::next(json.begin(), static_cast<std::ptrdiff_t>(chance() % json.size()));
    return chance() % 12 == 0 ? inner : AnyValue(inner, chance);
}

void Change(Json& value, std::minstd_rand& chance) {
    static const Json ODD_VALUES = Json::parse(
        R"([0, 1, -1, 7, 99, 30001, 2147483647, -2147483648, 1e30, "", "x", true, null, [], {}])");
    if (value.is_array() && !value.empty() && chance() % 2 == 0) {
        value.erase(chance() % value.size());
    } else if (value.is_number_integer() && chance() % 3 == 0) {
        value = value.get<std::int64_t>() + static_cast<int>(chance() % 7) - 3;
    } else {
        value = ODD_VALUES[chance() % ODD_VALUES.size()];
    }
}

void EnterGameOf(std::string_view save, const TempDir& dataDir) {
    if (save.find("\"PlayerAttr\"") == std::string_view::npos) {
        Files::Write(dataDir / "Deepward/autosave", save);
        Runekeep::BundleManager::LoadScene("MainScene", "Assets/Deepward/Res/Scenes");
    } else {
        SaveFile().WriteRaw(save);
        TowerLauncher::Continue("", SaveSlots::LoadSaveFileInfo().value());
    }
}

} // namespace

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* bytes, std::size_t count,
                                               std::size_t capacity, unsigned seed) {
    Json save = Json::parse(bytes, bytes + count, nullptr, false);
    if (save.is_discarded()) {
        return count;
    }
    std::minstd_rand chance(seed);
    Change(AnyValue(save, chance), chance);
    const std::string text = save.dump();
    if (text.size() > capacity) {
        return count;
    }
    std::ranges::copy(text, bytes);
    return text.size();
}

static void Fuzz(std::string_view input) {
    Log::SetConsoleLevel(Log::Level::Off);
    const TempDir dataDir;
    Driver driver;
    const Application application({.dataDir = dataDir.Path()});
    driver.RunFile("tests/playthroughs/steps/boot.play");
    driver.RunFile("tests/playthroughs/steps/login.play");
    EnterGameOf(input, dataDir);
    driver.Wait(3);
    Monkey monkey(std::hash<std::string_view>()(input), {});
    for (int action = 0; action < ACTIONS; ++action) {
        for (const auto& command : monkey.NextAction(Situation::Now(), ScreenReader().Nodes())) {
            driver.Execute(command);
        }
    }
}
