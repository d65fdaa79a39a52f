// Waiting for the desktop without spinning: the host sleeps until SDL has something for it.
#pragma once

#include <SDL_video.h>

#include "platform/events.h"

namespace tessaral::platform {

/// Sleeps until SDL has an event, at most for `span`. `window` is any open window, or null.
void WaitForSdlEvent(SDL_Window* window, Time span);

}  // namespace tessaral::platform
