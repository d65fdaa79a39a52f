/*
 * Plays a movie from the calling thread, polling the message pump until the picture ends or the
 * player cuts it short. The video is opened before the palette is touched, so a file that fails to
 * open leaves nothing to undo. After that, `PlayMovie` leaves its loop only by way of
 * `CloseMovie`, which gives the palette entries back.
 */
#include "framework/movie/movie.h"

#include "framework/graphics/color_mode.h"
#include "framework/graphics/palette.h"
#include "framework/input/keys.h"
#include "framework/input/message_pump.h"
#include "framework/input/pointer.h"
#include "framework/timing/waits.h"
#include "platform/host.h"

namespace tessaral {
namespace {

platform::Video& Video() { return platform::GetHost().GetVideo(); }

/// The game gives up its palette entries for a movie, and takes them back after it.
void HoldPaletteEntries(int count) {
    const ScopedColorMode all_colors(ColorMode::k256Colors);
    SetPaletteRange(0, count);
}

bool OpenMovie(std::string_view name) {
    if (Video().Open(std::string(name))) return true;
    platform::GetHost().GetDialogs().ShowMessageBox(
        {.text = "不能開啟動畫檔案。", .icon = platform::BoxIcon::kWarning});
    return false;
}

/// False when the player skipped it.
bool PlayToEnd(bool skippable) {
    Video().Play();
    while (Video().IsPlaying()) {
        // A movie that cannot be skipped never reaches the key and button readings below, so this
        // is the poll that keeps messages flowing.
        PumpForPoll(Poll::kPlayback);
        if (skippable && (IsKeyWaiting() || IsAnyButtonDown())) return false;
    }
    return true;
}

}  // namespace

void PlayMovie(std::string_view name, const MovieOptions& options) {
    if (!OpenMovie(name)) return;
    HoldPaletteEntries(0);
    while (PlayToEnd(options.skippable)) {
        const bool interrupted = WaitStepsOrInput(options.pause);
        // When the movie loops and is not skippable, input during the pause only starts the next
        // round sooner.
        if (!options.loop || (interrupted && options.skippable)) break;
    }
    CloseMovie();
}

void CloseMovie() {
    Video().Close();
    HoldPaletteEntries(platform::kPaletteSize);
}

}  // namespace tessaral
