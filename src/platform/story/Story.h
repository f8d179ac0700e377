#pragma once

#include "platform/story/StoryCommands.h"
#include "platform/story/StoryStage.h"
#include "platform/story/StoryVariables.h"

#include <list>
#include <memory>

struct lua_State;

/// A story written in Lua (docs/towers.md), run in a sandbox with each block as a coroutine.
class Story : public Object {
public:
    /// Gives the text of a chapter by its name, or throws.
    using ChapterReader = std::function<std::string(const std::string&)>;

    /// Reads the chapter "main" and those it names; a fault in them throws with file and line.
    Story(const ChapterReader& readChapter, StoryVariables& variables,
          const StoryCommands& commands, StoryStage& stage);
    ~Story() override;

    /// Runs further source text, as a chapter of that name.
    void AddChapter(const std::string& name, const std::string& source);

    bool HasBlock(const std::string& name) const;
    /// Runs a block until it first waits. A block that fails is logged and counts as complete.
    void ExecuteBlock(const std::string& name, const Action& onComplete);
    /// Ends every block where it stands, without its completion callback.
    void StopAllBlocks();
    bool HasExecutingBlocks() const { return !runs_.empty(); }

private:
    class Run;
    class Library;

    void Resume(Run& run, const StoryValue& answer);
    void Retire(Run& run);

    ChapterReader readChapter_;
    StoryVariables& variables_;
    const StoryCommands& commands_;
    StoryStage& stage_;
    std::map<std::string, StoryLine> speakers_;
    std::unique_ptr<lua_State, void (*)(lua_State*)> lua_;
    std::list<std::shared_ptr<Run>> runs_;
};
