/*
 * Counts frames down for queued callbacks and runs those that reach zero. The AddDelay overloads
 * wrap their callback into one handler form for Add, which merges it with a waiting call of the
 * same callback. Update counts and fires, LateUpdate erases. In between, a finished, replaced or
 * cancelled handler is only marked Remove, so a callback may add or cancel calls while the queue
 * is being walked.
 */
#include "services/DelayCallManager.h"

#include "platform/base/Log.h"

#include <algorithm>

bool DelayCallManager::Ids::ShareOneWith(const Ids& other) const {
    // An absent id must not count as a match, or any two calls without a one-shot callback would
    // be taken for the same.
    return (oneShot != CallbackId() && oneShot == other.oneShot) ||
           (repeating != CallbackId() && repeating == other.repeating);
}

void DelayCallManager::AddDelay(const MsgCallback& callback,
                                const MsgCallbackRepeat& callbackRepeat, std::any msgArg,
                                int delayFrame, Merge merge) {
    auto call = callbackRepeat.call;
    // The one-shot's wrapper takes the place of the repeating call, but both ids stay on the
    // handler for matching.
    if (callback.Id() != CallbackId()) {
        call = [callback](const std::any& argument) {
            callback(argument);
            return Repeat::Exit;
        };
    }
    Add({{callback.Id(), callbackRepeat.id}, call, std::move(msgArg), delayFrame}, merge);
}

void DelayCallManager::AddDelay(const MsgCallback& callback, std::any msgArg, int delayFrame,
                                Merge merge) {
    AddDelay(callback, {}, std::move(msgArg), delayFrame, merge);
}

void DelayCallManager::AddDelay(const Action& callback, int delayFrame, Merge merge) {
    const auto callOnce = [callback](const std::any&) {
        callback();
        return Repeat::Exit;
    };
    Add({{callback.Id()}, callOnce, {}, delayFrame}, merge);
}

void DelayCallManager::AddDelayRepeat(const MsgCallbackRepeat& callbackRepeat, std::any msgArg,
                                      int delayFrame, Merge merge) {
    AddDelay(nullptr, callbackRepeat, std::move(msgArg), delayFrame, merge);
}

void DelayCallManager::Add(DelayMsgHandler handler, Merge merge) {
    if (handler.ids.Called() == CallbackId()) {
        Log::Error("You can not add a null Delay Callback , check your args!");
        return;
    }
    const auto old = std::ranges::find_if(delayHandlerList, [&](const DelayMsgHandler& other) {
        // A handler whose callback is running matches as well; once marked Remove, it ends even if
        // that callback returns Continue.
        return other.state != OperateState::Remove && other.ids.ShareOneWith(handler.ids);
    });
    if (merge.isSameFunctionCallOnce && old != delayHandlerList.end()) {
        old->state = OperateState::Remove;
        if (!merge.isSameFunctionChangeArg) {
            handler.msgArg = old->msgArg;
        }
        if (!merge.isResetDelay) {
            // A call added with 10 frames and counted down 4 times hands on 6.
            handler.delayframe = old->delayframe;
        }
    }
    // A delay of 0 would step to -1 in Update and miss the test for 0, hence the least value of 1.
    // maxframe keeps the delay for the next round of a repeating call.
    handler.maxframe = handler.delayframe = std::max(handler.delayframe, 1);
    delayHandlerList.push_back(std::move(handler));
    SetEnabled(true);
}

void DelayCallManager::Remove(const Ids& ids) {
    for (DelayMsgHandler& handler : delayHandlerList) {
        if (handler.ids.ShareOneWith(ids)) {
            handler.state = OperateState::Remove;
        }
    }
}

void DelayCallManager::Update() {
    // Calls added during the pass wait for the next one.
    const std::size_t count = delayHandlerList.size();
    // Walks by index because push_back on a deque invalidates iterators, though not references to
    // elements.
    for (std::size_t i = 0; i < count; ++i) {
        DelayMsgHandler& handler = delayHandlerList[i];
        if (handler.state == OperateState::None && --handler.delayframe == 0) {
            Fire(handler);
        }
    }
}

void DelayCallManager::Fire(DelayMsgHandler& handler) {
    handler.state = OperateState::Handle;
    handler.delayframe = handler.maxframe;
    Repeat repeat = Repeat::Exit;
    try {
        if (!handler.ids.Called().IsOwnerDead()) {
            repeat = handler.call(handler.msgArg);
        }
    } catch (const std::exception& error) {
        Log::Error("CallBack Exception : {}", error.what());
    }
    // An exception or a dead owner leaves `repeat` at Exit, so a repeating call ends there too.
    const bool goesOn = repeat == Repeat::Continue && handler.state == OperateState::Handle;
    handler.state = goesOn ? OperateState::None : OperateState::Remove;
}

void DelayCallManager::LateUpdate() {
    std::erase_if(delayHandlerList, [](const DelayMsgHandler& handler) {
        return handler.state == OperateState::Remove;
    });
    // With nothing queued the manager switches itself off; Add switches it on again.
    SetEnabled(!delayHandlerList.empty());
}

void SimpleDelayCall::AddDelay(const DelayCallManager::MsgCallback& callback, std::any args,
                               int delayFrame) {
    // With the default Merge, adding a callback with "a" and then with "b" runs it once, with "a",
    // after the second delay.
    DelayCallManager::Instance().AddDelay(callback, std::move(args), delayFrame, {});
}

void SimpleDelayCall::AddDelay(const Action& callback, int delayFrame) {
    DelayCallManager::Instance().AddDelay(callback, delayFrame, {});
}
