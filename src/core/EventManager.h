#pragma once

#include "core/EventEnum.h"
#include "platform/base/EventBus.h"
#include "platform/base/SingletonTemplate.h"

namespace Deepward {

/// The main game's event bus. It is never cleared: whoever adds a listener removes it.
class EventManager : public SingletonTemplate<EventManager>, public EventBus {};

} // namespace Deepward
