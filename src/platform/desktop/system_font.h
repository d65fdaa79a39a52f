// The desktop's own 16-pixel Chinese font, for the menu bar and the dialogs.
#pragma once

#include <string_view>

#include "platform/bitmap.h"

namespace tessaral::platform {

inline constexpr int kFontHeight = 16;

/// The bytes of the UTF-8 character that `text` starts with.
std::string_view FirstCharacter(std::string_view text);

int TextWidth(std::string_view text);
/// One line, from its top left corner. A character that the font lacks is left blank.
void DrawText(Bitmap& target, Point position, std::string_view text, Argb color);

}  // namespace tessaral::platform
