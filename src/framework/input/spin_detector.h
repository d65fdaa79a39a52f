// Tells a game that only waits from one that computes, by the pattern of its polls.
#pragma once

#include "framework/input/message_pump.h"

namespace tessaral {

class SpinDetector {
public:
    enum class Verdict {
        kRunning,
        /// Poll follows poll with next to nothing between: time to sleep.
        kSpinning,
        /// Very many polls, but with work between them: the host gets a turn, without any sleep.
        kSpinningAtWork,
    };

    /// Records and drawing pump without polling; that is how work shows.
    void NoteWork() {
        if (++work_since_poll_ > kWorkOfAWaitingLoop) {
            work_since_poll_ = 0;
            idle_polls_ = 0;
        }
    }
    Verdict NotePoll(Poll poll);
    /// What the latest polls were waiting for.
    platform::WaitReason Reason() const;
    void Restart();

private:
    static constexpr int kWorkOfAWaitingLoop = 8;

    int work_since_poll_ = 0;
    int polls_ = 0;
    int idle_polls_ = 0;
    /// For how many more polls the latest look at the input, and at a playback, counts as part of the loop.
    int input_recency_ = 0;
    int playback_recency_ = 0;
};

}  // namespace tessaral
