/*
 * Times sounds by the clock: Play notes when a channel will end, and the other methods compare
 * that with the present.
 */
#include "platform/audio.h"

#include <sndfile.h>

#include <algorithm>

#include "platform/game_folder.h"

namespace tessaral::platform {

std::optional<Time> Audio::Measure(const std::string& file) const {
    SF_INFO info{};
    SNDFILE* sound = sf_open(GamePath(file).c_str(), SFM_READ, &info);
    if (sound == nullptr) return std::nullopt;
    sf_close(sound);
    if (info.frames == SF_COUNT_MAX) return std::nullopt;  // cut short: it has no known end
    // Divides last to keep fractions: 66150 frames at 44100 a second make 1.5 seconds.
    return Time(std::chrono::seconds(info.frames)) / info.samplerate;
}

void Audio::Play(Channel channel, const std::string& file, Time length) {
    Stop(channel);
    StartOutput(channel, file, length);
    EndOf(channel) = clock_.Now() + length;
}

void Audio::Stop(Channel channel) {
    // An effect that has run out keeps its end time, so its output is still stopped here.
    if (!EndOf(channel)) return;
    EndOf(channel).reset();
    StopOutput(channel);
}

bool Audio::IsPlaying(Channel channel) const {
    const std::optional<Time>& end = channel == Channel::kMusic ? music_end_ : effect_end_;
    return end && clock_.Now() < *end;
}

void Audio::CollectMusicEnd(std::deque<Event>& queue) {
    if (!music_end_ || clock_.Now() < *music_end_) return;
    // Clears the end time, so the event is reported once for each piece.
    Stop(Channel::kMusic);
    queue.push_back({.type = Event::Type::kMusicEnded});
}

Time Audio::LimitWait(Time deadline) const { return std::min(deadline, music_end_.value_or(deadline)); }

}  // namespace tessaral::platform
