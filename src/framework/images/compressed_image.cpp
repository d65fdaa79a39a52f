/*
 * Unpacks a token stream into lines of pixel values. `LineDecoder` keeps all the lines decoded so
 * far, padded to whole groups, because copies refer back to them; `DecodeImage16Lines` cuts the
 * padding off as it collects each line. A token that fails its checks gives an empty line, which
 * ends the picture with the lines before it.
 */
#include "framework/images/compressed_image.h"

#include <climits>

#include "framework/base/arithmetic.h"
#include "framework/graphics/color_mode.h"

namespace tessaral {
namespace {

constexpr std::size_t kGroupPixels = 4;
constexpr int kPlanes = 4;
constexpr unsigned kCopyCountBits = 0x1F;
constexpr unsigned kCopyDistanceBits = 0x60;
constexpr unsigned kCopyFromAboveBit = 0x80;

class LineDecoder {
public:
    LineDecoder(std::size_t width, ByteSpan stream)
        : line_length_((width + kGroupPixels - 1) / kGroupPixels * kGroupPixels), stream_(stream) {}

    /// The next line, padded to whole groups; empty when the stream is damaged.
    ByteSpan DecodeLine() {
        // The returned view points into `pixels_`, which the next call may move, so it has to be
        // used before then.
        line_start_ = pixels_.size();
        while (pixels_.size() < line_start_ + line_length_) {
            const bool sound = NextTokenIsCopy() ? CopyGroups() : ReadLiteralGroup();
            if (!sound) return {};
        }
        return Slice(pixels_, line_start_);
    }

private:
    bool NextTokenIsCopy() {
        // The count is not reset between lines, so a line may begin in the middle of a flag byte.
        const int bit = tokens_read_++ % CHAR_BIT;
        if (bit == 0) flags_ = stream_.ReadU8();
        return (flags_ >> bit & 1) != 0;
    }

    bool ReadLiteralGroup() {
        // Bit 3 of each nibble is the leftmost pixel. Bytes 0x80 and 0x01 set plane 3 of the first
        // pixel and plane 0 of the last: colours 8, 0, 0, 1.
        const int high_planes = stream_.ReadU8();
        const int nibbles = high_planes << CHAR_BIT | stream_.ReadU8();
        for (int bit = kGroupPixels - 1; bit >= 0; --bit) {
            int color = 0;
            for (int plane = 0; plane < kPlanes; ++plane)
                color |= (nibbles >> (plane * kGroupPixels + bit) & 1) << plane;
            pixels_.push_back(PixelOf16Color(color));
        }
        return stream_.Ok();
    }

    bool CopyGroups() {
        const unsigned token = stream_.ReadU8();
        const bool from_above = (token & kCopyFromAboveBit) != 0;
        // Token 0xA2 copies 3 groups, or 12 pixels, from 2 lines above.
        const std::size_t count = (GetBits(token, kCopyCountBits) + 1) * kGroupPixels;
        const std::size_t distance =
            (GetBits(token, kCopyDistanceBits) + 1) * (from_above ? line_length_ : kGroupPixels);
        const std::size_t column = pixels_.size() - line_start_;
        // The source must not lie before the first line or, for a copy along the line, before its
        // start. The copy must also end within the line, which keeps each line exactly
        // `line_length_` long.
        if (!stream_.Ok() || distance > (from_above ? line_start_ : column) || column + count > line_length_)
            return false;
        // Copying pixel by pixel lets the source overlap the output: a distance of 4 and a count
        // of 12 repeat the last group three times.
        for (std::size_t done = 0; done < count; ++done) pixels_.push_back(pixels_[pixels_.size() - distance]);
        return true;
    }

    std::size_t line_length_;
    ByteReader stream_;
    Bytes pixels_;
    std::size_t line_start_ = 0;
    int tokens_read_ = 0;
    int flags_ = 0;
};

}  // namespace

Bytes DecodeImage16Lines(Point size, ByteSpan stream) {
    Bytes image;
    if (size.x <= 0) return image;
    LineDecoder decoder(size.x, stream);
    for (int y = 0; y < size.y; ++y) {
        const ByteSpan line = decoder.DecodeLine();
        if (line.empty()) break;
        image.insert(image.end(), line.begin(), line.begin() + size.x);
    }
    return image;
}

}  // namespace tessaral
