/*
 * Packs images into the byte layouts of PictureForm and into a compressed line stream. Bits
 * gathers one plane of neighbouring pixels; those past the right edge read as clear, which pads
 * the last unit of a row. The compressor cuts lines into groups of four pixels, finds the cheapest
 * tokens for each line by working backwards, and writes them behind shared flag bytes. Forms with
 * a limited colour range are checked before packing.
 */
#include "tools/data/picture/encode.h"

#include <algorithm>
#include <optional>
#include <string>

#include "framework/graphics/color_mode.h"
#include "tools/data/picture/palette.h"

namespace tessaral::tools {
namespace {

constexpr int kPlanes = 4;

void RequireColours(const Image& image, ColourNumber lowest, ColourNumber highest, const SourcePlace& source) {
    const auto pixels = image.Pixels();
    const auto wrong = std::find_if(pixels.begin(), pixels.end(), [&](int c) { return c < lowest || c > highest; });
    if (wrong == pixels.end()) return;
    // Pixels run row after row, so index 21 in an image 8 wide is (5, 2).
    const auto index = wrong - pixels.begin();
    throw DataError(source, "pixel (" + std::to_string(index % image.Width()) + ", " +
                                std::to_string(index / image.Width()) + ") has colour " + std::to_string(*wrong) +
                                ", but this picture has only colours " + std::to_string(lowest) + " to " +
                                std::to_string(highest));
}

/// A bit for each of `count` pixels from (x, y) on, leftmost highest, set where the colour has a bit of `mask`.
std::uint8_t Bits(const Image& image, int x, int y, int mask, int count = 8) {
    int bits = 0;
    // Colours 1, 2, 3, 0 with mask 1 and count 4 give binary 1010.
    for (int i = 0; i < count; ++i) bits = bits << 1 | ((image.At(x + i, y) & mask) != 0 ? 1 : 0);
    return static_cast<std::uint8_t>(bits);
}

/// For every 8 pixels, one byte for each mask.
void AppendGroups(Bytes& bytes, const Image& image, std::initializer_list<int> masks) {
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); x += 8) {
            for (const int mask : masks) bytes.push_back(Bits(image, x, y, mask));
        }
    }
}

void AppendNibbles(Bytes& bytes, const Image& image) {
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); x += 2) {
            // The left pixel takes the high half, so colours 5 and 12 give 0x5C. With an odd width
            // the last low half is clear.
            bytes.push_back(static_cast<std::uint8_t>(image.At(x, y) << 4 | image.At(x + 1, y)));
        }
    }
}

// The compressed stream works in groups of 4 pixels; a token is one literal group or a copy of earlier groups.
constexpr int kGroupPixels = 4;
// These limits follow from the copy byte: five bits for the length minus 1, two for the distance
// minus 1, and the top bit for a line above. Five groups from two lines up are 0x80 | 1 << 5 | 4 =
// 0xA4.
constexpr int kLongestCopy = 32;
constexpr int kFarthestCopy = 4;
constexpr int kCopyFromAbove = 0x80;
// Both costs include the token's flag bit: 1 + 8 for a copy, 1 + 16 for a literal.
constexpr int kCopyBits = 9;
constexpr int kLiteralBits = 17;

/// Each group as its two literal bytes, the first one high.
using GroupLine = std::vector<std::uint16_t>;

GroupLine GroupsOfLine(const Image& image, int y) {
    GroupLine line;
    for (int x = 0; x < image.Width(); x += kGroupPixels) {
        int group = 0;
        // Plane 0 lands in the lowest four bits. Colour 9 in the leftmost pixel alone gives
        // 0x8008.
        for (int plane = 0; plane < kPlanes; ++plane) group |= Bits(image, x, y, 1 << plane, kGroupPixels) << 4 * plane;
        line.push_back(static_cast<std::uint16_t>(group));
    }
    return line;
}

struct Token {
    int groups = 1;
    std::optional<std::uint8_t> copy;
    int bits_to_line_end = 0;
};

