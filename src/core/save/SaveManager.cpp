/*
 * Keeps the live record, fills it from a file or from a record the disk refused, and writes it out
 * on a repeating timer. Load also notes where the record came from, which decides whether LoadCopy
 * may replace it and what TellWhyUnwritten has to say. The timer itself is the sign that the
 * autosave runs: PauseAutoSave removes it, and AutoSaveNow looks for it before writing.
 */
#include "core/save/SaveManager.h"

#include "core/MsgManager.h"
#include "platform/base/Device.h"
#include "platform/base/Log.h"
#include "platform/base/Timers.h"
#include "services/DataFolder.h"

#include <utility>

namespace Deepward {

namespace {

constexpr int FAILURES_PER_WARNING = 10;
constexpr const char* UNSAVED = "存档失败";

} // namespace

bool SaveManager::Load(const std::string& name) {
    untold_.clear();
    // A record kept by SaveWhenTutorialFinished goes before the file, which the failed write did
    // not bring up to date. It is taken once, and its reason moves to untold_.
    if (name == AUTO_SAVE_NAME && unwritten_) {
        _save = std::move(unwritten_->record);
        untold_ = std::move(unwritten_->why);
        unwritten_.reset();
        fromSave_ = false;
        return true;
    }
    // When this throws, _save and fromSave_ keep their earlier values.
    std::optional<LoadedFile> loaded = LoadFile(name);
    _save = loaded ? std::move(loaded->record) : SaveStruct();
    fromSave_ = loaded && !loaded->fromCopy;
    return loaded.has_value();
}

bool SaveManager::LoadCopy(const std::string& name, std::string_view failure) {
    if (!fromSave_) {
        return false;
    }
    std::optional<SaveStruct> copy = LoadCopyInstead(name, failure);
    if (!copy) {
        return false;
    }
    _save = std::move(*copy);
    // A second call now returns false, since there is no further copy to fall back on.
    fromSave_ = false;
    return true;
}

void SaveManager::ContinueAutoSave() {
    Log::Info("ContinueAutoSave");
    if (autoSaveInterval > 0) {
        Timers::Add(static_cast<float>(autoSaveInterval), Timers::FOREVER,
                    {this, &SaveManager::AutoSave});
    }
}

void SaveManager::PauseAutoSave() {
    Log::Info("PauseAutoSave");
    Timers::Remove({this, &SaveManager::AutoSave});
}

void SaveManager::AutoSaveNow() {
    if (Timers::Exists({this, &SaveManager::AutoSave})) {
        AutoSave();
    }
}

void SaveManager::AutoSave() {
    try {
        Save(AUTO_SAVE_NAME);
        failuresInARow_ = 0;
    } catch (const SaveError& error) {
        // Counts before the increment, so the 1st, 11th and 21st failure in a row warn, about one
        // tip in ten seconds at an interval of 1. A success resets the count, and the next failure
        // warns at once.
        if (failuresInARow_++ % FAILURES_PER_WARNING == 0) {
            Log::Error("[SaveManager] {}", error.what());
            MsgManager::Instance().PopupTextTip("存档失败，请检查磁盘空间");
        }
    }
}

bool SaveManager::SaveWhenTutorialFinished() {
    Log::Info("Save When Turorial Finished");
    SaveStruct record;
    // This field marks the tutorial as over; IsPlayable refuses a record without it.
    record.applicationVersion = Device::AppVersion();
    record.lastApplicationVersion = Device::AppVersion();
    try {
        return SaveToFile(AUTO_SAVE_NAME, record);
    } catch (const SaveError& error) {
        // The player goes on as on a played save that the disk will not take.
        Log::Error("[SaveManager] {}", error.what());
        unwritten_ = {std::move(record), DataFolder::TextFor(error, UNSAVED)};
        return false;
    }
}

void SaveManager::TellWhyUnwritten() {
    // Emptied before anything is shown, so a second call stays silent.
    const std::string why = std::exchange(untold_, {});
    if (why == DataFolder::UNWRITABLE) {
        // The start's other writes meet the same disk: they share one tip.
        DataFolder::TellUnprompted();
    } else if (!why.empty()) {
        MsgManager::Instance().PopupTextTip(why);
    }
}

bool SaveManager::TryRestore(std::string_view text) {
    try {
        if (!IsPlayable(text)) {
            return false;
        }
    } catch (const NewerSaveError& error) {
        Log::Warning("[SaveManager] refused a save: {}", error.what());
        return false;
    }
    OverrideFileWithRawData(AUTO_SAVE_NAME, text);
    // Otherwise the next tick would write the live record over the restored text. Pausing after
    // the write means that a write that throws leaves the autosave running.
    PauseAutoSave();
    return true;
}

bool SaveManager::IsPlayable(std::string_view text) const {
    try {
        return Decode(text).applicationVersion.has_value();
    } catch (const NewerSaveError&) {
        // NewerSaveError is itself a runtime_error, so without this earlier handler the one below
        // would turn it into a plain false.
        throw;
    } catch (const std::runtime_error& error) {
        Log::Warning("[SaveManager] refused a save: {}", error.what());
        return false;
    }
}

} // namespace Deepward
