#include "framework/input/spin_detector.h"

namespace tessaral {
namespace {

/// More than one pass of any loop makes, so that the game has seen all there is to see before it sleeps.
constexpr int kPollsBeforeSleep = 64;
constexpr int kPollsAtWorkBeforeTurn = 256;
constexpr int kRecentPolls = 16;

}  // namespace

SpinDetector::Verdict SpinDetector::NotePoll(Poll poll) {
    work_since_poll_ = 0;
    if (input_recency_ > 0) --input_recency_;
    if (playback_recency_ > 0) --playback_recency_;
    if (poll == Poll::kKeys || poll == Poll::kButtons) input_recency_ = kRecentPolls;
    if (poll == Poll::kPlayback) playback_recency_ = kRecentPolls;

    if (++idle_polls_ >= kPollsBeforeSleep) return Verdict::kSpinning;
    return ++polls_ >= kPollsAtWorkBeforeTurn ? Verdict::kSpinningAtWork : Verdict::kRunning;
}

platform::WaitReason SpinDetector::Reason() const {
    if (input_recency_ == 0) return platform::WaitReason::kPause;
    return playback_recency_ > 0 ? platform::WaitReason::kSkippablePause : platform::WaitReason::kInput;
}

void SpinDetector::Restart() {
    polls_ = 0;
    idle_polls_ = 0;
}

}  // namespace tessaral
