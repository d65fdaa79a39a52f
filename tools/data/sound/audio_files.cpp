/*
 * Encodes stereo sound as Ogg Vorbis and saves mono sound as 16-bit WAV. An OggWriter serves one
 * file: its constructor opens the file and sets up the encoder, Write sends headers, audio and the
 * end of the stream in that order, and the destructor frees the state. Samples leave the encoder
 * as blocks, which become packets and then pages, and only pages reach the file.
 */
#include "tools/data/sound/audio_files.h"

#include <vorbis/vorbisenc.h>
#include <sndfile.hh>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <stdexcept>

namespace tessaral::tools::sound {
namespace {

/// Drives libvorbis itself because libsndfile gives each stream a random serial number, and builds must not differ.
class OggWriter {
public:
    explicit OggWriter(const std::string& path) : path_(path), file_(std::fopen(path.c_str(), "wb"), &std::fclose) {
        constexpr float kQuality = 0.3F;
        vorbis_info_init(&info_);
        if (!file_ || vorbis_encode_init_vbr(&info_, 2, kSampleRate, kQuality) != 0) Fail();
        vorbis_comment_init(&comment_);
        vorbis_analysis_init(&encoder_, &info_);
        vorbis_block_init(&encoder_, &block_);
        ogg_stream_init(&stream_, 1);
    }

    // The libvorbis structs point at each other, the block at the encoder and the encoder at the
    // info, so a copy would point into the old object.
    OggWriter(const OggWriter&) = delete;
    OggWriter& operator=(const OggWriter&) = delete;

    ~OggWriter() {
        // Runs against the order of the set-up: the encoder still reads the info while it is
        // cleared, so the info goes last.
        ogg_stream_clear(&stream_);
        vorbis_block_clear(&block_);
        vorbis_dsp_clear(&encoder_);
        vorbis_comment_clear(&comment_);
        vorbis_info_clear(&info_);
    }

    void Write(const Stereo& sound) {
        WriteHeaders();
        constexpr std::ptrdiff_t kChunk = 4096;
        // The left channel sets the length, so the right must be at least as long. 10000 samples
        // go in as 4096, 4096 and 1808.
        for (std::ptrdiff_t at = 0; at < std::ssize(sound.left); at += kChunk) {
            const int count = static_cast<int>(std::min(kChunk, std::ssize(sound.left) - at));
            float** channels = vorbis_analysis_buffer(&encoder_, count);
            std::copy_n(sound.left.begin() + at, count, channels[0]);
            std::copy_n(sound.right.begin() + at, count, channels[1]);
            Encode(count);
        }
        Encode(0);
        // The results of fwrite are not looked at one by one; the stream remembers an error, and
        // the flush brings out those still waiting in its buffer.
        if (std::fflush(file_.get()) != 0 || std::ferror(file_.get()) != 0) Fail();
    }

private:
    [[noreturn]] void Fail() const { throw std::runtime_error(path_ + ": error: cannot be written"); }

    void WriteHeaders() {
        ogg_packet identity;
        ogg_packet comments;
        ogg_packet codebooks;
        vorbis_analysis_headerout(&encoder_, &comment_, &identity, &comments, &codebooks);
        for (ogg_packet* packet : {&identity, &comments, &codebooks}) ogg_stream_packetin(&stream_, packet);
        // Flushing closes the page even if it is not full, because Vorbis wants the audio to begin
        // on a fresh page.
        WritePages(ogg_stream_flush);
    }

    /// A count of 0 ends the stream.
    void Encode(int count) {
        vorbis_analysis_wrote(&encoder_, count);
        while (vorbis_analysis_blockout(&encoder_, &block_) == 1) {
            vorbis_analysis(&block_, nullptr);
            vorbis_bitrate_addblock(&block_);
            for (ogg_packet packet; vorbis_bitrate_flushpacket(&encoder_, &packet) != 0;) {
                ogg_stream_packetin(&stream_, &packet);
            }
            // Gives out full pages only, until the packet that ends the stream makes it release
            // the rest.
            WritePages(ogg_stream_pageout);
        }
    }

    void WritePages(int (*next_page)(ogg_stream_state*, ogg_page*)) {
        // A page points into the stream's own memory, so it is written before the next one is
        // asked for.
        for (ogg_page page; next_page(&stream_, &page) != 0;) {
            std::fwrite(page.header, 1, page.header_len, file_.get());
            std::fwrite(page.body, 1, page.body_len, file_.get());
        }
    }

    std::string path_;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file_;
    vorbis_info info_{};
    vorbis_comment comment_{};
    vorbis_dsp_state encoder_{};
    vorbis_block block_{};
    ogg_stream_state stream_{};
};

}  // namespace

void WriteWave(const std::string& path, const Samples& samples) {
    SndfileHandle file(path, SFM_WRITE, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, kSampleRate);
    // A handle that failed to open writes nothing, so that failure shows up here as a short count.
    if (file.write(samples.data(), std::ssize(samples)) != std::ssize(samples)) {
        throw std::runtime_error(path + ": error: " + file.strError());
    }
}

void WriteOgg(const std::string& path, const Stereo& sound) { OggWriter(path).Write(sound); }

}  // namespace tessaral::tools::sound
