// Turns SDL's events for the main window into ours, after the menu bar has had its pick.
#pragma once

#include "platform/desktop/desktop_display.h"
#include "platform/events.h"

namespace tessaral::platform {

void TranslateWindowInput(const SDL_Event& event, DesktopDisplay& display, std::deque<Event>& queue);

}  // namespace tessaral::platform
