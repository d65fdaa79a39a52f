// The grey, bevelled look of the menu bar and the dialogs.
#pragma once

#include <SDL_keycode.h>

#include <string_view>

#include "platform/bitmap.h"

namespace tessaral::platform {

inline constexpr Argb kFaceColor = Opaque(0xD4D0C8);
inline constexpr Argb kLightColor = Opaque(0xFFFFFF);
inline constexpr Argb kShadowColor = Opaque(0x808080);
inline constexpr Argb kDarkColor = Opaque(0x404040);
inline constexpr Argb kTextColor = Opaque(0x000000);
inline constexpr Argb kSelectionColor = Opaque(0x0A246A);

Rect Inset(const Rect& area, int margin);

void Fill(Bitmap& target, const Rect& area, Argb color);
void DrawOutline(Bitmap& target, const Rect& area, Argb top_left, Argb bottom_right);
void DrawRaisedEdge(Bitmap& target, const Rect& area);
void DrawSunkenEdge(Bitmap& target, const Rect& area);
void DrawFocusDots(Bitmap& target, const Rect& area);
/// Centres the picture in `area`, and draws only what falls within `clip`.
void DrawPicture(Bitmap& target, const Bitmap& picture, const Rect& area, const Rect& clip);

// In a label, '&' marks the next letter as its Alt key, which is shown underlined.

int LabelWidth(std::string_view label);
void DrawCenteredLabel(Bitmap& target, const Rect& area, std::string_view label, Argb color);
bool IsKeyOfLabel(SDL_Keycode key, std::string_view label);

}  // namespace tessaral::platform
