#pragma once

#include "platform/engine/MonoSingletonTemplate.h"

#include <any>
#include <deque>

/// Runs callbacks a number of frames later, once or repeatedly. A callback whose owner has died
/// is dropped. Two callbacks are the same when they name the same method of the same object; a
/// lambda is the same as no other.
class DelayCallManager : public MonoSingletonTemplate<DelayCallManager> {
public:
    enum class Repeat { Continue, Exit };

    using MsgCallback = Callback<std::any>;

    /// A method that says whether it wants to be called again.
    struct MsgCallbackRepeat {
        MsgCallbackRepeat() = default;
        template <class T>
        MsgCallbackRepeat(T* owner, Repeat (T::*method)(const std::any&))
            : id(CallbackId::Of(*owner, method)),
              call([owner, method](const std::any& msgArg) { return (owner->*method)(msgArg); }) {}

        CallbackId id;
        std::function<Repeat(const std::any&)> call;
    };

    /// What happens when the same callback is already waiting.
    struct Merge {
        /// The new call replaces the waiting one.
        bool isSameFunctionCallOnce = true;
        /// ... with its own argument instead of the waiting one's,
        bool isSameFunctionChangeArg = false;
        /// ... and its own delay instead of what the waiting one had left.
        bool isResetDelay = true;
    };

    /// A delay below 1 counts as 1. Of two callbacks only the one-shot runs, but the call can be
    /// replaced or cancelled through either.
    void AddDelay(const MsgCallback& callback, const MsgCallbackRepeat& callbackRepeat,
                  std::any msgArg, int delayFrame, Merge merge);
    void AddDelay(const MsgCallback& callback, std::any msgArg, int delayFrame, Merge merge);
    void AddDelay(const Action& callback, int delayFrame, Merge merge);
    void AddDelayRepeat(const MsgCallbackRepeat& callbackRepeat, std::any msgArg, int delayFrame,
                        Merge merge);

    /// Cancels every waiting call of either callback.
    template <class... Args>
    void RemoveDelay(const Callback<Args...>& callback,
                     const MsgCallbackRepeat& callbackRepeat = {}) {
        Remove({callback.Id(), callbackRepeat.id});
    }
    void RemoveDelayRepeat(const MsgCallbackRepeat& callbackRepeat) {
        Remove({.repeating = callbackRepeat.id});
    }

protected:
    void Update() override;
    void LateUpdate() override;
    void OnApplicationQuit() override { delayHandlerList.clear(); }

private:
    enum class OperateState { None, Handle, Remove };

    /// The callbacks of one call; either may be absent.
    struct Ids {
        CallbackId oneShot = {};
        CallbackId repeating = {};

        /// That of the callback which will run.
        const CallbackId& Called() const { return oneShot == CallbackId() ? repeating : oneShot; }
        bool ShareOneWith(const Ids& other) const;
    };

    struct DelayMsgHandler {
        Ids ids;
        std::function<Repeat(const std::any&)> call;
        std::any msgArg;
        int delayframe = 1;
        int maxframe = 1;
        OperateState state = OperateState::None;
    };

    void Add(DelayMsgHandler handler, Merge merge);
    void Remove(const Ids& ids);
    static void Fire(DelayMsgHandler& handler);

    /// A deque, so that a running handler stays where it is while its callback adds others.
    std::deque<DelayMsgHandler> delayHandlerList;
};

/// Delayed calls as the games use them: adding a callback that is waiting restarts its countdown
/// and keeps its first argument.
namespace SimpleDelayCall {

void AddDelay(const DelayCallManager::MsgCallback& callback, std::any args, int delayFrame);
void AddDelay(const Action& callback, int delayFrame);

} // namespace SimpleDelayCall
