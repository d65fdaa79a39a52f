/*
 * Takes an AVI file apart into compressed packets, one list for the pictures and one for the
 * sound, and plays from memory after that. Open turns the sound list into samples at once and
 * hands the picture list, with its decoder, to DecodedMovie. There next_packet_ marks how far the
 * decoder has been fed: AdvanceTo moves it forward through the packets in order, and Rewind is the
 * only way back. The file itself is closed when Open returns.
 */
#include "platform/desktop/movie_file.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <cstring>

#include "platform/desktop/desktop_audio.h"
#include "platform/desktop/handle.h"

namespace tessaral::platform {
namespace {

using FormatHandle = Handle<AVFormatContext, avformat_close_input>;
using DecoderHandle = Handle<AVCodecContext, avcodec_free_context>;
using PacketHandle = Handle<AVPacket, av_packet_free>;
using FrameHandle = Handle<AVFrame, av_frame_free>;

constexpr AVRational kMilliseconds{1, 1000};

/// One stream of the file, still compressed.
struct Track {
    // Stays -1 for a missing track, which no packet's stream index equals; the decoder is then
    // null and the packet list empty.
    int index = -1;
    AVRational time_base{};
    DecoderHandle decoder;
    std::vector<PacketHandle> packets;

    // With a time base of 1/25, stamp 10 becomes 400 ms.
    Time TimeOf(std::int64_t stamp) const { return Time(av_rescale_q(stamp, time_base, kMilliseconds)); }
};

FormatHandle OpenFormat(const std::string& path) {
    AVFormatContext* opened = nullptr;
    // The prefix keeps a colon in the path from being read as the end of a protocol name. On
    // failure FFmpeg frees the context itself, so the handle takes it only afterwards.
    if (avformat_open_input(&opened, ("file:" + path).c_str(), av_find_input_format("avi"), nullptr) < 0) return {};
    FormatHandle format(opened);
    if (avformat_find_stream_info(opened, nullptr) < 0) return {};
    return format;
}

Track OpenTrack(AVFormatContext& format, AVMediaType type) {
    const AVCodec* codec = nullptr;
    const int index = av_find_best_stream(&format, type, -1, -1, &codec, 0);
    if (index < 0) return {};
    const AVStream& stream = *format.streams[index];
    DecoderHandle decoder(avcodec_alloc_context3(codec));
    if (!decoder || avcodec_parameters_to_context(decoder.get(), stream.codecpar) < 0 ||
        avcodec_open2(decoder.get(), codec, nullptr) < 0) {
        return {};
    }
    return {index, stream.time_base, std::move(decoder)};
}

void ReadPackets(AVFormatContext& format, Track& pictures, Track& sound) {
    // A kept packet moves into its track, so each round needs a new one; the reset also frees
    // packets of other streams. An error ends the reading just as the end of the file does, and
    // what was read so far is kept.
    for (PacketHandle packet(av_packet_alloc()); av_read_frame(&format, packet.get()) >= 0;
         packet.reset(av_packet_alloc())) {
        if (packet->stream_index == pictures.index) {
            pictures.packets.push_back(std::move(packet));
        } else if (packet->stream_index == sound.index) {
            sound.packets.push_back(std::move(packet));
        }
    }
}

/// Hands on each frame that the packet completes. A null packet drains the decoder; a damaged one is passed over.
template <typename Consumer>
void Decode(AVCodecContext& decoder, const AVPacket* packet, Consumer consume) {
    if (avcodec_send_packet(&decoder, packet) < 0) return;
    // One frame serves the whole loop and is overwritten by each receive, so a consumer must copy
    // or reference what it keeps. Taking every ready frame also leaves the decoder room for the
    // next packet.
    const FrameHandle frame(av_frame_alloc());
    while (avcodec_receive_frame(&decoder, frame.get()) == 0) consume(*frame);
}

std::vector<std::int16_t> DecodeSound(const Track& track) {
    if (!track.decoder) return {};
    // Left without settings here: swr_convert_frame sets it up from the first pair of frames.
    const Handle<SwrContext, swr_free> resampler(swr_alloc());
    std::vector<std::int16_t> samples;
    const auto append = [&](AVFrame& frame) {
        // Some streams tell only the number of channels, while the resampler needs to know their
        // layout.
        if (frame.ch_layout.order == AV_CHANNEL_ORDER_UNSPEC) {
            av_channel_layout_default(&frame.ch_layout, frame.ch_layout.nb_channels);
        }
        const FrameHandle converted(av_frame_alloc());
        av_channel_layout_default(&converted->ch_layout, kStereo);
        converted->sample_rate = kSampleRate;
        converted->format = AV_SAMPLE_FMT_S16;
        if (swr_convert_frame(resampler.get(), converted.get(), &frame) < 0) return;
        const auto* first = reinterpret_cast<const std::int16_t*>(converted->data[0]);
        // The count is per channel, and this format interleaves the channels in the first plane,
        // so 1024 samples are 1024 * kStereo values.
        samples.insert(samples.end(), first, first + std::ptrdiff_t{converted->nb_samples} * kStereo);
    };
    for (const PacketHandle& packet : track.packets) Decode(*track.decoder, packet.get(), append);
    // Decoders may hold back their last frames until they are drained.
    Decode(*track.decoder, nullptr, append);
    return samples;
}

// Needs a picture track with a decoder and at least one packet: the constructor reads the
// decoder's size, and Length the last packet. Open checks this.
class DecodedMovie final : public MovieFile {
public:
    DecodedMovie(Track pictures, std::vector<std::int16_t> sound)
        : track_(std::move(pictures)),
          sound_(std::move(sound)),
          picture_({track_.decoder->width, track_.decoder->height}, Opaque(Color{})) {}

