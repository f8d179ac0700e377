/*
 * Runs the blocks of a story as Lua threads that pause while a line, a choice or a timer is
 * pending. Chapters run on the main thread and fill a table of block functions. Executing a block
 * makes a Run and resumes it; a word such as say hands the stage a callback and yields, and the
 * callback resumes the thread. When the block ends, its Run is retired and then its completion is
 * called.
 */
#include "platform/story/Story.h"

#include "platform/base/Error.h"
#include "platform/base/Log.h"
#include "platform/base/Timers.h"
#include "platform/story/LuaSandbox.h"

#include <lua.hpp>

namespace {

constexpr const char* BLOCKS = "block";

// Leaves exactly one value on the stack, whether or not it is a function, so the caller has to pop
// it even when the result is false.
bool PushBlock(lua_State* lua, const std::string& name) {
    lua_getfield(lua, LUA_REGISTRYINDEX, BLOCKS);
    const bool found = lua_getfield(lua, -1, name.c_str()) == LUA_TFUNCTION;
    lua_remove(lua, -2);
    return found;
}

} // namespace

/// One execution of a block. Whatever it waits for calls back on its behalf, and so is dropped
/// when it is stopped.
class Story::Run : public Object, public std::enable_shared_from_this<Run> {
public:
    // lua_newthread pushes the thread and luaL_ref pops it into the registry, which keeps it from
    // being collected while the run exists. This relies on `thread` being declared before
    // `reference_`.
    Run(lua_State* lua, const Action& onComplete)
        : thread(lua_newthread(lua)), onComplete(onComplete), lua_(lua),
          reference_(luaL_ref(lua, LUA_REGISTRYINDEX)) {
        In(thread) = this;
    }
    ~Run() override { luaL_unref(lua_, LUA_REGISTRYINDEX, reference_); }

    /// Null for the main thread, which only loads chapters.
    static Run*& In(lua_State* thread) { return *static_cast<Run**>(lua_getextraspace(thread)); }

    using Object::MarkDead;

    lua_State* const thread;
    const Action onComplete;
    // What the block said last; choose shows it again above its choices.
    StoryLine lastLine;

private:
    lua_State* lua_;
    int reference_;
};

/// The words of the story language.
class Story::Library {
public:
    // Install uses the main thread, but each call of a word makes a Library of its own for the
    // calling thread, so `lua_` is then that block's thread.
    Library(Story& story, lua_State* lua) : story_(story), lua_(lua) {}

    void Install() {
        // New threads start with a copy of this slot, and CurrentRun tests it for null.
        Run::In(lua_) = nullptr;
        Define<&Library::DeclarePublic>("public");
        Define<&Library::DeclarePrivate>("private");
        Define<&Library::Speaker>("speaker");
        Define<&Library::Chapter>("chapter");
        Define<&Library::Say>("say");
        Define<&Library::Choose>("choose");
        Define<&Library::Wait>("wait");
        Define<&Library::CallBlock>("call");

        // One table under two names: chapters add functions to the global, and PushBlock finds
        // them through the registry.
        lua_newtable(lua_);
        lua_pushvalue(lua_, -1);
        lua_setfield(lua_, LUA_REGISTRYINDEX, BLOCKS);
        lua_setglobal(lua_, BLOCKS);

        // The table itself stays empty, so every read and write of a variable reaches the two
        // words.
        lua_newtable(lua_);
        Intercept<&Library::GetVariable, &Library::SetVariable>();
        lua_setglobal(lua_, "var");

        // Comes last, because the setglobal calls above would otherwise be refused as new globals.
        lua_pushglobaltable(lua_);
        Intercept<&Library::FindCommand, &Library::RefuseGlobal>();
        lua_pop(lua_, 1);
    }

private:
    using Word = int (Library::*)();

    /// What a word throws becomes a Lua error that names the story's file and line.
    template <Word word>
    static int Enter(lua_State* lua) {
        try {
            Library library(*static_cast<Story*>(lua_touserdata(lua, lua_upvalueindex(1))), lua);
            return (library.*word)();
        } catch (const std::exception& error) {
            // The message goes through "%s" so that a percent sign in it is not read as a format.
            return luaL_error(lua, "%s", error.what());
        }
    }

