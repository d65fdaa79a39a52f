/*
 * Checks the display, opens the window with its menu, and later settles its size.
 * `CheckDisplayAndCreateWindow` must come first: it gives the window a provisional surface and
 * connects the close box and the menu. `SetUpWindowSize` then offers two sizes or takes the
 * smaller one, and both ways end in `ResizeWindow`. The functions here tell the player about an
 * unfit display or a lack of memory themselves, so a caller need not explain those failures.
 */
#include "app/shell/game_window.h"

#include "app/shell/exits.h"
#include "app/shell/icons.h"
#include "framework/input/message_pump.h"
#include "framework/text/big5.h"
#include "framework/window/main_window.h"
#include "platform/host.h"
#include "ui/dialogs/error_box.h"
#include "ui/dialogs/list_menu.h"
#include "ui/screen/help_context.h"
#include "ui/screen/palettes.h"
#include "ui/screen/screen_layout.h"

namespace tessaral {
namespace {

constexpr std::string_view kTitle = "『Tessaral』中文視窗版";

constexpr Point kStandardSize{640, 480};
// The height is a multiple of `kHeightStep`, 37 times 16, although the menu calls this size 800 ×
// 600.
constexpr Point kWideSize{800, 592};
constexpr int kHeightStep = 16;

bool CheckDisplay() {
    const Point room = GetScreenWorkArea();
    // The colours are tested first, so that a display failing on both counts brings one message
    // only.
    if (platform::GetHost().GetDisplay().Metrics().palette_size != platform::kPaletteSize) {
        ShowErrorBox("請使用２５６色顯示器裝置。"_big5);
    } else if (room.x < kPlayAreaSize.x || room.y <= kPlayAreaSize.y) {
        ShowErrorBox("必須有640×480以上的顯示能力。"_big5);
    } else {
        return true;
    }
    return false;
}

void ShowVersionDialog() {
    using platform::DialogUnits;
    const platform::Dialog dialog{
        .caption = "『Tessaral』中文視窗版的版本情況",
        .icon = GameIcon(),
        .area = DialogUnits(35, 83, 250, 64),
        .buttons = {{DialogUnits(195, 25, 41, 14), "OK", platform::kOkCommand}},
        .texts = {{DialogUnits(49, 10, 151, 8), std::string(kTitle), true},
                  {DialogUnits(79, 28, 91, 8), "Ｖｅｒｓｉｏｎ １.０", true}},
        .pictures = {{DialogUnits(18, 10, 16, 16), GameIcon()}, {DialogUnits(18, 40, 16, 16), SealIcon()}}};
    platform::GetHost().GetDialogs().RunDialog(dialog, [](int /*command*/) { return true; });
}

void HandleMenuCommand(int command) {
    // Posted like a click on the close box, so that the menu leads to the same question in
    // `ConfirmExit`.
    if (command == kExitMenuCommand) PostCloseRequest();
    if (command == kVersionMenuCommand) ShowVersionDialog();
}

bool OpenWindow() {
    return platform::GetHost().GetDisplay().OpenWindow(
        {.window_class = std::string(platform::kGameWindowClass),
         .title = std::string(kTitle),
         .icon = GameIcon(),
         .menu = {{"退出遊戲(&X)", kExitMenuCommand},
                  {.label = "輔助(&H)", .popup = {{"版本資訊(&A)...", kVersionMenuCommand}}}}});
}

/// As near to `wanted` as the screen's height allows.
bool ResizeWindow(Point wanted) {
    // The division rounds the work area down to whole steps: with 800 × 570 available, 570 / 16 *
    // 16 is 560, and a wish for 800 × 592 becomes 800 × 560.
    const Point size = MinPoint(wanted, GetScreenWorkArea() / kHeightStep * kHeightStep);
    // The window is moved only once the surface has its new size; a failure leaves it where it
    // was.
    if (!SetScreenSize(size)) return false;
    PlaceWindow(size, platform::Placement::kCentered);
    return true;
}

Point AskWindowSize() {
    FadeToSeasonPalette();
    const std::optional<int> row = ShowListMenu({"遊戲視窗大小  640 × 480"_big5, "遊戲視窗大小  800 × 600"_big5});
    FadeToBlack();
    // A menu closed without a choice gives no row, which does not equal 1, and so counts as the
    // standard size.
    return row == 1 ? kWideSize : kStandardSize;
}

bool ChooseWindowSize() {
    // A retry asks for the size again, so the player can fall back on the smaller one. Declining
    // ends the set-up with false.
    while (!ResizeWindow(AskWindowSize())) {
        if (!AskRetryBox(
                "因為記憶體不足，畫面大小不能改變。請先關閉一些已打開的Windows應用程式。請重新試一下。"_big5)) {
            return false;
        }
    }
    return true;
}

bool SetStandardWindowSize() {
    if (ResizeWindow(kStandardSize)) return true;
    ShowErrorBox("因為記憶體不足，不能執行程式。先關閉幾個已打開的Windows應用程式。請重新輸入。"_big5);
    return false;
}

}  // namespace

bool CheckDisplayAndCreateWindow() {
    ResetHelpContexts();
    if (!CheckDisplay() || !OpenWindow()) return false;
    // Provisional, until `SetUpWindowSize` runs.
    RegisterSurface(MinPoint(kStandardSize, GetScreenWorkArea()), /*centred=*/true);
    LoadScrollCursors();
    ResetMessagePump();
    SetCloseCallback(ConfirmExit);
    SetMenuCallback(HandleMenuCommand);
    return true;
}

// Only the width decides whether there is a choice; a screen too low for the wide size has its
// height trimmed by `ResizeWindow`.
bool SetUpWindowSize() { return GetScreenWorkArea().x >= kWideSize.x ? ChooseWindowSize() : SetStandardWindowSize(); }

}  // namespace tessaral
