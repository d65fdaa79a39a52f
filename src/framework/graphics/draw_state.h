// What every drawing call obeys: the origin that is added to its coordinates, the clip, the operation and the colours.
#pragma once

#include <cstdint>

#include "framework/base/geometry.h"
#include "framework/input/pointer.h"

namespace tessaral {

/// How a drawn pixel is combined with the surface. Scripts and colour words give these by number; any other number
/// draws nothing.
enum class DrawOperation {
    kCopy = 0,
    kXor = 1,
    kAnd = 2,
    kOr = 3,
    kTransparent = 4,  ///< Colour 0 of an image, and the clear bits of a bitmap or a dash pattern, are left out.
    kInverse = 5,      ///< A copy with foreground and background exchanged.
};

/// An operation with the pixel values that it draws with.
struct Ink {
    DrawOperation operation = DrawOperation::kCopy;
    std::uint8_t foreground = 0;
    std::uint8_t background = 0;
};

/// Clears and shows the surface and puts back the initial origin, clip, colours, colour mode and text style.
void ResetGraphics();

void SetDrawOrigin(Point origin);
Point GetDrawOrigin();

/// In surface coordinates, whatever the origin.
void SetClipRect(const Rect& rect);
void ClipToSurfaceRect();
Rect GetClipRect();

/// The part of `rect`, in surface coordinates, that drawing may change.
Rect VisiblePart(const Rect& rect);

/// The ink of lines, boxes and images. The colours are taken in the colour mode of the moment.
void SetDrawColors(DrawOperation operation, int foreground, int background = 0);
Ink GetDrawInk();

/// The ink of 1-bit bitmaps, and so of glyphs.
void SetTextColorsRaw(DrawOperation operation, int foreground, int background = 0);
Ink GetTextInk();

/// Puts the drawing origin, the clip and the pointer origin back as they were, when the scope ends.
class SavedDrawState {
public:
    SavedDrawState() = default;
    ~SavedDrawState();
    SavedDrawState(const SavedDrawState&) = delete;
    SavedDrawState& operator=(const SavedDrawState&) = delete;

private:
    Point origin_ = GetDrawOrigin();
    Rect clip_ = GetClipRect();
    Point pointer_origin_ = GetPointerOrigin();
};

}  // namespace tessaral
