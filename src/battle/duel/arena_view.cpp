/*
 * Draws the duel inside a fixed rectangle of the screen. The empty arena is captured once, and a
 * repaint puts the affected part of it back and lays the riders over it, so riders, missiles and
 * the bolt are erased by painting the area they covered. The star flashes instead save the pixels
 * behind them and restore those. Waits stand outside the update batches, so that a picture is
 * complete before its pause begins.
 */
#include "battle/duel/arena_view.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "battle/art/duel_sheets.h"
#include "battle/art/effect_sheet.h"
#include "core/state/preferences.h"
#include "framework/files/game_files.h"
#include "framework/images/image_forms.h"
#include "framework/images/planar_blit.h"
#include "framework/timing/clock.h"
#include "ui/drawing/saved_pixels.h"
#include "ui/screen/screen_layout.h"

namespace tessaral {
namespace {

constexpr Rect kArenaRect{120, 160, 400, 224};
constexpr SheetPicture kRider = kRiderSheet["rider"];
constexpr Point kRiderSize{kRider.width, kRider.height};
// The point in a rider's frame on which missiles are centred.
constexpr Point kRiderChest{32, 20};

/// The user of a special blow is outlined in white for so many redraws, then in black for as many.
constexpr int kBlinkRedraws = 3;

// Riders move on a diagonal, one pixel up for two to the right: at x = 100 a rider stands 50
// pixels higher than at x = 0.
constexpr Rect RiderPlace(int x) { return RectFromPoints({x, kLastArenaX / 2 - x / 2}, kRiderSize); }

Bytes Whitened(ByteSpan frame) {
    Bytes colours = PlanarImageToColors(frame, kRiderSize);
    std::replace(colours.begin(), colours.end(), colour::kInk, colour::kWhite);
    return ColorsToPlanarImage(colours, kRiderSize);
}

}  // namespace

// The arena must already be on the screen, without riders, since what is captured here becomes the
// background of later repaints.
ArenaView::ArenaView(const DrawContext& screen, const DuelState& duel)
    : duel_(duel),
      arena_(screen.Within(kArenaRect)),
      empty_arena_(screen.CaptureScreenRect(kArenaRect)),
      left_rider_(LoadDataFile(kLeftRiderFile, kRiderSheet.bytes)),
      right_rider_(LoadDataFile(kRightRiderFile, kRiderSheet.bytes)) {}

// A leaving rider is mirrored to face the other way and does not blink. For the user of a special
// blow, counts 0 to 2 give the plain frame and 3 to 5 the whitened one.
Bytes ArenaView::FrameOf(const DuelFighter& fighter) const {
    const ByteSpan frame = kRider.At(ToNumber(fighter.pose)).In(SheetOf(fighter));
    if (fighter.leaving) return MirrorPlanarRows(frame, kRider.width);
    const bool blinks = duel_.special != SpecialBlow::kNone && duel_.special_user == fighter.officer;
    return blinks && blink_ >= kBlinkRedraws ? Whitened(frame) : Bytes(frame.begin(), frame.end());
}

void ArenaView::Paint(const Rect& area) const {
    std::vector<const DuelFighter*> riders{&duel_.first, &duel_.second};
    if (duel_.relieved) riders.push_back(&*duel_.relieved);
    // Whoever is further left is lower on the screen, and so in front.
    std::stable_sort(riders.begin(), riders.end(), [](const auto* a, const auto* b) { return a->x > b->x; });

    const ScreenUpdateBatch batch;
    // Drawing in `part` is relative to the area's corner, so positions are shifted back by it:
    // with the area at (40, 60), a rider at (48, 70) is drawn at (8, 10).
    const DrawContext part = arena_.Within(area);
    part.BlitImage(RectAtOrigin(arena_.Bounds(), -area.Position()), empty_arena_);
    for (const DuelFighter* rider : riders) {
        part.BlitImage(RectAtOrigin(RiderPlace(rider->x), -area.Position()), FrameOf(*rider),
                       DrawOperation::kTransparent);
    }
}

// Old and new place are painted together, or the rider would leave a trail. During a special blow
// both fighters are included, because the outline has to change even on one who stands still.
void ArenaView::Redraw(int old_x, int new_x) {
    Rect area = UniteRects(RiderPlace(old_x), RiderPlace(new_x));
    if (duel_.special != SpecialBlow::kNone) {
        blink_ = (blink_ + 1) % (2 * kBlinkRedraws);
        area = UniteRects(area, UniteRects(RiderPlace(duel_.first.x), RiderPlace(duel_.second.x)));
    }
    Paint(area);
}

// The missile follows the riders' diagonal, since its height comes from `RiderPlace`. Multiplying
// by the direction lets one test serve both ways of flight. If the fighters are within 16 pixels
// the loop does not run, and `shown` stays empty.
void ArenaView::ThrowAcross(const DuelFighter& thrower, const DuelFighter& target, Missile missile) {
    constexpr int kStride = 8;
    constexpr int kArmsLength = 16;
    // A dagger is thrown, an arrow shot: the dagger flies at half the arrow's speed.
    constexpr int kTicksPerArrowStride = 1;
    constexpr int kTicksPerDaggerStride = 2;
    const bool is_arrow = missile == Missile::kArrow;
    const SheetPicture picture = is_arrow ? kRiderSheet["arrow"] : kRiderSheet["dagger"];
    const int ticks_per_stride = is_arrow ? kTicksPerArrowStride : kTicksPerDaggerStride;
    const Point size{picture.width, picture.height};
    const int direction = thrower.left ? 1 : -1;
    PlaySoundEffect(is_arrow ? SoundEffect::kBowShot : SoundEffect::kDaggerThrow);
    Rect shown;
    for (int x = thrower.x + direction * kArmsLength; (target.x - x) * direction > 0; x += direction * kStride) {
        {
            const ScreenUpdateBatch batch;
            // Erases the missile's last position and redraws any rider it passed over.
            if (!shown.IsEmpty()) Paint(shown);
            shown = RectFromPoints(RiderPlace(x).Position() + kRiderChest - size / 2, size);
            arena_.BlitImage(shown, picture.In(SheetOf(thrower)), DrawOperation::kTransparent);
        }
        WaitUntilTick(GetTicks() + ticks_per_stride);
    }
    if (!shown.IsEmpty()) Paint(shown);
}

// The bolt's lower edge lies 44 pixels below the top of the target's frame. It flickers through
// the listed frames, with one blank step between, and the last frame stays while the thunder
// sounds.
void ArenaView::StrikeThunder(const DuelFighter& target) {
    constexpr SheetPicture kBolt = kEffectSheet["thunder"];
    constexpr Point kBoltEnd{16, 44};
    constexpr std::optional<int> kFlicker[] = {0, 1, std::nullopt, 1, 2};
    constexpr int kStepsOfFlicker = 3;
    constexpr int kStepsOfBolt = 15;
    const Bytes frames = LoadDataRange("HANIME.JX", kBolt.offset, kBolt.count * kBolt.Bytes());
    const Rect place{TruncateToGrid(target.x) + kBoltEnd.x, RiderPlace(target.x).y + kBoltEnd.y - kBolt.height,
                     kBolt.width, kBolt.height};
    // The bolt can rise above the arena, so the repaint is limited to the visible part. The
    // picture keeps its full place, or its frame would be shifted.
    const Rect column = IntersectRects(place, arena_.Bounds());
    for (const std::optional<int> frame : kFlicker) {
        WaitSteps(kStepsOfFlicker);
        const ScreenUpdateBatch batch;
        Paint(column);
        if (!frame) continue;
        arena_.BlitImage(place, Slice(frames, *frame * kBolt.Bytes(), kBolt.Bytes()), DrawOperation::kTransparent);
    }
    PlaySoundEffect(SoundEffect::kThunder);
    WaitSteps(kStepsOfBolt);
    Paint(column);
}

// The vertical lines shorten away from the centre, which gives a star with four points: for a half
// height of 16 they reach 16, 8, 5, 4 pixels and so on.
void ArenaView::StarFlash(Point centre, Point half_size) const {
    constexpr int kStepsOfStar = 10;
    // Pixels are saved in screen coordinates, hence the arena's position. The extra pixel is
    // needed because the middle line runs from -16 to +16, which is 33 rows.
    const SavedPixels behind(
        RectFromPoints(arena_.Clip().Position() + centre - half_size, half_size * 2 + Point{1, 1}));
    {
        const ScreenUpdateBatch batch;
        for (int offset = 0; offset < half_size.x; ++offset) {
            const int reach = half_size.y / (offset + 1);
            for (const int x : {centre.x + offset, centre.x - offset}) {
                arena_.DrawLine({x, centre.y - reach}, {x, centre.y + reach}, colour::kWhite);
            }
        }
    }
    WaitSteps(kStepsOfStar);
    behind.Restore();
}

void ArenaView::FlashCharge() const {
    constexpr Point kHalfSize{80, 52};
    StarFlash(kArenaRect.Size() / 2, kHalfSize);
}

// The right-hand rider is found by his side, not his order in the duel. The star's centre lies in
// the left half of his frame, towards his opponent.
void ArenaView::FlashKnockdown() const {
    constexpr Point kHalfSize{16, 16};
    constexpr Point kBetweenRiders{16, 36};
    const DuelFighter& right = duel_.first.left ? duel_.second : duel_.first;
    StarFlash(RiderPlace(right.x).Position() + kBetweenRiders, kHalfSize);
}

}  // namespace tessaral
