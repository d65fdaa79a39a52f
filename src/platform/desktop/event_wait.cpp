#include "platform/desktop/event_wait.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <poll.h>

namespace tessaral::platform {

// On X11, SDL's own wait sends wake-up messages to a window over a second connection. One that arrives just after a
// dialog has closed is a fatal X error, so there we watch the connection ourselves.
void WaitForSdlEvent(SDL_Window* window, Time span) {
    const int milliseconds = static_cast<int>(span.count());
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (window == nullptr || SDL_GetWindowWMInfo(window, &info) == SDL_FALSE || info.subsystem != SDL_SYSWM_X11) {
        SDL_WaitEventTimeout(nullptr, milliseconds);
        return;
    }
    SDL_PumpEvents();
    if (SDL_HasEvents(SDL_FIRSTEVENT, SDL_POLLSENTINEL - 1) == SDL_TRUE) return;
    pollfd connection{.fd = ConnectionNumber(info.info.x11.display), .events = POLLIN};
    poll(&connection, 1, milliseconds);
}

}  // namespace tessaral::platform
