/*
 * Shows a duel on the real screen: the arena with its surround, a panel for either side, speech
 * balloons, sounds and waits. Setting up saves the music, draws the pictures in the dark and hands
 * the finished background to an ArenaView, which then draws what moves. Panels and balloons are
 * drawn here, from one layout per side. ArenaView exists only between SetUpDuelScreen and
 * RestoreAfterDuel, so the arena calls are valid only in that time.
 */
#include "battle/duel/duel_screen.h"

#include <array>
#include <cstdint>
#include <optional>

#include "battle/art/duel_sheets.h"
#include "battle/duel/arena_view.h"
#include "battle/presenter/presenter.h"
#include "core/records/officer.h"
#include "core/state/preferences.h"
#include "framework/files/game_files.h"
#include "framework/text/big5.h"
#include "ui/dialogs/balloon.h"
#include "ui/drawing/portraits.h"
#include "ui/drawing/saved_pixels.h"
#include "ui/main_screen/status_panel.h"
#include "ui/map/map_view.h"
#include "ui/screen/palettes.h"
#include "ui/screen/screen_layout.h"

namespace tessaral {
namespace {

// The bars meet at the middle of the 640 wide duel screen, and one unit of vigour is one pixel.
constexpr int kBarMiddle = 320;
constexpr int kBarTop = 136;
constexpr int kBarHeight = 6;
constexpr Point kPlateSize{72, 20};

// Where the parts of one side's panel stand, measured from the corner of the duel screen.
// balloon_area must enclose the whole balloon, because only the pixels saved from it are put back.
struct PanelLayout {
    Point portrait;
    Point name_plate;
    Point name;
    std::string_view name_format;
    Point war_plate;
    Point war_label;
    Point war;
    Rect balloon_area;
    Point balloon;
    /// Four planes for each row of the bar.
    std::array<std::uint8_t, 4 * kBarHeight> bar_pattern;
    int lost_colour;
};

// clang-format off
constexpr PanelLayout kLeftPanel{
    .portrait = {16, 8}, .name_plate = {16, 92}, .name = {16, 94}, .name_format = "%-8s",
    .war_plate = {96, 92}, .war_label = {100, 94}, .war = {140, 94},
    .balloon_area = {80, 8, 288, 72}, .balloon = {80, 28},
    .bar_pattern = {0x00, 0xAA, 0x00, 0xFF,  0x00, 0xFF, 0x00, 0xFF,  0x00, 0xFF, 0xFF, 0xFF,
                    0x00, 0xFF, 0x00, 0xFF,  0x00, 0xAA, 0x00, 0xFF,  0x00, 0x55, 0x00, 0xFF},
    .lost_colour = colour::kRed,
};
// The name is padded on the left here and on the right in the other panel, so both names lean
// toward the outer edge.
constexpr PanelLayout kRightPanel{
    .portrait = {560, 8}, .name_plate = {552, 92}, .name = {560, 94}, .name_format = "%8s",
    .war_plate = {472, 92}, .war_label = {476, 94}, .war = {516, 94},
    .balloon_area = {272, 8, 288, 72}, .balloon = {552, 28},
    .bar_pattern = {0x00, 0xFF, 0xAA, 0x00,  0x00, 0xFF, 0xFF, 0x00,  0x00, 0xFF, 0xFF, 0x00,
                    0xFF, 0xFF, 0xFF, 0x00,  0x00, 0xFF, 0xAA, 0x00,  0x00, 0xFF, 0x55, 0x00},
    .lost_colour = colour::kBlue,
};
// clang-format on

const PanelLayout& PanelOf(const DuelFighter& fighter) { return fighter.left ? kLeftPanel : kRightPanel; }

/// So many units of his bar from `first` on. Both bars run outward from the middle.
Rect BarPart(const DuelFighter& fighter, int first, int units) {
    // For units 70 to 79 the left bar gives x 240 to 249 and the right bar 390 to 399. The left
    // one subtracts the width as well, since a rectangle starts at its left edge.
    return {fighter.left ? kBarMiddle - first - units : kBarMiddle + first, kBarTop, units, kBarHeight};
}

/// The 640 x 400 of the duel itself; larger screens show a surround.
Rect PlaceDuelScreen() {
    constexpr int kUsualHeight = 480;
    constexpr int kTopOnLargeScreen = 100;
    Rect place = GetPlayArea();
    // The surround begins 96 above the duel screen, so 100 leaves room for it. With a game area of
    // 480 or less the play area keeps its own position.
    if (GetGameArea().h > kUsualHeight) place.y = kTopOnLargeScreen;
    return place;
}

void DrawArenaPictures(Point origin, DuelMode mode) {
    struct Piece {
        SheetPicture picture;
        Point position;
    };
    // From the corner of the duel screen. What a smaller game area has no room for falls outside it.
    constexpr Piece kPieces[] = {
        {kArenaSheet["side"].At(0), {-80, -96}},   {kArenaSheet["side"].At(1), {-80, 200}},
        {kArenaSheet["side"].At(2), {640, -96}},   {kArenaSheet["side"].At(3), {640, 200}},
        {kArenaSheet["top_band"], {0, -96}},       {kArenaSheet["top_strip"], {0, -40}},
        {kArenaSheet["background"].At(0), {0, 0}}, {kArenaSheet["background"].At(1), {320, 0}},
        {kArenaSheet["bottom_strip"], {0, 400}},   {kArenaSheet["bottom_band"], {0, 440}},
    };
    constexpr Piece kTournamentPieces[] = {
        {kArenaSheet["tournament_ground"].At(0), {8, 160}},
        {kArenaSheet["tournament_ground"].At(1), {8, 276}},
    };
    const Bytes sheet = LoadDataFile(kArenaFile, kArenaSheet.bytes);
    // Draws through the whole game area, not through the duel's own context, because the surround
    // lies outside that rectangle.
    const auto draw = [&](std::span<const Piece> pieces) {
        for (const auto& [picture, position] : pieces) {
            DrawContext(GetGameArea())
                .BlitImage(RectFromPoints(origin + position, {picture.width, picture.height}), picture.In(sheet));
        }
    };
    // The tournament ground lies over part of the background and so has to be drawn after it.
    draw(kPieces);
    if (mode == DuelMode::kTournament) draw(kTournamentPieces);
}

class DuelScreen final : public DuelDisplay {
public:
    void SetUpDuelScreen(const DuelState& duel) override {
        // Kept because RestoreAfterDuel gets no arguments and must know whether to return to the
        // map or to the battlefield.
        mode_ = duel.mode;
        // Has to be read before the music is stopped and replaced.
        interrupted_music_ = GetCurrentMusic();
        StopMusic();
        PlayMusic(MusicPiece::kDuel);
        FadeToBlack();
        ClearGameScreen();
        screen_ = DrawContext(PlaceDuelScreen());
        screen_.SetWindowTextDefaults();
        DrawArenaPictures(screen_.Clip().Position(), mode_);
        // ArenaView takes the present screen for the empty arena, so the pictures must be complete
        // by now. It also keeps a reference to `duel`.
        arena_.emplace(screen_, duel);
        DrawFighterPanel(duel.first);
        DrawFighterPanel(duel.second);
        // Comes last, so that the player does not see the screen being put together.
        FadeToPalette(PaletteKind::k16Colours, kDuelPalette);
    }

