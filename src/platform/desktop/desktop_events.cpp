/*
 * Drives everything that moves on its own, from whichever call the program makes into it. Service
 * drains SDL's queue into game events, collects the end of the music and advances the movie; Sleep
 * flushes the display and then waits. Collect and Wait hand the game its events, while a modal
 * dialog takes raw SDL events through WaitForDialogEvent. Both ways read through NextEvent, so
 * exposed windows are repainted during dialogs too.
 */
#include "platform/desktop/desktop_events.h"

#include <unistd.h>

#include <algorithm>
#include <ctime>

#include "platform/audio.h"
#include "platform/desktop/desktop_display.h"
#include "platform/desktop/desktop_system.h"
#include "platform/desktop/desktop_video.h"
#include "platform/desktop/event_wait.h"
#include "platform/desktop/window_input.h"

namespace tessaral::platform {
namespace {

/// A program that draws without ever waiting has its changes shown after this long.
constexpr Time kLongestDrawing{12};
/// Requests from other processes wake nobody; they are looked for this often.
constexpr Time kLongestSleep{100};

/// Changes every few milliseconds, and is read in a few nanoseconds.
long CoarseStamp() {
    timespec now{};
    // Only compared for equality with an earlier stamp, so it does not matter that the nanoseconds
    // start again every second.
    clock_gettime(CLOCK_MONOTONIC_COARSE, &now);
    return now.tv_nsec;
}

void AnswerRaiseRequests(const Screen& screen) {
    if (std::ranges::none_of(screen.windows, &ScaledWindow::TakeRaiseRequest)) return;
    // One request raises all the windows. Going from first to last leaves the newest, such as an
    // open dialog, on top.
    for (ScaledWindow* window : screen.windows) window->Raise();
}

void RepaintIfExposed(const Screen& screen, const SDL_WindowEvent& event) {
    if (event.event != SDL_WINDOWEVENT_EXPOSED && event.event != SDL_WINDOWEVENT_SIZE_CHANGED) return;
    for (ScaledWindow* window : screen.windows) {
        if (window->Id() == event.windowID) window->Repaint();
    }
}

}  // namespace

DesktopEvents::DesktopEvents(Screen& screen, DesktopDisplay& display, Audio& audio, DesktopVideo& video)
    : screen_(screen), display_(display), audio_(audio), video_(video) {}

Time DesktopEvents::Now() const { return std::chrono::duration_cast<Time>(std::chrono::steady_clock::now() - start_); }

void DesktopEvents::Collect(std::deque<Event>& queue) {
    // A program that polls in a tight loop pays for a full service only once per tick of the
    // coarse clock.
    if (CoarseStamp() != last_service_stamp_) Service();
    if (uncollected_.empty()) return;
    queue.insert(queue.end(), uncollected_.begin(), uncollected_.end());
    uncollected_.clear();
}

void DesktopEvents::Wait(Time deadline, WaitReason /*reason*/) {
    while (uncollected_.empty() && Now() < deadline) {
        // The music may need attention before the deadline, so the sleep can be shorter; the loop
        // then goes round again.
        Sleep(audio_.LimitWait(deadline));
        Service();
    }
}

SDL_Event DesktopEvents::WaitForDialogEvent() {
    for (;;) {
        if (const std::optional<SDL_Event> event = NextEvent()) {
            // The game must not be left believing that a button is still down.
            const ScaledWindow* main = display_.Window();
            if (event->type == SDL_MOUSEBUTTONUP && main != nullptr && event->button.windowID == main->Id()) {
                TranslateWindowInput(*event, display_, uncollected_);
            }
            return *event;
        }
        // A movie behind the dialog keeps playing.
        video_.Advance();
        Sleep(Now() + kLongestSleep);
    }
}

void DesktopEvents::Service() {
    last_service_stamp_ = CoarseStamp();
    while (const std::optional<SDL_Event> event = NextEvent()) TranslateWindowInput(*event, display_, uncollected_);
    audio_.CollectMusicEnd(uncollected_);
    video_.Advance();

    // unchanged_until_ is the last time that nothing was waiting to be shown. If that was at 100
    // ms and drawing goes on, the first service at 112 ms or later flushes.
    if (display_.HasChanges() && Now() - unchanged_until_ >= kLongestDrawing) display_.Flush();
    if (!display_.HasChanges()) unchanged_until_ = Now();
}

std::optional<SDL_Event> DesktopEvents::NextEvent() {
    SDL_Event event;
    if (SDL_PollEvent(&event) == 0) return std::nullopt;
    if (event.type == SDL_WINDOWEVENT) RepaintIfExposed(screen_, event.window);
    return event;
}

void DesktopEvents::Sleep(Time deadline) {
    display_.Flush();
    // Lit at the first sleep, which is what WaitForInputIdle in the starting process looks for.
    if (!idle_beacon_) idle_beacon_.emplace(IdleBeaconName(getpid()));
    AnswerRaiseRequests(screen_);

    // With a deadline 500 ms away and a picture due in 40, this sleeps for at most 40 ms; without
    // a movie, 100.
    const Time span = std::min(video_.LimitWait(deadline) - Now(), kLongestSleep);
    if (span > Time{0}) WaitForSdlEvent(screen_.windows.empty() ? nullptr : screen_.windows.back()->Get(), span);
}

}  // namespace tessaral::platform
