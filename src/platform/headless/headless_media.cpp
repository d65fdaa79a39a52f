/*
 * Notes each sound and movie with its start and length, and lets the virtual clock decide when a
 * movie is over. A movie's length is read from its header and a sound's comes from the base class,
 * with a settable length for files that give none. A movie must be open before Play has any
 * effect.
 */
#include "platform/headless/headless_media.h"

#include <array>
#include <cstdint>
#include <fstream>

#include "platform/game_folder.h"

namespace tessaral::platform {
namespace {

/// An AVI file's main header lies at a fixed place, so its length can be told without a video library.
std::optional<Time> MeasureMovie(const std::string& file) {
    constexpr int kHeaderTagOffset = 24;
    constexpr int kFrameTimeOffset = 32;
    constexpr int kFrameCountOffset = 48;
    constexpr int kFieldSize = 4;

    std::array<char, kFrameCountOffset + kFieldSize> header{};
    // A file that is missing or shorter than 52 bytes fails here.
    if (!std::ifstream(GamePath(file), std::ios::binary).read(header.data(), header.size())) return std::nullopt;
    if (std::string_view(&header[kHeaderTagOffset], kFieldSize) != "avih") return std::nullopt;

    const auto field = [&header](int offset) {
        std::uint64_t value = 0;
        // The lowest byte comes first in the file, so the loop starts at the last: 10 27 00 00
        // gives 0x2710, which is 10000.
        for (int i = kFieldSize - 1; i >= 0; --i) value = value << 8 | static_cast<std::uint8_t>(header[offset + i]);
        return value;
    };
    // Time per frame times frames: 100000 microseconds and 50 frames make 5 seconds.
    const std::chrono::microseconds length(field(kFrameTimeOffset) * field(kFrameCountOffset));
    return std::chrono::duration_cast<Time>(length);
}

}  // namespace

std::optional<Time> HeadlessAudio::Measure(const std::string& file) const {
    const auto [entry, is_new] = measured_.try_emplace(GamePath(file));
    // A failed measurement is kept too, but the fallback is not, so changing
    // length_of_missing_files still takes effect.
    if (is_new) entry->second = Audio::Measure(file);
    return entry->second ? entry->second : length_of_missing_files;
}

void HeadlessAudio::StartOutput(Channel channel, const std::string& file, Time length) {
    (channel == Channel::kMusic ? music : effects).push_back({file, clock_.Now(), length});
}

bool HeadlessVideo::Open(const std::string& file) {
    // Closing first means that a failed Open leaves no earlier movie open or playing.
    Close();
    std::optional<Time> length = MeasureMovie(file);
    if (!length) length = length_of_missing_files;
    if (length) open_ = Playback{.file = file, .length = *length};
    return IsOpen();
}

void HeadlessVideo::Close() {
    open_.reset();
    end_ = {};
}

void HeadlessVideo::Play() {
    if (!open_) return;
    open_->start = clock_.Now();
    end_ = open_->start + open_->length;
    movies.push_back(*open_);
}

}  // namespace tessaral::platform
