#pragma once

#include "platform/base/Event.h"

/// One frame of logic, and the life of the application around it.
namespace FrameLoop {

/// Input, start hooks, fixed steps, updates, invokes, timers and tweens, routines, late updates,
/// end-of-frame routines, deferred destroys, the scene change, and freeing the dead.
void RunFrame();

/// Where the widgets read the frame's input, before any component does.
Event<>& OnInput();

void SetPaused(bool paused);
/// Asks the application to close after this frame.
void Quit();
bool IsQuitting();
/// Runs the quit hooks, then destroys every node, timer and singleton.
void Shutdown();

} // namespace FrameLoop
