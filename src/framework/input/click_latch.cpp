#include "framework/input/click_latch.h"

#include <utility>

namespace tessaral {
namespace {

using platform::Event;

/// About as long as a finger keeps a button down.
constexpr platform::Time kHoldTime{100};
/// One reading is not enough: it may be a tick handler's, which only wants the position.
constexpr int kIdlesToSettle = 3;

}  // namespace

void ClickLatch::Hold(platform::Button button, platform::Time now) {
    button_ = button;
    expiry_ = now + kHoldTime;
    idles_left_ = kIdlesToSettle;
    was_ever_read_ = false;
    was_read_since_idle_ = false;
}

bool ClickLatch::HoldsBack(const Event& event, platform::Time now) const {
    if (idles_left_ == 0 || now >= expiry_) return false;
    // The other button may join in at once: pressing both is a gesture of its own.
    if (event.type == Event::Type::kButtonDown) return event.button == button_;
    return event.type == Event::Type::kButtonUp || event.type == Event::Type::kPointerMove;
}

void ClickLatch::NoteButtonsRead(platform::Time now) {
    was_read_since_idle_ = true;
    if (!std::exchange(was_ever_read_, true) && now < expiry_) expiry_ = now + kHoldTime;
}

bool ClickLatch::NoteIdle() {
    if (!std::exchange(was_read_since_idle_, false)) return false;
    if (idles_left_ > 0) --idles_left_;
    return true;
}

}  // namespace tessaral
