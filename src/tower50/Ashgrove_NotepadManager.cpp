/*
 * Keeps the list of written notes: Init replaces it from the save, Add appends to its end.
 */
#include "tower50/Ashgrove_NotepadManager.h"

#include "platform/base/Log.h"
#include "tower50/rules/Ashgrove_Ids.h"
#include "tower50/save/Ashgrove_SaveLoad.h"

#include <algorithm>

void Ashgrove_NotepadManager::Init() {
    activeIndexes = Ashgrove_SaveLoad::Instance()->LoadNotepad();
}

void Ashgrove_NotepadManager::Add(int index) {
    // A repeated index is dropped, so a note keeps its first place.
    if (HeroBag::Instance()->Holds(Ashgrove_ItemId::NOTEPAD) &&
        std::ranges::count(activeIndexes, index) == 0) {
        activeIndexes.push_back(index);
        Log::Info("Notepad Add [{}] OK", index);
    }
}
