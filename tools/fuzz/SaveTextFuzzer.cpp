// Reads the input as a save file of the main game and as a tower's slot. What is accepted must
// come back the same from being written again.

#include "app/save/MainSaveCodec.h"
#include "core/save/SaveStruct.h"
#include "fuzz/FuzzTarget.h"
#include "platform/base/Device.h"
#include "platform/base/Error.h"
#include "platform/base/Log.h"
#include "support/TempDir.h"
#include "tower/save/SaveSlots.h"

namespace {

void LoadAsMainGame(std::string_view input) {
    const Deepward::SaveCodec codec = Deepward::MainSaveCodec();
    const auto rewrite = [&](std::string_view text) {
        return codec.encode(codec.decode(text)).ToText();
    };
    std::string once;
    try {
        once = rewrite(input);
    } catch (const SaveDecipherError&) {
        return;
    } catch (const Deepward::NewerSaveError&) {
        return;
    }
    if (rewrite(once) != once) {
        Fail("a save changed by being loaded");
    }
}

void ListAsSlot(std::string_view input) {
    static const TempDir dataDir;
    Device::SetDataDir(dataDir.Path());
    SaveSlots::GetSettings("slot").WriteRaw(input);
    SaveSlots::LoadSaveFileInfo("slot");
}

} // namespace

static void Fuzz(std::string_view input) {
    Log::SetConsoleLevel(Log::Level::Off);
    LoadAsMainGame(input);
    ListAsSlot(input);
}
