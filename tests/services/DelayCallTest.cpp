/*
 * Checks when delayed calls run, counted in frames, and what adding, removing or throwing does to
 * them. Frames numbers each frame before running it, and Caller notes argument and frame, so "1@5"
 * means that argument 1 arrived in frame 5.
 */
#include "platform/base/Log.h"
#include "platform/engine/FrameLoop.h"
#include "services/DelayCallManager.h"
#include "support/stage/StageTest.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

/// Notes each call as "<argument>@<frame>".
struct Caller : Object {
    void Note(const std::any& argument) {
        calls.push_back(fmt::format("{}@{}", std::any_cast<int>(argument), frame));
    }
    DelayCallManager::Repeat NoteTwice(const std::any& argument) {
        Note(argument);
        // The call just noted is counted, so the first continues and the second ends the repeat.
        return calls.size() < 2 ? DelayCallManager::Repeat::Continue
                                : DelayCallManager::Repeat::Exit;
    }

    int frame = 0;
    std::vector<std::string> calls;
};

class DelayCallTest : public StageTest {
protected:
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            ++caller.frame;
            FrameLoop::RunFrame();
        }
    }

    Caller caller;
    // Built once, so that every use names the same object and method, by which the manager knows a
    // call again.
    const DelayCallManager::MsgCallback note{&caller, &Caller::Note};
};

TEST_F(DelayCallTest, AddingAgainRestartsTheCountButKeepsTheFirstArgument) {
    SimpleDelayCall::AddDelay(note, 1, 3);
    Frames(2);
    // Two frames have passed, so the new count of 3 ends in frame 5 instead of 3.
    SimpleDelayCall::AddDelay(note, 2, 3);
    Frames(10);
    // The manager has rested meanwhile, and a delay below 1 counts as 1.
    SimpleDelayCall::AddDelay(note, 3, -4);
    Frames(3);
    EXPECT_THAT(caller.calls, ElementsAre("1@5", "3@13"));
}

TEST_F(DelayCallTest, WithoutResetTheRemainderBecomesThePeriod) {
    const DelayCallManager::MsgCallbackRepeat repeat{&caller, &Caller::NoteTwice};
    DelayCallManager::Instance().AddDelayRepeat(repeat, 1, 5, {});
    Frames(3);
    // After 3 of 5 frames 2 remain. The 50 is not used: the call runs in frame 5 and again 2
    // later, with the new argument.
    DelayCallManager::Instance().AddDelayRepeat(
        repeat, 2, 50, {.isSameFunctionChangeArg = true, .isResetDelay = false});
    Frames(20);
    EXPECT_THAT(caller.calls, ElementsAre("2@5", "2@7"));
}

TEST_F(DelayCallTest, RemovedAndOrphanedCallsNeverRun) {
    DelayCallManager::Instance().AddDelay(note, 1, 1, {.isSameFunctionCallOnce = false});
    DelayCallManager::Instance().AddDelay(note, 2, 2, {.isSameFunctionCallOnce = false});
    // Both entries go with one removal.
    DelayCallManager::Instance().RemoveDelay(note);
    {
        // Destroyed at the end of the block, before any frame runs.
        const Object gone;
        SimpleDelayCall::AddDelay({&gone, [this] { caller.Note(3); }}, 1);
    }
    Frames(3);
    EXPECT_THAT(caller.calls, IsEmpty());
}

TEST_F(DelayCallTest, AThrowingCallStopsNobodyAndACallAddedInThePassWaits) {
    // The call added here has a delay of 1 but runs in frame 2, not in the pass that added it.
    const auto addAndThrow = [this] {
        SimpleDelayCall::AddDelay({&caller, [this] { caller.Note(2); }}, 1);
        throw std::runtime_error("broken");
    };
    SimpleDelayCall::AddDelay({&caller, addAndThrow}, 1);
    SimpleDelayCall::AddDelay(note, 1, 1);
    Frames(3);
    EXPECT_THAT(caller.calls, ElementsAre("1@1", "2@2"));
    EXPECT_THAT(driver.TakeErrors(), ElementsAre(HasSubstr("CallBack Exception : broken")));
}

TEST_F(DelayCallTest, OfTwoCallbacksTheOneShotRunsAndEitherCancels) {
    DelayCallManager& delays = DelayCallManager::Instance();
    const DelayCallManager::MsgCallbackRepeat repeat{&caller, &Caller::NoteTwice};
    // Given both kinds, the manager runs only the one-shot, once.
    delays.AddDelay(note, repeat, 1, 1, {});
    Frames(3);
    delays.AddDelay(note, repeat, 2, 1, {});
    // The repeat alone is enough to cancel the pair, and below the pair cancels a repeat added
    // alone.
    delays.RemoveDelayRepeat(repeat);
    delays.AddDelayRepeat(repeat, 3, 1, {});
    delays.RemoveDelay(note, repeat);
    // With neither callback nothing is added and an error is logged.
    delays.AddDelay(nullptr, {}, 4, 1, {});
    Frames(3);
    EXPECT_THAT(caller.calls, ElementsAre("1@1"));
    EXPECT_THAT(driver.TakeErrors(), ElementsAre(HasSubstr("null Delay Callback")));
}

} // namespace
