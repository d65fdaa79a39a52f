#include "tests/support/ui/screen_test.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "core/records/game_state.h"
#include "core/script/format_message.h"
#include "framework/graphics/color_mode.h"
#include "framework/views/view_list.h"
#include "framework/window/lifecycle.h"
#include "ui/drawing/button_graphics.h"
#include "ui/screen/palettes.h"
#include "ui/screen/screen_layout.h"
#include "ui/screen/shared_windows.h"
#include "ui/tables/table_grid.h"
#include "ui/widgets/text_buttons.h"
#include "ui/windows/dialog_frame.h"

namespace tessaral {
namespace {

constexpr int kUsualMessageSpeed = 3;
/// Inside the first row of a list menu, below the strip by which it is dragged.
constexpr Point kFirstMenuRow{12, 26};
constexpr int kMenuRowPitch = 20;

platform::Point OnHost(Point point) { return {point.x, point.y}; }

Point PadKeyOf(char digit) {
    if (digit == '0') return {128, 118};
    const int index = digit - '1';
    return {32 + index % 3 * 32, 118 - index / 3 * 20};
}

}  // namespace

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

void ScreenTest::ClickInWindow(Point point) {
    input.Then([this, point] { input.Click(OnHost(FrontWindow().Origin() + point)); });
}

void ScreenTest::DragInWindow(Point from, Point to) {
    input.Then([this, from, to] {
        const Point origin = FrontWindow().Origin();
        input.Drag(OnHost(origin + from), OnHost(origin + to));
    });
}

void ScreenTest::ClickChild(std::function<bool(const Element&)> is_wanted) {
    input.Then([this, is_wanted] {
        for (const Element* child : FrontWindow().Children()) {
            if (!is_wanted(*child)) continue;
            const Rect place = child->ScreenRect();
            input.Click(OnHost(place.Position() + place.Size() / 2));
            return;
        }
        throw std::runtime_error("the front window has no such control");
    });
}

void ScreenTest::ClickControl(int id) {
    ClickChild([id](const Element& child) { return child.Id() == id; });
}

void ScreenTest::ClickButton(std::string_view caption) {
    ClickChild([caption = std::string(caption)](const Element& child) {
        const auto* button = dynamic_cast<const TextButton*>(&child);
        return button != nullptr && button->IsShown() && button->Caption() == caption;
    });
}

void ScreenTest::ClickMenuRow(int row) { ClickInWindow(kFirstMenuRow + Point{0, kMenuRowPitch * row}); }

Point ScreenTest::RowPoint(int row) { return {40, 114 + kTableRowHeight * row}; }

void ScreenTest::ClickOk() { ClickControl(kOkButtonId); }

void ScreenTest::EnterNumber(int number) {
    constexpr Point kClearKey{160, 118};
    constexpr Point kOkKey{28, 30};
    ClickInWindow(kClearKey);
    for (const char digit : std::to_string(number)) ClickInWindow(PadKeyOf(digit));
    ClickInWindow(kOkKey);
}

void ScreenTest::Look(const std::string& name) {
    input.Then([this, name] { SaveFrame(name); });
}

void ScreenTest::DuringPause(std::function<void()> action) { input.After(platform::Time{1}, std::move(action)); }

View& ScreenTest::FrontWindow() {
    if (GetShownViews().empty()) throw std::runtime_error("no window is shown");
    return *GetShownViews().front();
}

Bytes ScreenTest::ScreenPixels() {
    Bytes pixels;
    for (int y = 0; y < GetSurfaceSize().y; ++y) {
        const ByteSpan row = SurfaceRow(y);
        pixels.insert(pixels.end(), row.begin(), row.end());
    }
    return pixels;
}

int ScreenTest::ColourAt(Point point) { return GetSurfacePixel(point) - kFirstColorPixel; }

void ScreenTest::PaintBackdrop() {
    for (int y = 0; y < GetSurfaceSize().y; ++y) {
        const MutableByteSpan row = SurfaceRow(y);
        for (std::size_t x = 0; x < row.size(); ++x) row[x] = PixelOf16Color(1 + (x / 13 + y / 7 + x * y / 997) % 4);
    }
    AddDirtyRect(GetScreenRect());
}

}  // namespace tessaral
