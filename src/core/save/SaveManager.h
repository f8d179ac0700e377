#pragma once

#include "core/save/BaseSaveManager.h"
#include "core/save/SaveStruct.h"
#include "platform/base/SingletonTemplate.h"

#include <optional>
#include <string>

namespace Deepward {

/// Holds the one live record of the main game and writes it every second while the autosave runs.
class SaveManager : public SingletonTemplate<SaveManager>, public BaseSaveManager {
public:
    static constexpr char AUTO_SAVE_NAME[] = "autosave";

    /// A new player's record until one is loaded.
    SaveStruct& data() { return _save; }

    /// False, and a new record, when there is no such save. Throws when it cannot be read. After a
    /// tutorial's end that could not be written, the autosave's next Load takes that record.
    bool Load(const std::string& name) override;
    /// For a record that Load read from the save but the game could not start on: takes the
    /// record of the temporary copy instead, leaving both files as they are. False, with the
    /// record kept, when it did not come from the save, or the copy is missing or the same. Throws
    /// when the copy cannot be read.
    bool LoadCopy(const std::string& name, std::string_view failure);
    bool Save(const std::string& name) override { return SaveToFile(name, _save); }

    void ContinueAutoSave();
    void PauseAutoSave();
    /// Does not wait for the next second, for what the service has charged for or gives only once.
    /// Writes nothing while the autosave rests.
    void AutoSaveNow();

    /// Writes a new record that only says that the tutorial is over. The tutorial's own record
    /// stays in memory for the scene that is still running, until the next Load. When the record
    /// cannot be written, the next Load takes it all the same, so that the game goes on from it,
    /// and the answer is false.
    bool SaveWhenTutorialFinished();
    /// Tells the player, once, why the record that the last Load took is not on the disk. For the
    /// start of a scene once it shows tips: those of the scene that failed to write it go with it.
    void TellWhyUnwritten();

    /// Stops the autosave and makes a downloaded text the save, for the next start of the scene.
    /// False, with nothing changed, when it is no save or was written by a newer version.
    bool TryRestore(std::string_view text);
    /// Whether TryRestore would take it. Throws NewerSaveError for a save of a newer version, so
    /// that the player can be told why.
    bool IsPlayable(std::string_view text) const;

private:
    struct Unwritten {
        SaveStruct record;
        /// What the player is to learn of the refusal.
        std::string why;
    };

    void AutoSave();

    SaveStruct _save;
    /// Whether the record is that of the save file itself.
    bool fromSave_ = false;
    /// The record of the tutorial's end that the disk refused, for the next Load.
    std::optional<Unwritten> unwritten_;
    /// Why the record that the last Load took is not on the disk; empty when it is, or once told.
    std::string untold_;
    int failuresInARow_ = 0;
};

/// Short for the live record: `Saved().items`.
inline SaveStruct& Saved() {
    return SaveManager::Instance().data();
}

} // namespace Deepward
