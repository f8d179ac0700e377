#pragma once

#include "platform/base/Callback.h"

class Node;

/// The main game's long press. The gesture ends with its node.
namespace Deepward::HoldGesture {

/// Calls back once for each press that is held.
void Once(Node& node, const Action& action);
/// Calls back again and again while the press is held.
void Repeat(Node& node, const Action& action);

} // namespace Deepward::HoldGesture
