#pragma once

#include "platform/engine/Singleton.h"

/// The notes that the hero has written down.
class Ashgrove_NotepadManager : public Singleton<Ashgrove_NotepadManager> {
public:
    /// The oldest first.
    std::vector<int> activeIndexes;

    /// Takes the notes of the saved game.
    void Init();
    /// What he hears before he has the notepad is lost.
    void Add(int index);
};
