/*
 * Plays clashes on the borders between units, dust over a unit that is hit, a short flash, and
 * bouncing figures of the soldiers left. Units out of view are dropped first; the longer
 * animations then save the ground in an `EffectStage`, put it back before each frame and draw over
 * it. What the stage saves depends on what the map shows when it is made, so any change to a cell
 * has to come before it. Effects that change or cover a unit's own cell end by redrawing that cell
 * from the map.
 */
#include "battle/view/effects/combat_effects.h"

#include <algorithm>
#include <array>
#include <string>

#include "battle/art/effect_sheet.h"
#include "battle/state/units.h"
#include "battle/view/battle_map_view.h"
#include "battle/view/effects/effect_stage.h"
#include "core/state/preferences.h"

namespace tessaral {
namespace {

struct ClashFrame {
    int picture;
    int steps;
};

// One round takes 25 steps, both rounds 50.
constexpr ClashFrame kClash[] = {{0, 4}, {1, 2}, {2, 3}, {4, 4}, {0, 4}, {3, 2}, {2, 3}, {4, 3}};
constexpr int kClashRounds = 2;
constexpr int kHitRounds = 3;
constexpr int kHitSteps = 6;
constexpr int kFlashTenths = 2;

/// A digit's height in its cell, frame by frame; it then stays at rest.
constexpr std::array kBounce{16, 12, 8, 4, 0, 4, 8, 12, 16, 12, 8};
/// The last digit jumps first, and each one before it so many frames later.
constexpr int kDigitDelay = 4;
// The first digit starts 4 * (digits - 1) frames late and needs 10 more to come to rest, which
// makes 4 * digits + 6 in all.
constexpr int kSettlingFrames = 6;
constexpr int kSoldiersPerFigure = 100;

/// The square that straddles the border between two neighbours.
Rect EffectAnchor(OfficerId a, OfficerId b) {
    // Half a cell on from the upper or left unit: cells at (64, 32) and (96, 32) give (80, 32).
    // Units in different columns must share a row, since the row is taken from `a` alone.
    const Rect first = UnitRect(a);
    const Point low = MinPoint(first.Position(), UnitRect(b).Position());
    const bool in_one_column = first.x == UnitRect(b).x;
    return RectFromPoints(
        in_one_column ? Point{first.x, low.y + kQuarterPixels} : Point{low.x + kQuarterPixels, first.y}, kCellSize);
}

// Tests only `centre`, so the callers filter `others`. One stage holds every border, and the
// clashes run at the same time.
void PlayClashes(OfficerId centre, const OfficerList& others, SoundEffect sound) {
    if (!IsUnitInView(centre) || others.empty()) return;
    std::vector<Rect> anchors;
    for (const OfficerId other : others) anchors.push_back(EffectAnchor(centre, other));
    const EffectStage stage(anchors);
    PlaySoundEffect(sound);
    for (int round = 0; round < kClashRounds; ++round) {
        for (const ClashFrame& frame : kClash) {
            stage.Show(kEffectSheet["clash"].At(frame.picture));
            WaitSteps(frame.steps);
        }
    }
    StopSoundEffect();
    stage.Restore();
}

std::string FigureOf(OfficerId unit) { return std::to_string(GetUnitFightingSoldiers(unit) / kSoldiersPerFigure); }

/// White alone would be lost on snow and among the unit's own figures.
void DrawOutlinedDigit(const DrawContext& context, Point position, char digit) {
    const GlyphCell glyph = LoadSingleByteGlyph(digit);
    const Rect place = RectFromPoints(position, {kNarrowGlyphWidth, kGlyphHeight});
    // Nine ink copies, each shifted by at most one pixel, form the outline; the white digit must
    // come after them or it would be covered.
    for (const int dy : {-1, 0, 1}) {
        for (const int dx : {-1, 0, 1}) context.DrawMonoImage(RectAtOrigin(place, {dx, dy}), glyph, colour::kInk);
    }
    context.DrawMonoImage(place, glyph, colour::kWhite);
}

void DrawBouncingFigure(OfficerId unit, int frame) {
    const DrawContext cell = GetBattleMapView().Context().Within(UnitRect(unit));
    const std::string figure = FigureOf(unit);
    const int digits = static_cast<int>(figure.size());
    const int left = (kCellPixels - digits * kNarrowGlyphWidth) / 2;
    for (int index = 0; index < digits; ++index) {
        // In a figure of three digits, frame 8 gives the phases 0, 4 and 8 from left to right, so
        // the digits stand at 16, 0 and 16. The clamp holds a digit at its first height until its
        // turn, and at its last once it has landed.
        const int phase = std::clamp(frame - (digits - 1 - index) * kDigitDelay, 0, int{kBounce.size()} - 1);
        DrawOutlinedDigit(cell, {left + index * kNarrowGlyphWidth, kBounce[phase]}, figure[index]);
    }
}

}  // namespace

void AnimateBetweenUnits(OfficerId a, OfficerId b) { PlayClashes(a, UnitsInView(std::array{b}), SoundEffect::kAttack); }

void AnimateHitOnUnits(OfficerId centre, std::span<const OfficerId> units) {
    PlayClashes(centre, UnitsInView(units), SoundEffect::kJointAttack);
}

void AnimateUnitHit(OfficerId unit) {
    if (!IsUnitInView(unit)) return;
    const BattleMapView& map = GetBattleMapView();
    const Cell cell = GetUnitPosition(unit);
    CellLook empty = map.LookOf(cell);
    empty.unit = kNoOfficer;
    // Must precede the stage, which would otherwise save the unit and show it through the dust.
    map.DrawCell(cell, empty);

    constexpr SheetPicture kDust = kEffectSheet["hit"];
    const EffectStage stage({UnitRect(unit)});
    PlaySoundEffect(SoundEffect::kCharge);
    for (int frame = 0; frame < kHitRounds * kDust.count; ++frame) {
        stage.Show(kDust.At(frame % kDust.count));
        WaitSteps(kHitSteps);
    }
    StopSoundEffect();
    // Restoring the stage would bring back the empty cell; this brings back the unit.
    map.RedrawCell(cell);
}

void FlashUnit(OfficerId unit) {
    if (!IsUnitInView(unit)) return;
    GetBattleMapView().DrawUnitFlashed(GetUnitPosition(unit));
    WaitStepsOrInput(kFlashTenths);
    GetBattleMapView().RedrawCell(GetUnitPosition(unit));
}

void ShowTroopsPopups(std::span<const OfficerId> units) {
    const OfficerList shown = UnitsInView(units);
    if (shown.empty()) return;
    int most_digits = 0;
    for (const OfficerId unit : shown) most_digits = std::max(most_digits, static_cast<int>(FigureOf(unit).size()));

    const EffectStage stage(UnitRects(shown));
    const auto draw = [&](int frame) {
        const ScreenUpdateBatch batch;
        stage.Restore();
        for (const OfficerId unit : shown) DrawBouncingFigure(unit, frame);
    };
    // The longest figure sets the length; shorter ones come to rest earlier and stay there.
    const int frames = most_digits * kDigitDelay + kSettlingFrames;
    for (int frame = 0; frame < frames; ++frame) {
        draw(frame);
        WaitStep();
    }
    // The first frame in which every digit is at rest: with three digits, frame 18 gives the first
    // digit phase 10, the last one.
    draw(frames);
    WaitStepsOrInput(1);
    for (const OfficerId unit : shown) GetBattleMapView().RedrawCell(GetUnitPosition(unit));
}

}  // namespace tessaral
