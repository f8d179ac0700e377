/*
 * Ties a story to the scene: it takes the folder from the element, loads the story on waking and
 * passes calls on to it. Configure must run before Awake, because building the story already reads
 * its main chapter from that folder.
 */
#include "platform/story/Flowchart.h"

#include "platform/base/Error.h"
#include "platform/engine/Element.h"
#include "platform/engine/Stage.h"
#include "platform/engine/Templates.h"
#include "platform/package/Assets.h"
#include "platform/story/DialogueBox.h"
#include "platform/story/Story.h"

Flowchart::Flowchart() = default;

// Defined here, where Story is a complete type that the unique_ptr can delete.
Flowchart::~Flowchart() = default;

void Flowchart::Configure(const Element& element) {
    folder_ = element.Text("story");
}

void Flowchart::Awake() {
    const auto readChapter = [this](const std::string& name) {
        // For the folder "res/Story/Tower24", the chapter "main" is read from
        // "res/Story/Tower24/main.lua".
        return Assets::Read(folder_ + "/" + name + ".lua");
    };
    DialogueBox& box = *Stage::Ui().Get("DialogueBox").GetComponent<DialogueBox>();
    story_ = std::make_unique<Story>(readChapter, *this, commands_, box);
}

void Flowchart::AddChapter(const std::string& source) {
    story_->AddChapter("added", source);
}

bool Flowchart::HasBlock(const std::string& name) const {
    // Before the story is loaded it has no blocks, whereas executing one then is an error.
    return story_ && story_->HasBlock(name);
}

void Flowchart::ExecuteBlock(const std::string& name, const Action& onComplete) {
    if (!story_) {
        Fail("the story {} is not loaded", folder_);
    }
    story_->ExecuteBlock(name, onComplete);
}

void Flowchart::StopAllBlocks() {
    if (story_) {
        story_->StopAllBlocks();
    }
}

void RegisterStoryComponents() {
    Templates::RegisterComponent<Flowchart>("Flowchart");
    Templates::RegisterComponent<DialogueBox>("DialogueBox");
}