    template <Word word>
    void PushWord() {
        lua_pushlightuserdata(lua_, &story_);
        lua_pushcclosure(lua_, Enter<word>, 1);
    }

    template <Word word>
    void Define(const char* name) {
        PushWord<word>();
        lua_setglobal(lua_, name);
    }

    template <Word read, Word write>
    void Intercept() {
        // Expects the table to intercept on top of the stack and leaves it there.
        lua_newtable(lua_);
        PushWord<read>();
        lua_setfield(lua_, -2, "__index");
        PushWord<write>();
        lua_setfield(lua_, -2, "__newindex");
        lua_setmetatable(lua_, -2);
    }

    std::string Text(int index) const { return luaL_checkstring(lua_, index); }

    Run& CurrentRun() const {
        if (Run::In(lua_) == nullptr) {
            Fail("only a block can do this");
        }
        return *Run::In(lua_);
    }

    Action Continuation() const {
        Run& run = CurrentRun();
        // The run is passed as the owner of the callback, which resumes it with no answer.
        return {&run, [&story = story_, &run] { story.Resume(run, {}); }};
    }

    int Declare(bool isPublic) {
        luaL_checktype(lua_, 1, LUA_TTABLE);
        for (lua_pushnil(lua_); lua_next(lua_, 1) != 0; lua_pop(lua_, 1)) {
            // Checked before Text, which would turn a number key into a string in place and
            // confuse lua_next.
            if (lua_type(lua_, -2) != LUA_TSTRING) {
                Fail("a variable needs a name");
            }
            story_.variables_.Declare(Text(-2), LuaSandbox::ToValue(lua_, -1), isPublic);
        }
        return 0;
    }
    int DeclarePublic() { return Declare(true); }
    int DeclarePrivate() { return Declare(false); }

    int Speaker() {
        story_.speakers_[Text(1)] = {Text(2), luaL_optstring(lua_, 3, ""), ""};
        return 0;
    }

    int Chapter() {
        LuaSandbox::RunSource(lua_, story_.readChapter_(Text(1)), Text(1) + ".lua");
        return 0;
    }

    int Say() {
        StoryLine line;
        // Takes either a text alone or a speaker's key and a text.
        if (lua_gettop(lua_) > 1) {
            if (!story_.speakers_.contains(Text(1))) {
                Fail("unknown speaker '{}'", Text(1));
            }
            line = story_.speakers_.at(Text(1));
        }
        line.text = Text(lua_gettop(lua_) > 1 ? 2 : 1);
        CurrentRun().lastLine = line;
        // The stage must not call back within this call, as the thread has yet to yield.
        story_.stage_.Say(line, Continuation());
        return lua_yield(lua_, 0);
    }

    int Choose() {
        std::vector<std::string> choices;
        for (int i = 1; i <= lua_gettop(lua_); ++i) {
            choices.push_back(Text(i));
        }
        if (choices.empty() || std::ssize(choices) > StoryStage::MAX_CHOICES) {
            Fail("choose takes 1 to {} choices", StoryStage::MAX_CHOICES);
        }
        Run& run = CurrentRun();
        // Buttons count from 0 and Lua from 1: the second button gives 2, which choose returns to
        // the block.
        const auto resume = [&story = story_, &run](int choice) { story.Resume(run, choice + 1); };
        story_.stage_.Choose(run.lastLine, choices, {&run, resume});
        return lua_yield(lua_, 0);
    }

    int Wait() {
        Timers::After(static_cast<float>(luaL_checknumber(lua_, 1)), Continuation());
        return lua_yield(lua_, 0);
    }

    int CallBlock() {
        if (!PushBlock(lua_, Text(1))) {
            Fail("the story has no block '{}'", Text(1));
        }
        // The called block shares this thread and run. The continuation lets it yield inside the
        // call; a plain lua_call would make that an error.
        lua_callk(lua_, 0, 0, 0, [](lua_State*, int, lua_KContext) { return 0; });
        return 0;
    }

    int GetVariable() {
        LuaSandbox::Push(lua_, story_.variables_.GetVariable(Text(2)));
        return 1;
    }

