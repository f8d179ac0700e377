#pragma once

#include "platform/engine/Component.h"
#include "platform/story/StoryCommands.h"
#include "platform/story/StoryVariables.h"

#include <memory>

class Story;

/// A scene's story: its blocks, its variables and the commands that it may call.
///
///     <script type="Flowchart" story="res/Story/Tower24"/>
///
/// Its lines appear in the scene's "DialogueBox", a copy of the template "theme/DialogueBox".
class Flowchart : public Component, public StoryVariables {
public:
    Flowchart();
    ~Flowchart() override;

    void Configure(const Element& element) override;

    StoryCommands& Commands() { return commands_; }
    /// Adds blocks to the loaded story, from source text.
    void AddChapter(const std::string& source);
    bool HasBlock(const std::string& name) const;
    void ExecuteBlock(const std::string& name, const Action& onComplete = {});
    /// Ends every block where it stands, without its completion callback.
    void StopAllBlocks();

protected:
    void Awake() override;

private:
    std::string folder_;
    StoryCommands commands_;
    std::unique_ptr<Story> story_;
};

/// Makes Flowchart and DialogueBox known to the templates.
void RegisterStoryComponents();
