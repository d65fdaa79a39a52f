// The game reads the buttons as levels, so a press and a release that arrive together (a tap on a touchpad) would pass
// unseen. After a button changes, the latch holds back what the pointer does next until the game has dealt with it.
#pragma once

#include "platform/events.h"

namespace tessaral {

class ClickLatch {
public:
    void Hold(platform::Button button, platform::Time now);
    bool HoldsBack(const platform::Event& event, platform::Time now) const;
    /// When the hold ends although the game has not looked: a busy game misses a click as it would a real one.
    platform::Time Expiry() const { return expiry_; }

    void NoteButtonsRead(platform::Time now);
    /// The game has run out of things to do. True when it read the buttons since the last time.
    bool NoteIdle();

private:
    platform::Button button_ = platform::Button::kLeft;
    platform::Time expiry_{0};
    int idles_left_ = 0;
    bool was_ever_read_ = false;
    bool was_read_since_idle_ = false;
};

}  // namespace tessaral