    int SetVariable() {
        story_.variables_.SetVariable(Text(2), LuaSandbox::ToValue(lua_, 3));
        return 0;
    }

    int FindCommand() {
        // Reached only for globals that do not exist, so a misspelt name fails when it is read
        // instead of giving nil.
        if (!story_.commands_.Has(Text(2))) {
            Fail("unknown name '{}'", Text(2));
        }
        lua_pushlightuserdata(lua_, &story_);
        // The name becomes the second upvalue, after the story that Enter expects in the first.
        lua_pushvalue(lua_, 2);
        lua_pushcclosure(lua_, Enter<&Library::CallCommand>, 2);
        return 1;
    }

    int CallCommand() {
        // Fetched before the call, which may retire the run. Resume still holds it, so asking
        // whether it is alive remains valid; a dead run yields and is not resumed.
        const Run& run = CurrentRun();
        StoryCommands::Arguments arguments;
        for (int i = 1; i <= lua_gettop(lua_); ++i) {
            arguments.push_back(LuaSandbox::ToValue(lua_, i));
        }
        LuaSandbox::Push(lua_, story_.commands_.Call(Text(lua_upvalueindex(2)), arguments));
        // The command may have stopped every block, this one included.
        return run.IsAlive() ? 1 : lua_yield(lua_, 0);
    }

    // Called for new names only: `score = 1` fails, while `local score = 1` does not.
    int RefuseGlobal() { Fail("'{}' must be local", Text(2)); }

    Story& story_;
    lua_State* lua_;
};

Story::Story(const ChapterReader& readChapter, StoryVariables& variables,
             const StoryCommands& commands, StoryStage& stage)
    : readChapter_(readChapter), variables_(variables), commands_(commands), stage_(stage),
      lua_(LuaSandbox::Open(), lua_close) {
    // The words must exist before the main chapter runs, since it uses them.
    Library(*this, lua_.get()).Install();
    AddChapter("main", readChapter_("main"));
}

Story::~Story() = default;

void Story::AddChapter(const std::string& name, const std::string& source) {
    LuaSandbox::RunSource(lua_.get(), source, name + ".lua");
}

bool Story::HasBlock(const std::string& name) const {
    const bool found = PushBlock(lua_.get(), name);
    lua_pop(lua_.get(), 1);
    return found;
}

void Story::ExecuteBlock(const std::string& name, const Action& onComplete) {
    if (!HasBlock(name)) {
        Fail("the story has no block '{}'", name);
    }
    Run& run = *runs_.emplace_back(std::make_shared<Run>(lua_.get(), onComplete));
    // The function has to lie on the new thread's stack before the first resume, which starts it.
    PushBlock(run.thread, name);
    // Runs up to the first wait. A block that never waits completes before this returns.
    Resume(run, {});
}

void Story::StopAllBlocks() {
    // Retire removes from the list, so the front is taken anew each time.
    while (!runs_.empty()) {
        Retire(*runs_.front());
    }
    stage_.Dismiss();
}

void Story::Resume(Run& run, const StoryValue& answer) {
    // A block may be stopped by a command that it is calling.
    const std::shared_ptr<Run> keptInMemory = run.shared_from_this();
    LuaSandbox::RenewBudget(run.thread);
    // Becomes the block's argument on the first resume, and later the result of the word that
    // yielded.
    LuaSandbox::Push(run.thread, answer);
    int results = 0;
    const int status = lua_resume(run.thread, nullptr, 1, &results);
    if (status == LUA_YIELD) {
        return;
    }
    if (status != LUA_OK) {
        // A failed block is still retired and completed below, so whoever waits for it goes on.
        Log::Error("[Story] {}", LuaSandbox::PopError(run.thread));
    }
    // Dead if a command stopped the blocks and then failed; completion is skipped then.
    if (run.IsAlive()) {
        // Retired first, so that the completion finds this run already gone when it starts or
        // stops blocks.
        Retire(run);
        run.onComplete();
    }
}

void Story::Retire(Run& run) {
    // Marked before the removal, which may release the last owner.
    run.MarkDead();
    runs_.remove_if([address = &run](const auto& other) { return other.get() == address; });
}
