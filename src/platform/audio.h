// Sound files of the game folder, played on two channels.
#pragma once

#include <optional>
#include <string>

#include "platform/events.h"

namespace tessaral::platform {

enum class Channel { kMusic, kEffect };

/// Whether a sound still plays is told by the clock and the length of its file, not by the device, so that sounds
/// take their time and come to an end on a machine that has none. The end of the music is also an Event.
class Audio {
public:
    explicit Audio(const EventSource& clock) : clock_(clock) {}
    virtual ~Audio() = default;

    /// False only for a host that stands for a machine without the music drive.
    virtual bool HasMusicDevice() const { return true; }
    /// Nothing when the file is missing or is no sound.
    virtual std::optional<Time> Measure(const std::string& file) const;

    /// Plays the first `length` of the file in place of whatever the channel was playing.
    void Play(Channel channel, const std::string& file, Time length);
    void Stop(Channel channel);
    bool IsPlaying(Channel channel) const;

    /// For the back ends: reports the music's end once it is due.
    void CollectMusicEnd(std::deque<Event>& queue);
    /// For the back ends: `deadline`, or the music's end if that comes first.
    Time LimitWait(Time deadline) const;

private:
    virtual void StartOutput(Channel channel, const std::string& file, Time length) = 0;
    virtual void StopOutput(Channel channel) = 0;

    std::optional<Time>& EndOf(Channel channel) { return channel == Channel::kMusic ? music_end_ : effect_end_; }

    const EventSource& clock_;
    std::optional<Time> music_end_;
    std::optional<Time> effect_end_;
};

}  // namespace tessaral::platform
