/*
 * Plays picture sequences with their sounds over units or cells of the battle map. Group effects
 * repeat one sequence over many units at once, with equal frame times; the other animations follow
 * a list of shots, each with its own frame and length. Tables indexed by the effect's number
 * supply pictures, sound and timing. Each player first checks the view, then draws through an
 * `EffectStage` and waits through an `EffectPace`, so that input shortens the rest.
 */
#include "battle/view/effects/skill_effects.h"

#include <optional>
#include <vector>

#include "battle/art/effect_sheet.h"
#include "battle/view/battle_map_view.h"
#include "battle/view/effects/combat_effects.h"
#include "battle/view/effects/effect_stage.h"
#include "core/state/preferences.h"

namespace tessaral {
namespace {

/// How long a sound may ring on after its last frame.
constexpr int kEchoTenths = 2;

// Adding or moving an effect means changing the enum and the table together, as the entry is found
// by position alone.
struct GroupEffectType {
    SheetPicture frames;
    SoundEffect sound;
    int repeats;
    int steps;
    /// Steps without the picture after each frame.
    int pause = 0;
};

/// In the order of `GroupEffect`.
constexpr GroupEffectType kGroupEffectTypes[] = {
    {kEffectSheet["morale"], SoundEffect::kMorale, 3, 16},
    {kEffectSheet["morale"], SoundEffect::kHealing, 3, 16},
    {kEffectSheet["water"], SoundEffect::kFlood, 3, 12},
    {kEffectSheet["haunting"], SoundEffect::kSpellHit, 3, 14},
    {kEffectSheet["trick_turned_back"], SoundEffect::kPlotReversed, 1, 14},
    {kEffectSheet["rattan_armour"], SoundEffect::kRattanArmour, 1, 14},
    {kEffectSheet["spared_by_water_god"], SoundEffect::kWaterWard, 3, 20, 20},
    {kEffectSheet["rockfall"], SoundEffect::kRockfall, 2, 12},
    {kEffectSheet["sandfall"], SoundEffect::kSandfall, 2, 12},
    {kEffectSheet["critical_blow"], SoundEffect::kCriticalBlow, 1, 14},
};

struct Shot {
    int frame;
    /// In thirtieths of a second.
    int length;
};

// A shot of length 7 lasts 14 steps.
constexpr int kStepsPerShotUnit = 2;
/// In place of a frame: the bare ground.
constexpr int kNoFrame = -1;

// The span does not own its shots, so the array behind it must outlive the animation; the ones
// here are constants of the file.
struct FrameAnimation {
    SheetPicture frames;
    std::optional<SoundEffect> sound;
    std::span<const Shot> shots;
};

constexpr Shot kFireShots[] = {{0, 7}, {1, 7}, {2, 7}, {0, 7}, {1, 7}, {2, 7}, {3, 8}, {4, 4}, {5, 8}, {6, 15}};
constexpr Shot kPrayerShots[] = {{2, 7}, {0, 7}, {1, 7}, {0, 7}, {1, 7}, {0, 7}, {2, 7}};
constexpr Shot kWeatherShots[] = {{0, 14}, {1, 4}, {2, 14}, {1, 4}, {0, 14}, {1, 4}, {2, 14}, {1, 35}};
constexpr Shot kConfusionShots[] = {{0, 10}, {1, 10}, {0, 10}, {1, 10}, {0, 10}, {1, 10}, {0, 10}, {2, 30}};
constexpr Shot kDivinationShots[] = {{0, 10}, {1, 10}, {0, 10}, {1, 10}, {0, 10}, {1, 10}, {0, 10}, {1, 10}};
constexpr Shot kRallyShots[] = {{0, 10}, {1, 10}, {0, 10}, {1, 10}, {0, 10}, {1, 20}};
constexpr Shot kFireArrowShots[] = {{0, 25}, {1, 15}, {2, 9}, {3, 11}};
constexpr Shot kIllusionShots[] = {{0, 10}, {1, 10}, {2, 2}, {3, 2}, {4, 3}, {5, 9}};
constexpr Shot kSorceryShots[] = {{0, 6}, {1, 6}, {2, 6}, {3, 6}, {4, 6}, {5, 6}, {6, 6}, {7, 6}, {8, 10}};
// Two strokes with bare ground between them for 23 * 2 = 46 steps.
constexpr Shot kThunderShots[] = {{0, 2}, {1, 3}, {kNoFrame, 23}, {0, 3}, {1, 4}, {2, 12}};

constexpr FrameAnimation kFireAttack{kEffectSheet["fire_attack"], SoundEffect::kFireAttack, kFireShots};
constexpr FrameAnimation kThunder{kEffectSheet["thunder"], SoundEffect::kThunder, kThunderShots};
constexpr int kThunderFlashes = 3;
constexpr int kTenthsBetweenFlashes = 2;

/// In the order of `UnitAnimation`.
constexpr FrameAnimation kUnitAnimations[] = {
    {kEffectSheet["pray_for_rain"], SoundEffect::kRainPrayer, kPrayerShots},
    {kEffectSheet["change_weather"], SoundEffect::kRainPrayer, kWeatherShots},
    {kEffectSheet["confusion"], SoundEffect::kConfusionPlot, kConfusionShots},
    {kEffectSheet["divination"], SoundEffect::kDivination, kDivinationShots},
    {kEffectSheet["rally"], std::nullopt, kRallyShots},
    {kEffectSheet["fire_arrows"], std::nullopt, kFireArrowShots},
    {kEffectSheet["illusion"], SoundEffect::kSpellCast, kIllusionShots},
    {kEffectSheet["sorcery"], SoundEffect::kSpellCast, kSorceryShots},
};

Point SizeOf(const FrameAnimation& animation) { return {animation.frames.width, animation.frames.height}; }

/// Leaves the sound playing.
void PlayShots(const FrameAnimation& animation, Point position) {
    // The stage is as large as the picture, not the cell, since a picture may cover neighbouring
    // cells.
    const EffectStage stage({RectFromPoints(position, SizeOf(animation))});
    if (animation.sound) PlaySoundEffect(*animation.sound);
    EffectPace pace;
    for (const Shot& shot : animation.shots) {
        if (shot.frame == kNoFrame) {
            stage.Restore();
        } else {
            stage.Show(animation.frames.At(shot.frame));
        }
        pace.Wait(shot.length * kStepsPerShotUnit);
    }
    stage.Restore();
}

/// Near an edge of the view the picture is moved, not cut.
void PlayFrameAnimation(const FrameAnimation& animation, Point position) {
    // The furthest position at which the picture still fits: in a view 320 pixels wide, a picture
    // of 64 moves from 272 back to 256, and from -16 to 0. The lower bound is applied last, so it
    // wins if the picture is larger than the view.
    const Point last = GetBattleMapView().Context().Clip().Size() - SizeOf(animation);
    PlayShots(animation, MaxPoint({}, MinPoint(position, last)));
    // An animation without a sound started none, and leaves alone one that is already playing.
    if (!animation.sound) return;
    WaitStepsOrInput(kEchoTenths);
    StopSoundEffect();
}

}  // namespace

void PlayGroupEffect(GroupEffect effect, std::span<const OfficerId> units) {
    const OfficerList shown = UnitsInView(units);
    // Comes before the sound, so that a group wholly out of view stays silent.
    if (shown.empty()) return;
    const GroupEffectType& type = kGroupEffectTypes[ToNumber(effect)];
    const EffectStage stage(UnitRects(shown));
    PlaySoundEffect(type.sound);
    EffectPace pace;
    // Runs through all frames `repeats` times; the remainder picks the frame within a round.
    for (int frame = 0; frame < type.repeats * type.frames.count; ++frame) {
        stage.Show(type.frames.At(frame % type.frames.count));
        pace.Wait(type.steps);
        // Without a pause the next frame follows directly, with no bare ground between. Once
        // hurried, the pauses are left out altogether.
        if (type.pause == 0 || pace.IsHurried()) continue;
        stage.Restore();
        pace.Wait(type.pause);
    }
    stage.Restore();
    // A player who has hurried the effect does not wait for the echo either.
    if (!pace.IsHurried()) WaitStepsOrInput(kEchoTenths);
    StopSoundEffect();
}

void PlayUnitAnimation(UnitAnimation animation, OfficerId officer) {
    if (!IsUnitInView(officer)) return;
    const FrameAnimation& played = kUnitAnimations[ToNumber(animation)];
    // Centres the picture on the cell: one of 64 x 64 starts 16 pixels left of and above a cell of
    // 32 x 32.
    PlayFrameAnimation(played, UnitRect(officer).Position() + (kCellSize - SizeOf(played)) / 2);
}

void PlayTargetCellAnimation(OfficerId caster, Cell target) {
    const BattleMapView& map = GetBattleMapView();
    // The caster must be in view too, though only the target is drawn on.
    if (!IsUnitInView(caster) || !map.IsCellInView(target)) return;
    // The picture starts one cell above the target. For a target in the top row of the view, it is
    // pushed down to start at the view's edge.
    PlayFrameAnimation(kFireAttack, map.CellRect(target).Position() - Point{0, kCellPixels});
}

void FlashUnitCellThrice(OfficerId officer) {
    if (!IsUnitInView(officer)) return;
    // Lines up the lower right corners of picture and cell. `PlayShots` is called directly, so the
    // bolt is not moved at an edge and keeps pointing at its unit; what overhangs is cut.
    PlayShots(kThunder, UnitRect(officer).Position() + kCellSize - SizeOf(kThunder));
    // `PlayShots` leaves the thunder on, and it has to end before the flashes.
    StopSoundEffect();
    for (int flash = 0; flash < kThunderFlashes; ++flash) {
        FlashUnit(officer);
        WaitStepsOrInput(kTenthsBetweenFlashes);
    }
}

}  // namespace tessaral
