/*
 * Sizes a box to its text and buttons, places it, and keeps it on the screen while the caller
 * waits. PlaceBox works out the rectangle before the window exists, with the same ButtonRect that
 * AddButtons uses later, so that a question can open with "yes" under the pointer. The three
 * functions at the end each hold a MessageBox as a local object: its constructor shows it, its
 * destructor hides it, and in between they wait for time or for an answer.
 */
#include "ui/dialogs/message_box.h"

#include <algorithm>

#include "core/state/preferences.h"
#include "framework/input/message_pump.h"
#include "framework/input/pointer.h"
#include "framework/text/big5.h"
#include "framework/text/text_layout.h"
#include "ui/screen/screen_layout.h"
#include "ui/widgets/text_buttons.h"

namespace tessaral {
namespace {

constexpr int kYesId = 256;
constexpr int kNoId = 257;

constexpr int kMargin = 16;
constexpr int kMinimumWidth = 160;
constexpr Point kButtonSize{128, 20};
constexpr int kButtonGap = 4;
constexpr int kLastButtonFromBottom = 32;
/// How far below the top of "yes" the pointer lies when a question opens.
constexpr int kPointerIntoButton = kButtonSize.y / 2;

int ButtonRoom(MessageBox::Kind kind) {
    if (kind == MessageBox::Kind::kNotice) return 0;
    return kind == MessageBox::Kind::kOk ? kButtonSize.y : 2 * kButtonSize.y + kButtonGap;
}

// Counts upward from the bottom edge: in a box of 160 by 100, "no" with 0 below it lies at y 100 -
// 32 = 68, and "yes" with 1 below it at 68 - 24 = 44, both at x 16.
Rect ButtonRect(Point box_size, int buttons_below) {
    const int y = box_size.y - kLastButtonFromBottom - buttons_below * (kButtonSize.y + kButtonGap);
    return RectFromPoints({(box_size.x - kButtonSize.x) / 2, y}, kButtonSize);
}

Rect PlaceBox(std::string_view text, std::optional<int> y, MessageBox::Kind kind) {
    const TextExtent extent = MeasureText(text);
    const Point size{std::max(extent.columns * kNarrowGlyphWidth + 2 * kMargin, kMinimumWidth),
                     extent.lines * kDefaultLineHeight + 2 * kMargin + ButtonRoom(kind)};
    Point position = (GetGameArea().Size() - size) / 2;
    if (kind == MessageBox::Kind::kQuestion) {
        // For a box of 160 by 100 and the pointer at (300, 200) this gives (220, 146). "Yes" then
        // covers y 190 to 210 with the pointer in its middle, before x is rounded and the box is
        // kept in the game area.
        position = GetPointerPosition() - Point{size.x / 2, ButtonRect(size, 1).y + kPointerIntoButton};
    }
    return KeepInGameArea(RectFromPoints({TruncateToGrid(position.x), y.value_or(position.y)}, size));
}

}  // namespace

MessageBox::MessageBox(std::string_view text, std::optional<int> y, Kind kind)
    : DialogWindow(PlaceBox(text, y, kind), FrameStyle::kMessage), text_(text) {
    AddButtons(kind, GetRect().Size());
    Show();
}

MessageBox::~MessageBox() { Hide(); }

void MessageBox::AddButtons(Kind kind, Point size) {
    // Shares the id of "yes", which does no harm as ShowOkMessage ignores the result of its loop.
    if (kind == Kind::kOk) Add<TextButton>(kYesId, ButtonRect(size, 0), "確認"_big5, kBlueGreenLook);
    if (kind == Kind::kQuestion) {
        Add<TextButton>(kYesId, ButtonRect(size, 1), "可"_big5, kBlueGreenLook);
        Add<TextButton>(kNoId, ButtonRect(size, 0), "否"_big5, kRedTanLook);
    }
}

void MessageBox::DrawContent() {
    DialogWindow::DrawContent();
    Context().DrawTextAt({kMargin, kMargin}, text_);
}

void ShowTimedMessage(std::string_view text, std::optional<SoundEffect> sound, int units, std::optional<int> y) {
    MessageBox box(text, y);
    if (sound) PlaySoundEffect(*sound);
    WaitMessageSpeed(units);
}

void ShowOkMessage(std::string_view text, std::optional<SoundEffect> sound, std::optional<int> y) {
    MessageBox box(text, y, MessageBox::Kind::kOk);
    if (sound) PlaySoundEffect(*sound);
    RunModalLoop();
}

bool AskYesNo(std::string_view text) {
    FlushInput();  // so that the box opens where the pointer is now
    MessageBox box(text, std::nullopt, MessageBox::Kind::kQuestion);
    return RunModalLoop() == kYesId;
}

}  // namespace tessaral
