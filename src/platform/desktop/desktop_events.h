// The desktop's event loop. It has no thread: windows, music and movies move on whenever the program collects or waits.
#pragma once

#include <SDL.h>

#include <optional>

#include "platform/desktop/beacon.h"
#include "platform/events.h"

namespace tessaral::platform {

class Audio;
class DesktopDisplay;
class DesktopVideo;
class Screen;

class DesktopEvents final : public EventSource {
public:
    /// The audio and the video need not have been constructed yet.
    DesktopEvents(Screen& screen, DesktopDisplay& display, Audio& audio, DesktopVideo& video);

    Time Now() const override;
    void Collect(std::deque<Event>& queue) override;
    void Wait(Time deadline, WaitReason reason) override;

    /// For a modal dialog: waits for the next of SDL's events, and keeps it from the game.
    SDL_Event WaitForDialogEvent();

private:
    void Service();
    std::optional<SDL_Event> NextEvent();
    void Sleep(Time deadline);

    Screen& screen_;
    DesktopDisplay& display_;
    Audio& audio_;
    DesktopVideo& video_;

    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
    std::deque<Event> uncollected_;
    long last_service_stamp_ = 0;
    Time unchanged_until_{0};
    /// Tells the process that started this one that it has come to its first wait.
    std::optional<Beacon> idle_beacon_;
};

}  // namespace tessaral::platform
