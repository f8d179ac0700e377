#pragma once

#include "platform/render/Transform.h"

#include <SDL.h>

/// Hands an SDL event to Input. `screen` leads from design pixels to the window's coordinates.
void PostSdlEvent(const SDL_Event& event, const Transform& screen);