    void RestoreAfterDuel() override {
        // Ends ArenaView's hold on the duel, which is destroyed soon after this call.
        arena_.reset();
        FadeToBlack();
        ClearGameScreen();
        if (mode_ == DuelMode::kTournament) {
            ResetMapView();
            RedrawStatusPanel();
        } else {
            BattleScreen().RestoreBattleScreen();
        }
        StopMusic();
        // If no piece was noted at the start, silence follows.
        if (interrupted_music_) PlayMusic(*interrupted_music_);
    }

    void DrawFighterPanel(const DuelFighter& fighter) override {
        const PanelLayout& panel = PanelOf(fighter);
        const ScreenUpdateBatch batch;
        DrawOfficerPortrait(screen_, panel.portrait, fighter.officer);
        // The plates are painted afresh, which wipes out the former name and figure when a relief
        // takes over the panel.
        screen_.FillRect(RectFromPoints(panel.name_plate, kPlateSize), colour::kNavy);
        screen_.FillRect(RectFromPoints(panel.war_plate, kPlateSize), colour::kNavy);
        screen_.SetTextColour(colour::kWhite);
        screen_.PrintAt(panel.name, panel.name_format, GetOfficerName(fighter.officer));
        screen_.DrawTextAt(panel.war_label, "武力"_big5);
        // Red marks an ailing officer. It is set after the name and the label are printed, so only
        // the figure changes colour.
        if (GetOfficerAilment(fighter.officer) != 0) screen_.SetTextColour(colour::kRed);
        screen_.PrintAt(panel.war, "%3u", fighter.war);
        DrawVigourBar(fighter);
    }

