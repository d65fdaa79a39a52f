/*
 * Draws the parts of menus and dialogs straight into a bitmap's pixels. Bevels, focus dots and
 * underlines are all built from Fill, which cuts its area to the target, so they may reach past
 * the edge; DrawPicture does its own cutting. Everything about labels goes through SplitLabel, so
 * measuring, drawing and key matching agree on where the marked letter is.
 */
#include "platform/desktop/native_look.h"

#include <algorithm>
#include <cctype>

#include "platform/desktop/system_font.h"

namespace tessaral::platform {
namespace {

// Both parts are views into the caller's text and last no longer than it does.
struct Label {
    std::string_view before_key;
    std::string_view from_key;
};

// "重試(&R)" splits into "重試(" and "R)". Only the first mark counts; another would be drawn as text.
// Without a mark the second part is empty.
Label SplitLabel(std::string_view label) {
    const std::size_t mark = label.find('&');
    if (mark == std::string_view::npos) return {label, {}};
    return {label.substr(0, mark), label.substr(mark + 1)};
}

}  // namespace

Rect Inset(const Rect& area, int margin) {
    return {area.x + margin, area.y + margin, area.width - 2 * margin, area.height - 2 * margin};
}

void Fill(Bitmap& target, const Rect& area, Argb color) {
    const Rect part = Intersection(area, Bounds(target.size));
    for (int y = part.y; y < part.Bottom(); ++y) std::fill_n(&target.At(part.x, y), part.width, color);
}

void DrawOutline(Bitmap& target, const Rect& area, Argb top_left, Argb bottom_right) {
    Fill(target, {area.x, area.y, area.width, 1}, top_left);
    Fill(target, {area.x, area.y, 1, area.height}, top_left);
    // Drawn after the light sides, so the top right and bottom left corners take this colour.
    Fill(target, {area.x, area.Bottom() - 1, area.width, 1}, bottom_right);
    Fill(target, {area.Right() - 1, area.y, 1, area.height}, bottom_right);
}

// Light from the top left makes the area stand out. The two nested outlines take two pixels on
// each side, which the content must leave free.
void DrawRaisedEdge(Bitmap& target, const Rect& area) {
    DrawOutline(target, area, kLightColor, kDarkColor);
    DrawOutline(target, Inset(area, 1), kFaceColor, kShadowColor);
}

void DrawSunkenEdge(Bitmap& target, const Rect& area) {
    DrawOutline(target, area, kShadowColor, kLightColor);
    DrawOutline(target, Inset(area, 1), kDarkColor, kFaceColor);
}

void DrawFocusDots(Bitmap& target, const Rect& area) {
    // Dots are counted from the top left corner: a width of 10 has them at 0, 2, 4, 6 and 8, and
    // the right column stands at 9.
    for (int x = area.x; x < area.Right(); x += 2) {
        Fill(target, {x, area.y, 1, 1}, kTextColor);
        Fill(target, {x, area.Bottom() - 1, 1, 1}, kTextColor);
    }
    for (int y = area.y; y < area.Bottom(); y += 2) {
        Fill(target, {area.x, y, 1, 1}, kTextColor);
        Fill(target, {area.Right() - 1, y, 1, 1}, kTextColor);
    }
}

void DrawPicture(Bitmap& target, const Bitmap& picture, const Rect& area, const Rect& clip) {
    const Rect place = Centered(picture.size, area);
    const Rect part = Intersection(Intersection(place, clip), Bounds(target.size));
    for (int y = part.y; y < part.Bottom(); ++y) {
        // Skips what was cut off at the top and left: a picture placed at x = -3 is read from its
        // column 3.
        const Argb* from = &picture.pixels[(y - place.y) * picture.size.width + part.x - place.x];
        Argb* to = &target.At(part.x, y);
        for (int x = 0; x < part.width; ++x) {
            // One colour value means a hole; all others replace the pixel without blending.
            if (from[x] != kTransparent) to[x] = from[x];
        }
    }
}

int LabelWidth(std::string_view label) {
    const Label parts = SplitLabel(label);
    return TextWidth(parts.before_key) + TextWidth(parts.from_key);
}

void DrawCenteredLabel(Bitmap& target, const Rect& area, std::string_view label, Argb color) {
    const Label parts = SplitLabel(label);
    const Rect place = Centered({LabelWidth(label), kFontHeight}, area);
    const int key_x = place.x + TextWidth(parts.before_key);
    DrawText(target, {place.x, place.y}, parts.before_key, color);
    DrawText(target, {key_x, place.y}, parts.from_key, color);
    // The underline covers the first byte after the mark, so the key has to be an ASCII character.
    Fill(target, {key_x, place.Bottom() - 1, TextWidth(parts.from_key.substr(0, 1)), 1}, color);
}

bool IsKeyOfLabel(SDL_Keycode key, std::string_view label) {
    const std::string_view from_key = SplitLabel(label).from_key;
    // SDL's codes for letter keys are the lower-case characters, so "R" in a label matches SDLK_r.
    // The cast keeps bytes of Chinese text from reaching tolower as negative numbers.
    return !from_key.empty() && key == std::tolower(static_cast<unsigned char>(from_key.front()));
}

}  // namespace tessaral::platform
