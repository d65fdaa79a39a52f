/*
 * Lets the player set eight switches of the game state, each to history or fiction. A click on a
 * row changes the game state at once, not on acceptance, so undoing is left to the functions that
 * run the dialog. One of them saves the flags beforehand and restores them on a cancel; the other
 * turns them all on first and merely reports the cancel to its caller.
 */
#include "ui/dialogs/fictional_mode_dialog.h"

#include "core/records/game_state.h"
#include "framework/base/run_state.h"
#include "framework/text/big5.h"
#include "ui/art/button_sheet.h"
#include "ui/widgets/option_row.h"
#include "ui/widgets/picture_buttons.h"
#include "ui/windows/movable_window.h"

namespace tessaral {
namespace {

struct FictionSwitch {
    std::string_view label;
    Fiction flag;
};

// The order is that of the rows on the screen, and a row's index finds its flag here.
constexpr FictionSwitch kSwitches[] = {
    {" 血  緣 "_big5, Fiction::kBloodRelations}, {" 性  向 "_big5, Fiction::kInclination},
    {" 性  格 "_big5, Fiction::kCharacter},      {" 人  格 "_big5, Fiction::kPersonality},
    {"特殊技能"_big5, Fiction::kSpecialSkills},  {" 寶  物 "_big5, Fiction::kTreasures},
    {" 敵對心 "_big5, Fiction::kHostility},      {"比武大會"_big5, Fiction::kTournament},
};

// Rows take their ids in steps of kChoiceCount from 100: row 3 starts at 106, and the last row
// stays far below kAccept.
enum ControlId { kFirstOption = 100, kAccept = 1000, kCancel = 1001 };
// In the order of the labels given to a row, history first.
enum Choice { kHistorical, kFictional, kChoiceCount };

constexpr Point kSize{208, 200};
constexpr Point kTitlePosition{8, 8};
constexpr Point kFirstLabel{16, 34};
constexpr Rect kFirstButton{100, 32, 48, 20};
constexpr Point kRowStep{0, 20};
constexpr Point kAcceptPosition{116, 6};
constexpr Point kCancelPosition{156, 6};

RunState<RememberedPlace> remembered_place;

class FictionalModeDialog final : public MovableWindow {
public:
    FictionalModeDialog() : MovableWindow(*remembered_place, kSize, OutsideClick::kIgnored) {
        Add<BitmapButton>(kAccept, kAcceptPosition, kButtonSheet.Faces("ok"));
        Add<BitmapButton>(kCancel, kCancelPosition, kButtonSheet.Faces("cancel"));
        for (int row = 0; const FictionSwitch& fiction : kSwitches) {
            // The row's first choice is read from the game state, so the flags must be set before
            // the dialog is constructed.
            rows_.push_back({*this,
                             kFirstOption + row * kChoiceCount,
                             RectAtOrigin(kFirstButton, kRowStep * row),
                             {"史實"_big5, "虛構"_big5},
                             TestFictionFlag(fiction.flag) ? kFictional : kHistorical});
            ++row;
        }
    }

    void DrawContent() override {
        MovableWindow::DrawContent();
        Context().DrawTextAt(kTitlePosition, "虛構模式"_big5);
        for (int row = 0; const FictionSwitch& fiction : kSwitches) {
            Context().DrawTextAt(kFirstLabel + kRowStep * row++, fiction.label);
        }
    }

private:
    void OnCommand(int id) override {
        if (id == kAccept || id == kCancel) return EndModalLoop(id);
        for (std::size_t row = 0; row < rows_.size(); ++row) {
            if (!rows_[row].Take(id)) continue;
            // Cleared first and set again if need be, so the flag ends up matching the row
            // whatever it was before.
            ClearFictionFlag(kSwitches[row].flag);
            if (rows_[row].Choice() == kFictional) SetFictionFlag(kSwitches[row].flag);
        }
    }

    // Parallel to kSwitches.
    std::vector<OptionRow> rows_;
};

bool RunFictionalModeDialog() {
    const SavedDrawState outer_drawing;
    // The temporary dialog is destroyed before outer_drawing, so the saved state comes back after
    // the window is gone.
    return FictionalModeDialog().RunModal() == kAccept;
}

}  // namespace

bool ChooseFictionSwitches() {
    for (const FictionSwitch& fiction : kSwitches) SetFictionFlag(fiction.flag);
    return RunFictionalModeDialog();
}

void ReviseFictionSwitches() {
    // The whole word is kept, since the dialog may change several flags before it is cancelled.
    const Fiction before = GetFictionWord();
    if (!RunFictionalModeDialog()) SetFictionWord(before);
}

}  // namespace tessaral
