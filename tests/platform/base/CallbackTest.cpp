/*
 * Exercises callbacks whose objects may vanish, throw or change the list of listeners while it is
 * being called. Handles, events, the bus and timers are each tried with the same small counter,
 * whose count shows how often a callback truly ran. Errors thrown inside the bus and the timers
 * are expected in the log, not in the caller.
 */
#include "platform/base/Event.h"
#include "platform/base/EventBus.h"
#include "platform/base/Handle.h"
#include "platform/base/Log.h"
#include "platform/base/Timers.h"
#include "support/TimerFrames.h"

#include <gmock/gmock.h>

using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

struct Counter : Object {
    int calls = 0;
    void Count() { ++calls; }
    void Add(int amount) { calls += amount; }
    void Throw() { throw std::runtime_error("broken"); }
    void CountOnce() {
        ++calls;
        // Builds an equal callback afresh: timers are found by object and method, not by identity.
        Timers::Remove({this, &Counter::CountOnce});
    }
};

} // namespace

TEST(Handle, ReadsAsNoneAndThrowsOnceItsObjectIsGone) {
    auto counter = std::make_unique<Counter>();
    const Handle<Counter> handle = *counter;
    EXPECT_TRUE(handle == counter.get());
    counter.reset();
    EXPECT_FALSE(handle);
    EXPECT_TRUE(handle == nullptr);
    EXPECT_THROW(handle->Count(), std::runtime_error);
}

TEST(Event, AddsAMethodOnceAndSkipsAListenerFreedDuringTheCall) {
    Counter kept;
    auto freed = std::make_unique<Counter>();
    Event<> event;
    event.Add(&kept, &Counter::Count);
    event.Add(&kept, &Counter::Count);
    // Frees the next listener's object in the middle of the call, so the event must check each one
    // just before calling it.
    event.Add(Unowned, [&] { freed.reset(); });
    event.Add(freed.get(), [] { ADD_FAILURE(); });
    event();
    EXPECT_EQ(kept.calls, 1);
    event.Remove(&kept, &Counter::Count);
    event();
    EXPECT_EQ(kept.calls, 1);
}

TEST(EventBus, FiresOverASnapshotAndSurvivesAThrowingListener) {
    EventBus bus;
    Counter removed;
    Counter added;
    Log::Recorder errors;
    // Runs first and changes the list under way. The removed listener is still called this time,
    // and the added one waits for the next trigger.
    bus.AddEventListener("Tick", Action(Unowned, [&] {
                             bus.RemoveEventListener("Tick", &removed, &Counter::Count);
                             bus.AddEventListener("Tick", &added, &Counter::Count);
                         }));
    bus.AddEventListener("Tick", &removed, &Counter::Throw);
    bus.AddEventListener("Tick", &removed, &Counter::Count);
    bus.TriggerEvent("Tick");
    EXPECT_EQ(removed.calls, 1);
    EXPECT_EQ(added.calls, 0);
    EXPECT_EQ(errors.Take().size(), 1U);
    bus.TriggerEvent("Tick");
    EXPECT_EQ(removed.calls, 1);
    EXPECT_EQ(added.calls, 1);
}

TEST(EventBus, RefusesOtherArgumentTypes) {
    EventBus bus;
    Counter counter;
    // The first listener fixes the event's argument types, here one int. Later listeners and
    // triggers must match them.
    bus.AddEventListener("Gain", &counter, &Counter::Add);
    EXPECT_THAT([&] { bus.AddEventListener("Gain", &counter, &Counter::Count); },
                ThrowsMessage<std::runtime_error>(HasSubstr("try to add incorrect eventtype")));
    EXPECT_THAT([&] { bus.TriggerEvent("Gain", 1.5F); },
                ThrowsMessage<std::runtime_error>(HasSubstr("given p1 type float")));
    bus.TriggerEvent("Gain", 3);
    bus.TriggerEvent("Unknown");
    EXPECT_EQ(counter.calls, 3);
    EXPECT_FALSE(bus.ContainsEvent("Unknown"));
}

TEST(Timers, KeepOnePerCallbackAndRearmIt) {
    Counter counter;
    Timers::Add(1, 2, {&counter, &Counter::Count});
    RunTimers(0.9);
    // Adding again at 0.9 s moves the first call from 1 s to 1.9 s, so nothing has run by 1.8 s.
    // The two calls then come at 1.9 s and 2.9 s; a second timer would have made it four.
    Timers::Add(1, 2, {&counter, &Counter::Count});
    RunTimers(0.9);
    EXPECT_EQ(counter.calls, 0);
    RunTimers(5);
    EXPECT_EQ(counter.calls, 2);
}

TEST(Timers, MayRemoveThemselvesAndStayAfterThrowing) {
    Counter counter;
    Log::Recorder errors;
    Timers::AddUpdate({&counter, &Counter::CountOnce});
    Timers::Add(0.5F, Timers::FOREVER, {&counter, &Counter::Throw});
    RunTimers(1);
    EXPECT_EQ(counter.calls, 1);
    // Due at 0.5 s and 1 s: the first throw did not remove the timer.
    EXPECT_EQ(errors.Take().size(), 2U);
}
