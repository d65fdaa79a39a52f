/*
 * Starts the framework on the built game's files and offers steps and pixel checks to the screen
 * tests. The files are linked before the font, messages and graphics are loaded from them, and the
 * shared windows go before the headless base is taken down.
 */
#include "tests/support/ui/screen_test.h"

#include "core/records/game_state.h"
#include "core/script/format_message.h"
#include "framework/graphics/color_mode.h"
#include "framework/window/lifecycle.h"
#include "ui/drawing/button_graphics.h"
#include "ui/screen/palettes.h"
#include "ui/screen/screen_layout.h"
#include "ui/screen/shared_windows.h"

namespace tessaral {
namespace {

constexpr int kUsualMessageSpeed = 3;

}  // namespace

// The host's screen is larger than the surface: 640 by 480 gets 768 by 576.
ScreenTest::ScreenTest(Point surface) : HeadlessTest({surface.x + 128, surface.y + 96}) {
    UseBuiltGame();
    RegisterSurface(surface, true);
    StartFramework();
    EXPECT_TRUE(OpenFontFile());
    LoadResidentMessageSection();
    LoadButtonGraphics();
    BuildSharedWindows();
    SetMessageSpeed(kUsualMessageSpeed);
    FadeToSeasonPalette();
}

ScreenTest::~ScreenTest() { DestroySharedWindows(); }

void ScreenTest::Look(const std::string& name) {
    input.Then([this, name] { SaveFrame(name); });
}

void ScreenTest::DuringPause(std::function<void()> action) { input.After(platform::Time{1}, std::move(action)); }

Bytes ScreenTest::ScreenPixels() {
    Bytes pixels;
    for (int y = 0; y < GetSurfaceSize().y; ++y) {
        const ByteSpan row = SurfaceRow(y);
        pixels.insert(pixels.end(), row.begin(), row.end());
    }
    return pixels;
}

// Holds only for pixels of the 16 colours, which start at `kFirstColorPixel`.
int ScreenTest::ColourAt(Point point) { return GetSurfacePixel(point) - kFirstColorPixel; }

void ScreenTest::PaintBackdrop() {
    for (int y = 0; y < GetSurfaceSize().y; ++y) {
        const MutableByteSpan row = SurfaceRow(y);
        // Colours 1 to 4: at (100, 50) the terms 7, 7 and 5 make 19, which leaves 3 and gives 4.
        for (std::size_t x = 0; x < row.size(); ++x) row[x] = PixelOf16Color(1 + (x / 13 + y / 7 + x * y / 997) % 4);
    }
    // The rows were written directly, so the change has to be reported.
    AddDirtyRect(GetScreenRect());
}

}  // namespace tessaral
