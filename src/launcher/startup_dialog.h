// The launcher's dialog: a picture above the buttons "start the game" and "quit".
#pragma once

#include "platform/dialogs.h"
#include "platform/display.h"

namespace tessaral {

inline constexpr std::string_view kStartupWindowClass = "TessaralWinStartup";
inline constexpr int kStartGameCommand = 100;
inline constexpr int kQuitCommand = 102;

platform::Dialog CreateStartupDialog(const platform::DisplayMetrics& metrics);

/// Centres a window on `reference`, and then moves it into the work area.
platform::Rect CenterInWorkArea(platform::Size window, const platform::Rect& reference,
                                const platform::Rect& work_area);

}  // namespace tessaral
