/*
 * Shows the settings as rows of buttons and puts the choices into the game's options and state.
 * StartRows adds the rows of a new game above the four that appear on either occasion. Commands
 * other than OK and cancel are offered to the rows in turn; sound and music take effect at once,
 * while the other rows wait for Store, which runs only when the dialog is accepted. Run keeps the
 * option word from before, so that cancelling can undo what was already applied.
 */
#include "ui/dialogs/settings_dialog.h"

#include "core/records/game_state.h"
#include "core/state/preferences.h"
#include "framework/text/big5.h"
#include "ui/art/button_sheet.h"
#include "ui/dialogs/fictional_mode_dialog.h"
#include "ui/screen/screen_layout.h"
#include "ui/widgets/option_row.h"
#include "ui/widgets/picture_buttons.h"
#include "ui/windows/window.h"

namespace tessaral {
namespace {

enum ControlId {
    // The gap after each row id is at least as wide as the row's number of choices: the three
    // levels have 102 to 104 before the next row starts at 105.
    kModeRow = 100,
    kLevelRow = 102,
    kRegisteredRow = 105,
    kBattleRow = 107,
    kMusicRow = 109,
    kSoundRow = 111,
    kMessageSpeedRow = 118,
    kFictionDetails = 126,
    kAccept = kAcceptSettingsButton,
    kCancel = 1001,
};

// In the order of the captions of mode_, whose choice is compared with these.
enum Mode { kHistorical, kFictional };

constexpr int kWidth = 304;
constexpr int kHeightAtStart = 192;
constexpr int kHeightDuringPlay = 128;
constexpr int kLeftInPlayArea = 168;
constexpr Point kFirstLabel{16, 36};
constexpr int kButtonsLeft = 96;
constexpr int kRowHeight = 20;
constexpr int kStartRowCount = 3;
constexpr int kWideButton = 96;
constexpr int kUsualButton = 64;
constexpr int kNarrowButton = 32;
// Just to the right of the two mode buttons, 96 + 2 * 64 = 224, and on their row.
constexpr Rect kFictionDetailsRect{224, 36, kUsualButton, kRowHeight};
constexpr Point kAcceptPosition{208, 16};
constexpr Point kCancelPosition{248, 16};

constexpr Rect FirstButton(int row, int width) {
    return {kButtonsLeft, kFirstLabel.y + row * kRowHeight, width, kRowHeight};
}

/// A switch has "on" to the left of "off".
constexpr int SwitchChoice(bool on) { return on ? 0 : 1; }
bool IsOn(const OptionRow& row) { return row.Choice() == SwitchChoice(true); }

void SetOption(Option option, bool on) { on ? SetOptionFlag(option) : ClearOptionFlag(option); }

/// The rows that only a new game has.
class StartRows {
public:
    explicit StartRows(BaseWindow& window)
        : mode_(window, kModeRow, FirstButton(0, kUsualButton), {"史實"_big5, "虛構"_big5},
                TestOptionFlag(Option::kFictionalMode) ? kFictional : kHistorical),
          level_(window, kLevelRow, FirstButton(1, kUsualButton), {"初級"_big5, "中級"_big5, "高級"_big5},
                 GetDifficulty()),
          registered_(window, kRegisteredRow, FirstButton(2, kWideButton), {"登場"_big5, "不登場"_big5},
                      SwitchChoice(TestStateFlag(StateFlag::kRegisteredOfficers))),
          details_(window.Add<TextButton>(kFictionDetails, kFictionDetailsRect, "設定"_big5,
                                          ButtonLook{.face = Dither::kGreyGreen})) {
        UpdateDetailsButton();
    }

    void OnCommand(int id) {
        level_.Take(id);
        registered_.Take(id);
        if (id == kFictionDetails) ReviseFictionSwitches();
        if (!mode_.Take(id)) return;
        // Choosing fiction asks for its switches at once; if that gives false, the mode returns to
        // historical before the details button is brought into line with it.
        if (mode_.Choice() == kFictional && !ChooseFictionSwitches()) mode_.Choose(kHistorical);
        UpdateDetailsButton();
    }

    void Store() const {
        SetOption(Option::kFictionalMode, mode_.Choice() == kFictional);
        SetDifficulty(level_.Choice());
        ClearStateFlag(StateFlag::kRegisteredOfficers);
        if (IsOn(registered_)) SetStateFlag(StateFlag::kRegisteredOfficers);
    }

private:
    void UpdateDetailsButton() {
        details_.SetEnabled(mode_.Choice() == kFictional);
        RedrawControl(details_);
    }