/// For each group of the last line, the token that starts the cheapest way from there to the line's end.
std::vector<Token> ChooseTokens(const std::vector<GroupLine>& lines) {
    const GroupLine& line = lines.back();
    const int y = static_cast<int>(lines.size()) - 1;
    const int count = static_cast<int>(line.size());
    // The extra last entry costs 0 bits and stands for the line's end.
    std::vector<Token> best(line.size() + 1);
    // Going from right to left, the best cost of every later position is already known. In a first
    // line of three equal groups, one copy covers the last two for 9 bits, so the line costs 17 +
    // 9 = 26 instead of 51.
    for (int at = count - 1; at >= 0; --at) {
        best[at] = {1, std::nullopt, kLiteralBits + best[at + 1].bits_to_line_end};
        const auto try_copies = [&](const GroupLine& from, int back, int code) {
            for (int n = 1; n <= std::min(kLongestCopy, count - at); ++n) {
                // Within the same line a copy may overlap its own output when n exceeds back, so
                // it has to be carried out group by group from the left.
                if (from[at + n - 1 - back] != line[at + n - 1]) return;
                const int bits = kCopyBits + best[at + n].bits_to_line_end;
                // The strict comparison keeps the earlier choice on a tie, so nearer sources win.
                if (bits < best[at].bits_to_line_end) best[at] = {n, static_cast<std::uint8_t>(code | (n - 1)), bits};
            }
        };
        for (int distance = 1; distance <= kFarthestCopy; ++distance) {
            if (distance <= at) try_copies(line, distance, (distance - 1) << 5);
            if (distance <= y) try_copies(lines[y - distance], 0, kCopyFromAbove | (distance - 1) << 5);
        }
    }
    return best;
}

}  // namespace

Bytes Encode(const Image& image, PictureForm form, const SourcePlace& source) {
    if (form != PictureForm::kMono && form != PictureForm::kBytes) {
        RequireColours(image, form == PictureForm::kPlanar3 ? colour::kInk : kClear, colour::kWhite, source);
    }
    Bytes bytes;
    switch (form) {
        case PictureForm::kPlanar4: AppendGroups(bytes, image, {1, 2, 4, 8}); break;
        // Only the low three bits are stored; Decode adds colour::kInk back.
        case PictureForm::kPlanar3: AppendGroups(bytes, image, {1, 2, 4}); break;
        case PictureForm::kPlaneAfterPlane:
            for (int plane = 0; plane < kPlanes; ++plane) AppendGroups(bytes, image, {1 << plane});
            break;
        case PictureForm::kPacked: AppendNibbles(bytes, image); break;
        case PictureForm::kMono: AppendGroups(bytes, image, {0xFF}); break;
        case PictureForm::kBytes: bytes.assign(image.Pixels().begin(), image.Pixels().end()); break;
    }
    return bytes;
}

Image AsPixelValues(const Image& image) {
    return MakeImage(image.Width(), image.Height(), [&](int x, int y) { return image.At(x, y) + kFirstColorPixel; });
}

Bytes EncodeCompressed(const Image& image, const SourcePlace& source) {
    RequireColours(image, kClear, colour::kWhite, source);
    Bytes stream;
    std::size_t flags_at = 0;
    int tokens = 0;
    std::vector<GroupLine> lines;
    for (int y = 0; y < image.Height(); ++y) {
        const GroupLine& line = lines.emplace_back(GroupsOfLine(image, y));
        const std::vector<Token> chosen = ChooseTokens(lines);
        // The token count runs on through the image, so a flag byte can serve two lines, though no
        // token crosses a line's end.
        for (std::size_t at = 0; at < line.size(); at += chosen[at].groups, ++tokens) {
            if (tokens % 8 == 0) {
                // An index stays valid when the growing stream reallocates; a pointer would not.
                flags_at = stream.size();
                stream.push_back(0);
            }
            if (chosen[at].copy) {
                // The first token of eight has the lowest bit, so literal, copy, copy gives 6.
                stream[flags_at] |= 1 << tokens % 8;
                stream.push_back(*chosen[at].copy);
            } else {
                stream.push_back(static_cast<std::uint8_t>(line[at] >> 8));
                stream.push_back(static_cast<std::uint8_t>(line[at]));
            }
        }
    }
    return stream;
}

}  // namespace tessaral::tools
