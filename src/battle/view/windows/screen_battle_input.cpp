/*
 * Answers each of the battle's questions by building a window for that one question, running its
 * modal loop and turning the result into an optional value. The menus and the picker end their
 * loops with an index counted from 0; buttons carry that index plus `kFirstBattleChoiceId`, which
 * is subtracted again on a command. Whether a click on the map also ends the question depends on
 * the `MapClicks` value given to the base. The remembered places belong to the input object, so
 * they outlast the windows.
 */
#include "battle/view/windows/screen_battle_input.h"

#include <algorithm>

#include "battle/art/info_bar_sheet.h"
#include "battle/view/battle_map_view.h"
#include "battle/view/battle_pictures.h"
#include "battle/view/windows/battle_window.h"
#include "framework/input/keys.h"
#include "framework/text/big5.h"
#include "framework/text/text_layout.h"
#include "framework/timing/clock.h"
#include "framework/timing/waits.h"
#include "ui/art/button_sheet.h"
#include "ui/widgets/menu_rows.h"
#include "ui/widgets/picture_buttons.h"

namespace tessaral {
namespace {

/// Half a second at the start of a delegated side's turn.
constexpr Ticks kInterruptWatchTicks = 10;

class BattleListMenu final : public BattleWindow {
public:
    BattleListMenu(RememberedPlace& place, std::span<const std::string_view> rows)
        : BattleWindow(place, MapClicks::kAnswer),
          rows_(*this, {rows.begin(), rows.end()}, kMinimumWidth, kRowLimit, kRowLook, RowFit::kTight) {
        // The size comes from the rows, so placing has to wait until `rows_` has been built.
        PlaceInMiddle(rows_.WindowSize());
    }

    void DrawContent() override {
        Context().FillRect({0, 0, GetRect().w, kMenuStripHeight}, colour::kSlate);
        Context().DrawFrameBorder(GetRect(), FrameStyle::kStandard);
        rows_.Draw();
    }

private:
    static constexpr int kMinimumWidth = 96;
    static constexpr int kRowLimit = 10;
    static constexpr ButtonLook kRowLook{.face = colour::kGreen, .caption = colour::kWhite};

    void OnFreeAreaClick(Point point) override {
        // A press beside the rows goes to the base, which drags the window. A press on a row is
        // tracked, and the menu closes only if tracking returns a row; otherwise it stays open.
        if (!rows_.RowAt(point)) {
            BattleWindow::OnFreeAreaClick(point);
            return;
        }
        if (const std::optional<int> row = rows_.Track(point)) EndModalLoop(*row);
    }

    MenuRows rows_;
};

class BattleIconMenu final : public BattleWindow {
public:
    BattleIconMenu(RememberedPlace& place, std::span<const BattleIcon> icons, MapClicks map_clicks)
        : BattleWindow(place, map_clicks) {
        const int count = static_cast<int>(icons.size());
        for (int index = 0; index < count; ++index) {
            // Fills rows of ten from the left. Index 12 is column 2 of row 1, at x 12 + 2 * 32 =
            // 76 and y 12 + 36 = 48.
            const Point position{kMargin + index % kPerRow * kPitch.x, kMargin + index / kPerRow * kPitch.y};
            const SheetPicture icon{{}, ToNumber(icons[index]), kIconSize.x, kIconSize.y};
            Add<IconButton>(kFirstBattleChoiceId + index, position, kButtonSheet.Faces("field_face"), icon);
        }
        // Rounds up: 13 icons need (13 + 9) / 10 = 2 rows, in a window of 344 by 84 pixels. The
        // minimum of one row covers an empty list.
        const int rows = std::max((count + kPerRow - 1) / kPerRow, 1);
        PlaceInMiddle({std::min(count, kPerRow) * kPitch.x + 2 * kMargin, rows * kPitch.y + kMargin});
    }

private:
    static constexpr int kPerRow = 10;
    static constexpr int kMargin = 12;
    static constexpr Point kPitch{32, 36};
    static constexpr Point kIconSize{32, 16};

    void OnCommand(int id) override { EndModalLoop(id - kFirstBattleChoiceId); }
};

class BattlePromptWindow final : public BattleWindow {
public:
    BattlePromptWindow(RememberedPlace& place, std::string_view text)
        : BattleWindow(place, MapClicks::kAnswer), text_(text) {
        const TextExtent extent = MeasureText(text);
        // Width follows the column count in narrow glyphs, with the margins added and 160 as the
        // minimum, so a short prompt still has a window large enough to drag.
        PlaceInMiddle({std::max(extent.columns * kNarrowGlyphWidth + 2 * kMargin, kMinimumWidth),
                       extent.lines * kDefaultLineHeight + 2 * kMargin});
    }

    void DrawContent() override {
        BattleWindow::DrawContent();
        Context().DrawTextAt({kMargin, kMargin}, text_);
    }

private:
    static constexpr int kMargin = 16;
    static constexpr int kMinimumWidth = 160;

