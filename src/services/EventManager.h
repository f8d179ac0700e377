#pragma once

#include "platform/base/EventBus.h"
#include "platform/base/SingletonTemplate.h"

/// The event bus of the start menu, the two towers and the trial's map screen. The main game has
/// a bus of its own.
class EventManager : public SingletonTemplate<EventManager>, public EventBus {};
