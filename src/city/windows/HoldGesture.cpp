/*
 * Sets up long presses on a node with the timing and range shared through CommonSetting. Once and
 * Repeat both go through AddGesture and differ in a single flag.
 */
#include "city/windows/HoldGesture.h"

#include "core/CommonSetting.h"
#include "platform/ui/LongPressGesture.h"

namespace Deepward::HoldGesture {
namespace {

void AddGesture(Node& node, const Action& action, bool once) {
    LongPressGesture& gesture = LongPressGesture::On(node);
    gesture.trigger = CommonSetting::LONG_PRESS_GESTURE_TRIGGER;
    gesture.interval = CommonSetting::LONG_PRESS_GESTURE_INTERVAL;
    gesture.holdRangeRadius = CommonSetting::LONG_PRESS_GESTURE_HOLD_RANGE_RADIUS;
    // True stops after the first call of a press; false lets the calls go on at the interval
    // above.
    gesture.once = once;
    gesture.onAction.Set(action);
}

} // namespace

void Once(Node& node, const Action& action) {
    AddGesture(node, action, true);
}

void Repeat(Node& node, const Action& action) {
    AddGesture(node, action, false);
}

} // namespace Deepward::HoldGesture
