// The command panel's background with its captions and audience hall: MAINWIN.JX. Drawn in
// data/pictures/command_panel/.
#pragma once

#include "ui/art/sheet_layout.h"

namespace tessaral {

inline constexpr SheetPicture kCommandPanelPictures[] = {
    {"panel", 0, 272, 304},
};

inline constexpr SheetLayout kCommandPanelSheet{41344, kCommandPanelPictures};

}  // namespace tessaral
