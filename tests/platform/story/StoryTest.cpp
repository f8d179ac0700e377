/*
 * Runs small Lua stories against a stage that the fixture plays itself. Lines and choices from a
 * running block land in one queue of waiting callbacks, and a test calls Answer to let the block
 * go on. What was said and which blocks ended is gathered in order in one list, so a single
 * comparison checks both content and sequence. Load has to come first, since it creates the story
 * that Begin and StopAll use.
 */
#include "platform/story/Story.h"

#include "platform/base/Log.h"
#include "platform/base/Time.h"
#include "platform/base/Timers.h"

#include <deque>
#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class StoryTest : public testing::Test, public Object, public StoryStage {
protected:
    void Load(const std::string& source) {
        commands.Add("Double", this, &StoryTest::Double);
        commands.Add("StopAll", this, &StoryTest::StopAll);
        commands.Add("Begin", this, &StoryTest::Begin);
        // Any name but main yields the same small chapter. The source is captured by value, so the
        // reader does not depend on the argument of Load.
        const auto read = [source](const std::string& name) {
            return name == "main" ? source : "function block.Far() say('far') end";
        };
        story = std::make_unique<Story>(read, variables, commands, *this);
    }

    int Double(int value) const { return 2 * value; }
    void StopAll() { story->StopAllBlocks(); }
    void Begin(const std::string& block) {
        // The callback runs when the block completes, so a stopped block leaves no "ended" entry.
        story->ExecuteBlock(block, {this, [this, block] { heard.push_back(block + " ended"); }});
    }

    void Say(const StoryLine& line, const Action& onRead) override {
        // A line is a choice without options, so both wait in the same queue and the chosen number
        // is dropped.
        Choose(line, {}, {this, [onRead](int) { onRead(); }});
    }
    void Choose(const StoryLine& line, const std::vector<std::string>& choices,
                const Callback<int>& onChosen) override {
        heard.push_back(choices.empty() ? line.speaker + ":" + line.text : choices.back() + "?");
        waiting.push_back(onChosen);
    }
    void Dismiss() override {}
    void Answer(int choice = 0) {
        const Callback<int> first = waiting.front();
        // Removed before the call, because the call may resume a block that queues its next line.
        waiting.pop_front();
        first(choice);
    }

    // Declared before the story that writes to it, so it is destroyed after the story.
    StoryVariables variables;
    StoryCommands commands;
    std::unique_ptr<Story> story;
    std::vector<std::string> heard;
    std::deque<Callback<int>> waiting;
};

TEST_F(StoryTest, ABlockSpeaksChoosesCallsAndKeepsItsVariables) {
    Load(R"(public { Gold = 4 }
            speaker("sage", "Sage")
            chapter "other"
            function block.Talk()
              say("sage", "hello")
              if choose("no", "yes") == 2 then var.Gold = Double(var.Gold) end
              call "Far"
            end)");
    Begin("Talk");
    Answer();
    // Choices count from 0 here and from 1 in the script: 1 picks "yes", which the script sees as
    // 2, so Gold goes from 4 to 8.
    Answer(1);
    Answer();
    EXPECT_THAT(heard, ElementsAre("Sage:hello", "yes?", ":far", "Talk ended"));
    EXPECT_EQ(variables.GetIntegerVariable("Gold"), 8);
    EXPECT_FALSE(story->HasExecutingBlocks());
}

TEST_F(StoryTest, BlocksOverlapAndMayStartEachOther) {
    Load("function block.A() Begin('B') end  function block.B() wait(0.05) end");
    Begin("A");
    // Begin does not wait for the block it starts: A ends at once while B is still in its wait.
    EXPECT_THAT(heard, ElementsAre("A ended"));
    for (int frame = 0; frame < Time::FramesIn(0.1); ++frame) {
        Time::NextFrame();
        Timers::Tick();
    }
    EXPECT_THAT(heard, ElementsAre("A ended", "B ended"));
}

TEST_F(StoryTest, StoppedBlocksGoNoFurtherEvenTheOneThatStoppedThem) {
    Load("function block.A() say('a') say('never') end  function block.B() StopAll() say('x') end");
    Begin("A");
    Begin("B");
    // Answers the line A showed before the stop; neither "never" nor "A ended" may follow.
    Answer();
    EXPECT_THAT(heard, ElementsAre(":a"));
}

TEST_F(StoryTest, AFaultyBlockIsLoggedWithItsLineAndStillCompletes) {
    for (const std::string fault :
         {"io.open('x')", "os.exit()", "load('x')", "require('x')", "math.random()", "stray = 1",
          "var.Missing = 1", "var.Flag = 1", "Double('two')", "Double()", "say('nobody', 'x')",
          "call 'Missing'", "choose()"}) {
        // One fixture serves all the faults, so what the last one left is cleared.
        variables = {};
        heard.clear();
        Load("private { Flag = false }\nfunction block.Bad() " + fault + " end");
        Log::Recorder errors;
        Begin("Bad");
        EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("main.lua:2"))) << fault;
        EXPECT_THAT(heard, ElementsAre("Bad ended")) << fault;
    }
}

TEST_F(StoryTest, BytecodeBadSyntaxAndEndlessLoopsAreRefused) {
    // These four bytes open a precompiled Lua chunk.
    EXPECT_THROW(Load("\x1bLua"), std::runtime_error);
    EXPECT_THROW(Load("function block.A("), std::runtime_error);
    EXPECT_THROW(Load("while true do end"), std::runtime_error);
    EXPECT_THROW(Load("say('outside a block')"), std::runtime_error);
}

} // namespace
