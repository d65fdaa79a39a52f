/*
 * Describes the launcher's dialog and works out where it goes. The place is found for the whole
 * window, caption included, and then turned into the client area that the dialog takes.
 */
#include "launcher/startup_dialog.h"

#include <algorithm>

#include "launcher/pictures.h"

namespace tessaral {
namespace {

using platform::DialogUnits;
using platform::Rect;

constexpr Rect kClientArea = DialogUnits(0, 0, 176, 158);

// In a room from 0 to 100, a length of 60 that starts at 70 is moved to 40, and one that starts at
// -5 to 0.
int FitInto(int start, int length, int room_start, int room_end) {
    return start < room_start ? room_start : std::min(start, room_end - length);
}

}  // namespace

platform::Dialog CreateStartupDialog(const platform::DisplayMetrics& metrics) {
    // With a caption of 20, the window is centred 20 higher than its client area, whose top is
    // then put 20 below the window's.
    const Rect window = CenterInWorkArea({kClientArea.width, kClientArea.height + metrics.caption_height},
                                         Bounds(metrics.screen), metrics.work_area);
    return {
        .caption = "Tessaral中文視窗版",
        .window_class = std::string(kStartupWindowClass),
        .icon = LauncherIcon(),
        .area = {window.x, window.y + metrics.caption_height, kClientArea.width, kClientArea.height},
        .buttons = {{DialogUnits(28, 99, 120, 16), "開始遊戲(&S)", kStartGameCommand},
                    {DialogUnits(28, 123, 120, 16), "結束(&X)", kQuitCommand}},
        .pictures = {{.area = DialogUnits(11, 8, 152, 77), .picture = StartupPicture(), .sunken = true}},
    };
}

Rect CenterInWorkArea(platform::Size window, const Rect& reference, const Rect& work_area) {
    const int x = reference.x + (reference.width - window.width) / 2;
    const int y = reference.y + (reference.height - window.height) / 2;
    return {FitInto(x, window.width, work_area.x, work_area.Right()),
            FitInto(y, window.height, work_area.y, work_area.Bottom()), window.width, window.height};
}

}  // namespace tessaral