    // An AVI stream counts its time in pictures.
    Time Length() const override { return track_.TimeOf(track_.packets.back()->dts + 1); }
    std::span<std::int16_t> Sound() override { return sound_; }
    const Bitmap& Picture() const override { return picture_; }

    void Rewind() override {
        // Once drained, a decoder takes no packets until it is flushed. The flush also drops
        // pictures that later ones would have built on.
        avcodec_flush_buffers(track_.decoder.get());
        next_packet_ = 0;
    }

    bool AdvanceTo(Time position) override {
        FrameHandle latest;
        // A clone refers to the same picture data, which thus survives the reuse of the frame in
        // Decode.
        const auto keep = [&latest](const AVFrame& frame) { latest.reset(av_frame_clone(&frame)); };
        // Every due packet is decoded, since a picture may build on earlier ones, but only the
        // last frame is converted: five due packets cost one conversion. After the last packet the
        // time counts as Time::max(), which ends the loop.
        while (NextPictureTime().value_or(Time::max()) <= position) {
            Decode(*track_.decoder, track_.packets[next_packet_++].get(), keep);
            // That was the last packet, so the pictures still held back are due as well.
            if (!NextPictureTime()) Decode(*track_.decoder, nullptr, keep);
        }
        return latest && Convert(*latest);
    }

    std::optional<Time> NextPictureTime() const override {
        if (next_packet_ == track_.packets.size()) return std::nullopt;
        return track_.TimeOf(track_.packets[next_packet_]->dts);
    }

private:
    bool Convert(const AVFrame& frame) {
        const Size size = picture_.size;
        // The call either returns the old context or frees it and makes another, so the handle
        // must let go of it first.
        scaler_.reset(sws_getCachedContext(scaler_.release(), frame.width, frame.height,
                                           static_cast<AVPixelFormat>(frame.format), size.width, size.height,
                                           AV_PIX_FMT_RGB32, SWS_BILINEAR, nullptr, nullptr, nullptr));
        // The scaler writes past the ends of rows, so it gets a padded frame of FFmpeg's own making.
        const FrameHandle converted(av_frame_alloc());
        if (!scaler_ || sws_scale_frame(scaler_.get(), converted.get(), &frame) < 0) return false;
        for (int y = 0; y < size.height; ++y) {
            // Rows are copied one by one because the frame's rows may be longer than the
            // picture's.
            std::memcpy(&picture_.At(0, y), converted->data[0] + std::ptrdiff_t{y} * converted->linesize[0],
                        size.width * sizeof(Argb));
        }
        return true;
    }

    // Must stay ahead of picture_, whose initial size is read from this track's decoder.
    Track track_;
    std::vector<std::int16_t> sound_;
    Bitmap picture_;
    Handle<SwsContext, sws_freeContext> scaler_;
    std::size_t next_packet_ = 0;
};

}  // namespace

std::unique_ptr<MovieFile> MovieFile::Open(const std::string& path) {
    // Applies to FFmpeg in the whole process, not just to this movie.
    av_log_set_level(AV_LOG_FATAL);
    const FormatHandle format = OpenFormat(path);
    if (!format) return nullptr;
    Track pictures = OpenTrack(*format, AVMEDIA_TYPE_VIDEO);
    Track sound = OpenTrack(*format, AVMEDIA_TYPE_AUDIO);
    ReadPackets(*format, pictures, sound);
    // Packets are collected only for a track that opened, so having some proves that there is a
    // decoder too. A missing sound track merely makes the movie silent.
    if (pictures.packets.empty()) return nullptr;
    return std::make_unique<DecodedMovie>(std::move(pictures), DecodeSound(sound));
}

}  // namespace tessaral::platform
