// The part of the duel screen in which the riders move, with what flies and flashes between them.
#pragma once

#include "battle/duel/duel_display.h"
#include "ui/drawing/draw_context.h"

namespace tessaral {

class ArenaView {
public:
    /// Takes what the duel screen shows now for the empty arena, and reads the riders' pictures.
    ArenaView(const DrawContext& screen, const DuelState& duel);

    void Redraw(int old_x, int new_x);
    void ThrowAcross(const DuelFighter& thrower, const DuelFighter& target, Missile missile);
    void StrikeThunder(const DuelFighter& target);
    void FlashCharge() const;
    void FlashKnockdown() const;

private:
    void Paint(const Rect& area) const;
    Bytes FrameOf(const DuelFighter& fighter) const;
    ByteSpan SheetOf(const DuelFighter& fighter) const { return fighter.left ? left_rider_ : right_rider_; }
    void StarFlash(Point centre, Point half_size) const;

    const DuelState& duel_;
    DrawContext arena_;
    Bytes empty_arena_;
    Bytes left_rider_;
    Bytes right_rider_;
    int blink_ = 0;
};

}  // namespace tessaral
