/*
 * Codes a movie through FFmpeg: each picture is converted from RGBA to YUV and compressed as
 * MPEG-4, while the sound is packed as raw samples without an encoder. WriteAvi drives an
 * AviWriter in a fixed order: construction opens the file and writes its header, a picture and its
 * slice of sound then alternate, and Finish drains the encoder and writes the trailer. Both kinds
 * of packet meet in Write, which converts their times and hands them to the muxer.
 */
#include "tools/data/movies/avi_file.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "platform/desktop/handle.h"

namespace tessaral::tools {
namespace {

using platform::Handle;
using PacketHandle = Handle<AVPacket, av_packet_free>;

// One picture lasts 40 ms. The sample rate must be a multiple of 25, or the whole-number division
// would let the sound drift against the pictures.
constexpr int kFramesPerSecond = 25;
constexpr int kFrameTime = 1000 / kFramesPerSecond;
constexpr int kSamplesPerFrame = sound::kSampleRate / kFramesPerSecond;
constexpr int kChannels = 2;
constexpr int kSampleBytes = 2;
/// From 2, the finest, to 31.
constexpr int kQuantiser = 3;

void Check(int result, const char* action) {
    if (result >= 0) return;
    char reason[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(result, reason, sizeof reason);
    throw std::runtime_error(std::string("cannot ") + action + ": " + reason);
}

// Freeing the context leaves the file open, so the file is closed first. It is still null when
// construction failed before avio_open, which avio_closep accepts.
void CloseOutput(AVFormatContext* format) {
    avio_closep(&format->pb);
    avformat_free_context(format);
}

class AviWriter {
public:
    AviWriter(const std::string& path, Point size) {
        AVFormatContext* format = nullptr;
        Check(avformat_alloc_output_context2(&format, nullptr, "avi", nullptr), "write AVI files");
        format_.reset(format);
        format_->flags |= AVFMT_FLAG_BITEXACT;
        AddPictureStream(size);
        AddSoundStream();
        // The streams must be in place before the header is written. The prefix keeps a colon in
        // the path, as in a drive letter, from being read as a protocol.
        Check(avio_open(&format_->pb, ("file:" + path).c_str(), AVIO_FLAG_WRITE), "create the movie");
        Check(avformat_write_header(format, nullptr), "start the movie");
    }

    void WritePicture(const Cel& cel, int number) {
        const Handle<AVFrame, av_frame_free> frame(av_frame_alloc());
        frame->format = encoder_->pix_fmt;
        frame->width = encoder_->width;
        frame->height = encoder_->height;
        frame->pts = number;
        // With a fixed quantiser the encoder takes the quality from each frame, not from its own
        // context.
        frame->quality = encoder_->global_quality;
        Check(av_frame_get_buffer(frame.get(), 0), "allocate a picture");
        // RGBA is packed in one plane, so the other pointers stay null. This relies on Pixel being
        // four bytes in exactly that order; a row of 640 takes 2560 bytes.
        const std::uint8_t* const planes[AV_NUM_DATA_POINTERS] = {&cel.Row(0)->red};
        const int strides[AV_NUM_DATA_POINTERS] = {cel.Size().x * static_cast<int>(sizeof(Cel::Pixel))};
        Check(sws_scale(converter_.get(), planes, strides, 0, frame->height, frame->data, frame->linesize),
              "convert a picture");
        Encode(frame.get());
    }

    /// The sound that goes with one picture.
    void WriteSound(const sound::Stereo& sound, int number) {
        const int first = number * kSamplesPerFrame;
        const PacketHandle packet(av_packet_alloc());
        Check(av_new_packet(packet.get(), kSamplesPerFrame * kChannels * kSampleBytes), "allocate sound");
        std::uint8_t* next = packet->data;
        for (int at = first; at < first + kSamplesPerFrame; ++at) {
            // Left and right alternate, low byte first. A level of 0.5 becomes 16384, and one
            // above 1 is held at 32767 instead of wrapping round.
            for (const float level : {sound.left[at], sound.right[at]}) {
                const long sample =
                    std::lround(std::clamp(level, -1.0F, 1.0F) * std::numeric_limits<std::int16_t>::max());
                *next++ = static_cast<std::uint8_t>(sample);
                *next++ = static_cast<std::uint8_t>(sample >> 8);
            }
        }
        packet->pts = packet->dts = first;
        packet->duration = kSamplesPerFrame;
        packet->flags |= AV_PKT_FLAG_KEY;
        Write(*packet, {1, sound::kSampleRate}, *sound_stream_);
    }

    void Finish() {
        // The encoder may still hold packets back, and they must precede the trailer.
        Encode(nullptr);
        Check(av_write_trailer(format_.get()), "finish the movie");
    }

private:
    void AddPictureStream(Point size) {
        const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_MPEG4);
        encoder_.reset(avcodec_alloc_context3(codec));
        encoder_->width = size.x;
        encoder_->height = size.y;
        encoder_->pix_fmt = AV_PIX_FMT_YUV420P;
        encoder_->time_base = {1, kFramesPerSecond};
        encoder_->gop_size = kFramesPerSecond;
        encoder_->flags |= AV_CODEC_FLAG_BITEXACT | AV_CODEC_FLAG_QSCALE;
        encoder_->global_quality = kQuantiser * FF_QP2LAMBDA;
        // The transforms that the library would pick differ from one processor to another.
        encoder_->dct_algo = FF_DCT_INT;
        encoder_->idct_algo = FF_IDCT_SIMPLE;
        Check(avcodec_open2(encoder_.get(), codec, nullptr), "open the MPEG-4 encoder");

        picture_stream_ = avformat_new_stream(format_.get(), nullptr);
        picture_stream_->time_base = encoder_->time_base;
        Check(avcodec_parameters_from_context(picture_stream_->codecpar, encoder_.get()), "describe the pictures");
        // Set after the copy above, which would overwrite it.
        picture_stream_->codecpar->codec_tag = MKTAG('M', 'P', '4', 'V');
        // The size stays the same: the scaler converts the colours and averages them, as four
        // pixels share one colour sample in YUV420P.
        converter_.reset(sws_getContext(size.x, size.y, AV_PIX_FMT_RGBA, size.x, size.y, encoder_->pix_fmt,
                                        SWS_AREA | SWS_BITEXACT | SWS_ACCURATE_RND, nullptr, nullptr, nullptr));
    }

    void AddSoundStream() {
        sound_stream_ = avformat_new_stream(format_.get(), nullptr);
        sound_stream_->time_base = {1, sound::kSampleRate};
        AVCodecParameters& form = *sound_stream_->codecpar;
        form.codec_type = AVMEDIA_TYPE_AUDIO;
        form.codec_id = AV_CODEC_ID_PCM_S16LE;
        form.sample_rate = sound::kSampleRate;
        form.block_align = kChannels * kSampleBytes;
        av_channel_layout_default(&form.ch_layout, kChannels);
    }

    /// A null frame drains the encoder.
    void Encode(const AVFrame* frame) {
        Check(avcodec_send_frame(encoder_.get(), frame), "encode a picture");
        const PacketHandle packet(av_packet_alloc());
        // One picture may yield no packet or several. The loop ends when the encoder wants more
        // input or has been drained.
        while (avcodec_receive_packet(encoder_.get(), packet.get()) == 0) {
            Write(*packet, encoder_->time_base, *picture_stream_);
        }
    }

    void Write(AVPacket& packet, AVRational time_base, const AVStream& stream) {
        packet.stream_index = stream.index;
        // Writing the header may change a stream's time base, so the times are converted to the
        // one now in force.
        av_packet_rescale_ts(&packet, time_base, stream.time_base);
        // Takes over the packet's data and leaves the packet blank, so that Encode can reuse it.
        Check(av_interleaved_write_frame(format_.get(), &packet), "write the movie");
    }

    std::unique_ptr<AVFormatContext, decltype(&CloseOutput)> format_{nullptr, CloseOutput};
    Handle<AVCodecContext, avcodec_free_context> encoder_;
    Handle<SwsContext, sws_freeContext> converter_;
    AVStream* picture_stream_ = nullptr;
    AVStream* sound_stream_ = nullptr;
};

}  // namespace

void WriteAvi(const std::string& path, Point size, const std::function<Cel(int)>& frame_at,
              const sound::Stereo& sound) {
    AviWriter writer(path, size);
    // A remainder shorter than one picture is dropped, which keeps WriteSound within the samples.
    // A minute of sound gives 1500 pictures.
    const int frames = static_cast<int>(sound.left.size()) / kSamplesPerFrame;
    for (int number = 0; number < frames; ++number) {
        writer.WritePicture(frame_at(number * kFrameTime), number);
        writer.WriteSound(sound, number);
    }
    writer.Finish();
}

}  // namespace tessaral::tools
