/*
 * Builds the notepad from a table of texts and the list of notes written so far. Each index is
 * turned into a name, looked up in the table and added as a copy of one template item.
 */
#include "tower50/windows/Ashgrove_UINotepad.h"

#include "platform/base/Strings.h"
#include "platform/engine/Templates.h"
#include "platform/package/Assets.h"
#include "platform/ui/Label.h"
#include "tower50/Ashgrove_GameManager.h"
#include "tower50/Ashgrove_NotepadManager.h"

#include <map>

namespace {

/// The text of every note by its name, such as "text13" or "text13_ancient".
std::map<std::string, std::string> ReadNotes() {
    std::map<std::string, std::string> notes;
    for (const std::string& line :
         Strings::Split(Assets::Read("res/Story/Tower50/notes.csv"), '\n')) {
        // Only the first comma separates, so a text may contain more of them: "text13,Well, hero"
        // gives the text "Well, hero". Lines without a comma are skipped, and a repeated name
        // keeps its last text.
        if (const std::size_t comma = line.find(','); comma != std::string::npos) {
            notes[line.substr(0, comma)] = line.substr(comma + 1);
        }
    }
    return notes;
}

} // namespace

void Ashgrove_UINotepad::Start() {
    const auto notes = ReadNotes();
    const std::vector<int>& written = Ashgrove_NotepadManager::Instance()->activeIndexes;
    for (auto index = written.rbegin(); index != written.rend(); ++index) {
        std::string name = "text" + std::to_string(*index);
        // Without an ancient variant, the plain text serves in that mode too.
        if (IsAncient(Ashgrove_GameManager::Mode()) && notes.contains(name + "_ancient")) {
            name += "_ancient";
        }
        // An index that has no text adds nothing.
        if (notes.contains(name)) {
            AddNote(name, notes.at(name));
        }
    }
    // AddNote clones this item, so it may go only after the loop.
    Get("firstItem").Destroy();
    Get("emptyText").SetVisible(Get("content").ChildCount() == 0);
    Bind("closeBtn", {this, [this] { CloseNow(); }});
    HidePad();
    HoldHero();
}

void Ashgrove_UINotepad::AddNote(const std::string& name, const std::string& text) const {
    Node& note = Templates::Clone(Get("firstItem"), Get("content"));
    note.SetName(name);
    note.Get<Label>("Text").SetText(text);
}