    // A view, not a copy: the caller's text has to outlive the window. `PickMapCell` meets this by
    // finishing `Ask` before it returns.
    std::string_view text_;
};

/// The unit in the middle of four arrows. It opens with the unit under the pointer.
class DirectionPicker final : public BattleWindow {
public:
    DirectionPicker(RememberedPlace& place, OfficerId officer)
        : BattleWindow(place, MapClicks::kIgnored), officer_(officer) {
        Add<BitmapButton>(kCancelId, kCancel, kButtonSheet.Faces("cancel"));
        for (const Facing facing : kAllFacings) AddArrow(facing);
        // Subtracting the unit's position in the window and half a cell puts the middle of its
        // picture under the pointer, before `PlaceAt` snaps x to the grid.
        PlaceAt(RectFromPoints(GetPointerPosition() - kUnit.Position() - kCellSize / 2, kSize));
    }

    void DrawContent() override {
        BattleWindow::DrawContent();
        Context().DrawTextAt(kTitle, "部隊方向"_big5);
        Context().BlitImage(kUnit, ComposeUnit(officer_));
    }

private:
    // Must stay outside the ids from `kFirstBattleChoiceId` (512) on, which belong to the arrows;
    // `OnCommand` tells them apart by this value.
    static constexpr int kCancelId = 256;
    static constexpr Point kSize{128, 136};
    static constexpr Point kTitle{8, 8};
    static constexpr Point kCancel{80, 8};
    static constexpr Rect kUnit{48, 64, kCellPixels, kCellPixels};

    void AddArrow(Facing facing) {
        constexpr ButtonFaces kArrows = kInfoBarSheet.Faces("direction");
        const ByteSpan sheet = GetBattlePictures().info_bar;
        const int index = ToNumber(facing);
        // The neighbour of cell 0, 0 is the step in that direction. Multiplied by the cell size,
        // it sets the arrow exactly one cell away from the unit's picture.
        const Cell step = Neighbour({0, 0}, facing);
        Add<BitmapButton>(kFirstBattleChoiceId + index, RectAtOrigin(kUnit, Point{step.x, step.y} * kCellPixels),
                          kArrows.normal.At(index).In(sheet), kArrows.pressed.At(index).In(sheet));
    }

    void OnCommand(int id) override {
        if (id == kCancelId) {
            CancelModalLoop();
        } else {
            EndModalLoop(id - kFirstBattleChoiceId);
        }
    }

    OfficerId officer_;
};

/// Empties the key queue as far as the Esc.
bool TakeEscapeKey() {
    for (KeyCode key = ReadKeyNoWait(); key != kNoKey; key = ReadKeyNoWait()) {
        // Keys before the Esc are dropped, while those after it stay in the queue.
        if (key == kKeyEscape) return true;
    }
    return false;
}

}  // namespace

std::optional<int> ScreenBattleInput::PickFromListMenu(std::span<const std::string_view> rows) {
    // A click on the map cancels the loop, so it closes the list just like a cancel and yields no
    // choice.
    return BattleListMenu(list_place_, rows).Ask().choice;
}

IconOrCell ScreenBattleInput::WaitForIconMenuChoice(std::span<const BattleIcon> icons) {
    // Both parts are passed on: a click on an icon sets the choice, a click on the map sets the
    // cell, and a cancel leaves both empty.
    const BattleAnswer answer = BattleIconMenu(icon_place_, icons, MapClicks::kAnswer).Ask();
    return {answer.choice, answer.cell};
}

std::optional<int> ScreenBattleInput::PickFromIconMenu(std::span<const BattleIcon> icons, Cancelling cancelling) {
    // Map clicks are ignored here, so the player has to pick an icon, or cancel where that is
    // allowed.
    BattleIconMenu menu(icon_place_, icons, MapClicks::kIgnored);
    menu.SetCancellable(cancelling == Cancelling::kAllowed);
    return menu.Ask().choice;
}

std::optional<Cell> ScreenBattleInput::PickMapCell(std::string_view prompt) {
    return BattlePromptWindow(prompt_place_, prompt).Ask().cell;
}

std::optional<Facing> ScreenBattleInput::PickDirection(OfficerId officer) {
    // A new, empty place for each call, so that no earlier drag can override the position at the
    // pointer.
    RememberedPlace always_at_pointer;
    const std::optional<int> choice = DirectionPicker(always_at_pointer, officer).Ask().choice;
    // The arrows were numbered with `ToNumber(facing)`, so this lookup needs `kAllFacings` to be
    // in the order of those numbers.
    return choice ? std::optional(kAllFacings[*choice]) : std::nullopt;
}

bool ScreenBattleInput::WasInterruptRequested() {
    const Ticks deadline = GetTicks() + kInterruptWatchTicks;
    // Input is tested before the time, so an Esc already in the queue counts at once. Starting at
    // tick 100, the watch goes on in one-tick waits and gives up at tick 110.
    while (!TakeEscapeKey() && !AreBothButtonsDown()) {
        const Ticks now = GetTicks();
        if (now >= deadline) return false;
        WaitUntilTick(now + 1, platform::WaitReason::kSkippablePause);
    }
    // Without this wait, buttons still held from the interrupt could be taken as a press by
    // whatever comes next.
    WaitButtonsReleased();
    return true;
}

}  // namespace tessaral
