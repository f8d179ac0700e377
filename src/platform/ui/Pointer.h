#pragma once

#include "platform/engine/Node.h"

/// Hands the pointer's presses, moves and clicks to the nodes under it.
namespace Pointer {

/// In design pixels.
Vec2 Position();
Vec2 PressPosition();
/// Design pixels a second, over the last moments.
Vec2 Velocity();
/// The node that the current or last press landed on; none when it fell through to the world.
Handle<Node> PressedNode();

/// The event being handled rises no further.
void StopPropagation();
/// This press has become a drag or a gesture, and its release is no click.
void CancelClick();
bool IsClickCancelled();

/// Reads this frame's input.
void Dispatch();

} // namespace Pointer
