// The surface: the one 8-bit bitmap that the game draws everything into, and the way its changes reach the window.
// Until it is given another size it is 640 x 480, so tools and tests can draw without any set-up.
#pragma once

#include <cstdint>

#include "framework/base/bytes.h"
#include "framework/base/geometry.h"

namespace tessaral {

/// Gives the surface its first size and sizes the window for it.
void RegisterSurface(Point size, bool centred);

/// Makes the surface anew, black and with the initial palette. False, with nothing changed, for an impossible size or
/// when memory is short. The caller places the window and calls `ResetGraphics`.
bool SetScreenSize(Point size);

/// Hands the initial palette to the window. From `ReleaseGraphics` to the next `InitGraphics` nothing reaches it.
void InitGraphics();
void ReleaseGraphics();

Point GetSurfaceSize();
/// The whole surface.
Rect GetScreenRect();

/// Row y, which must lie on the surface. Whoever writes to it reports that with `AddDirtyRect`.
MutableByteSpan SurfaceRow(int y);
/// The pixel value at a point of the surface; 0 outside it.
std::uint8_t GetSurfacePixel(Point point);

/// Fills the whole surface with colour 0 of the current colour mode.
void ClearSurface();

/// Reports a changed rectangle. It is copied to the window at once, or at the end of the outermost open batch.
void AddDirtyRect(const Rect& rect);

/// Open and close a batch of drawing; they nest, and a close without an open is ignored.
void LockScreenUpdate();
void UnlockScreenUpdate();

/// A batch of drawing for the length of a scope.
class ScreenUpdateBatch {
public:
    ScreenUpdateBatch() { LockScreenUpdate(); }
    ~ScreenUpdateBatch() { UnlockScreenUpdate(); }
    ScreenUpdateBatch(const ScreenUpdateBatch&) = delete;
    ScreenUpdateBatch& operator=(const ScreenUpdateBatch&) = delete;
};

/// The classes of screen layout, which counts the surface in whole cells of 16 pixels. The 400-line screen uses the
/// 16-colour set of pictures.
bool Is400LineMode();
bool Is800Wide();
bool Is480LineMode();

}  // namespace tessaral