    OptionRow mode_;
    OptionRow level_;
    OptionRow registered_;
    TextButton& details_;
};

class SettingsDialog final : public DialogWindow {
public:
    explicit SettingsDialog(bool at_start)
        : DialogWindow(Place(at_start ? kHeightAtStart : kHeightDuringPlay)),
          first_row_(at_start ? kStartRowCount : 0),
          piece_(at_start ? MusicPiece::kCourt : GetCurrentMusic()) {
        // Built after the common rows, which are members with initialisers. That does not affect
        // the layout, as a row's place comes from its row number.
        if (at_start) start_rows_.emplace(*this);
        Add<BitmapButton>(kAccept, kAcceptPosition, kButtonSheet.Faces("ok"));
        Add<BitmapButton>(kCancel, kCancelPosition, kButtonSheet.Faces("cancel"));
    }

    bool Run() {
        // Taken before the loop, because OnCommand changes the sound and music options while the
        // dialog is open.
        const Option options_before = GetOptionWord();
        if (RunModal() == kAccept) {
            Store();
            return true;
        }
        // Any end other than OK comes here. The options go back first, since BringMusicInLine
        // reads the music option.
        SetOptionWord(options_before);
        BringMusicInLine();
        return false;
    }

    void DrawContent() override {
        DialogWindow::DrawContent();
        if (start_rows_) Context().DrawTextAt(kFirstLabel, "模式\n等級\n登錄武將"_big5);
        // For a new game these labels start at y 36 + 3 * 20 = 96, below the other three; during
        // play at 36. Their order has to match the row numbers of the members below.
        Context().DrawTextAt(kFirstLabel + Point{0, first_row_ * kRowHeight}, "戰鬥\n背景音樂\n音效\n顯示時間"_big5);
    }

private:
    static Rect Place(int height) {
        return RectAtOrigin({kLeftInPlayArea, (kPlayAreaSize.y - height) / 2, kWidth, height},
                            GetPlayArea().Position());
    }

    OptionRow MakeSwitch(int id, int row, Option option, std::initializer_list<std::string_view> captions) {
        return {*this, id, FirstButton(first_row_ + row, kWideButton), captions, SwitchChoice(TestOptionFlag(option))};
    }

    void OnCommand(int id) override {
        if (id == kAccept || id == kCancel) return EndModalLoop(id);
        if (start_rows_) start_rows_->OnCommand(id);
        battles_.Take(id);
        message_speed_.Take(id);
        if (sound_.Take(id)) SetOption(Option::kSoundEffects, IsOn(sound_));
        if (music_.Take(id)) {
            SetOption(Option::kMusic, IsOn(music_));
            BringMusicInLine();
        }
    }

    void BringMusicInLine() const {
        if (!TestOptionFlag(Option::kMusic)) {
            StopMusic();
        } else if (piece_) {
            PlayMusic(*piece_);
        } else {
            // GetCurrentMusic gave no piece when the dialog opened.
            PlaySeasonMusic();
        }
    }

    void Store() const {
        if (start_rows_) start_rows_->Store();
        SetOption(Option::kWatchBattles, IsOn(battles_));
        SetMessageSpeed(message_speed_.Choice());
    }

    // Declared before the rows, because their initialisers read it and members are initialised in
    // order of declaration.
    int first_row_;
    /// What plays when the music is on.
    std::optional<MusicPiece> piece_;
    std::optional<StartRows> start_rows_;
    OptionRow battles_ = MakeSwitch(kBattleRow, 0, Option::kWatchBattles, {"觀看"_big5, "不觀看"_big5});
    OptionRow music_ = MakeSwitch(kMusicRow, 1, Option::kMusic, {"開"_big5, "關"_big5});
    OptionRow sound_ = MakeSwitch(kSoundRow, 2, Option::kSoundEffects, {"開"_big5, "關"_big5});
    // The captions run from 0 to 5, so the choice is the speed itself. Six buttons of 32 pixels
    // reach from x 96 to 288, within the width of 304.
    OptionRow message_speed_{*this,
                             kMessageSpeedRow,
                             FirstButton(first_row_ + 3, kNarrowButton),
                             {"０"_big5, "１"_big5, "２"_big5, "３"_big5, "４"_big5, "５"_big5},
                             GetMessageSpeed()};
};

}  // namespace

bool RunSettingsDialog(SettingsOccasion occasion) {
    return SettingsDialog(occasion == SettingsOccasion::kNewGame).Run();
}

}  // namespace tessaral