    void MarkLostVigour(const DuelFighter& fighter, int units) override {
        // Starts at the present vigour, so the loss must already be subtracted: after a fall from
        // 70 to 60, 10 units cover exactly the lost stretch.
        screen_.FillRect(BarPart(fighter, fighter.vigour, units), PanelOf(fighter).lost_colour);
    }

    void DrawVigourBar(const DuelFighter& fighter) override {
        const ScreenUpdateBatch batch;
        // The full pattern goes down first and the missing part is inked over, which also removes
        // the marks of MarkLostVigour. At full vigour nothing is missing and the second fill is
        // left out. Vigour must lie between 0 and full for the parts to fit.
        screen_.FillPatternRect(BarPart(fighter, 0, kFullDuelVigour), PanelOf(fighter).bar_pattern);
        const Rect empty = BarPart(fighter, fighter.vigour, kFullDuelVigour - fighter.vigour);
        if (!empty.IsEmpty()) screen_.FillRect(empty, colour::kInk);
    }

    void OpenBalloon(const DuelFighter& speaker, std::string_view text) override {
        const PanelLayout& panel = PanelOf(speaker);
        // The layout counts from the duel screen's corner, so the area is moved to that corner's
        // place before it is saved. There is room for one saved area, so a balloon must be closed
        // before the next one opens.
        behind_balloon_ = SavedPixels(RectAtOrigin(panel.balloon_area, screen_.Clip().Position()));
        (speaker.left ? DrawTextBalloonLeft : DrawTextBalloonRight)(screen_, panel.balloon, text);
    }
    void CloseBalloon() override { behind_balloon_.Restore(); }

    void RedrawArena(int old_x, int new_x) override { arena_->Redraw(old_x, new_x); }
    void ThrowAcross(const DuelFighter& thrower, const DuelFighter& target, Missile missile) override {
        arena_->ThrowAcross(thrower, target, missile);
    }
    void StrikeThunder(const DuelFighter& target) override { arena_->StrikeThunder(target); }
    void FlashCharge() override { arena_->FlashCharge(); }
    void FlashKnockdown() override { arena_->FlashKnockdown(); }

    // The namespace must be written out in these four: without it the name would find the member
    // itself, which would call itself without end.
    void WaitSteps(int steps) override { tessaral::WaitSteps(steps); }
    void WaitStepsOrInput(int tenths) override { tessaral::WaitStepsOrInput(tenths); }
    void WaitMessageSpeed(int units) override { tessaral::WaitMessageSpeed(units); }
    void PlaySoundEffect(SoundEffect sound) override { tessaral::PlaySoundEffect(sound); }

private:
    DuelMode mode_ = DuelMode::kBattle;
    // Empty if no music was playing when the duel began.
    std::optional<MusicPiece> interrupted_music_;
    DrawContext screen_;
    // Optional because an ArenaView needs a drawn screen and a duel, and neither is there when the
    // DuelScreen is made.
    std::optional<ArenaView> arena_;
    SavedPixels behind_balloon_;
};

}  // namespace

DuelDisplay& GetDuelScreen() {
    // Made at the first call and kept until the program ends, so it outlives its use as the
    // display given to SetDuelDisplay.
    static DuelScreen screen;
    return screen;
}

}  // namespace tessaral
