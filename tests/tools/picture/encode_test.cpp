/*
 * Encodes pictures and decodes them again, expecting the same pixels back. The plain forms are
 * also held to the size that PictureBytes foretells. The compressed form has no fixed size, so its
 * tests pin down one short stream byte by byte and set an upper limit for a longer one.
 */
#include "tools/data/picture/encode.h"

#include <gmock/gmock.h>

#include <random>

#include "tools/data/picture/compose.h"
#include "tools/data/picture/decode.h"

namespace tessaral::tools {
namespace {

using testing::ElementsAre;

// The fixed seed gives the same picture on each run. Both bounds are included: 8 and 15 give 8
// plus a remainder from 0 to 7.
Image Noise(int width, int height, int lowest, int highest) {
    std::minstd_rand random(7);
    return MakeImage(width, height, [&](int, int) { return lowest + random() % (highest - lowest + 1); });
}

// A width of 21 leaves the last byte of a row partly filled in the forms that pack several pixels
// into a byte. The three-plane form gets colours from 8 up, since it cannot hold colour 0, and the
// mono picture is recoloured because its set bits are read back as white.
TEST(Encode, TheGameReadsEveryFormBack) {
    const struct {
        PictureForm form;
        Image image;
    } cases[] = {
        {PictureForm::kPlanar4, Noise(21, 5, 0, 15)},
        {PictureForm::kPlanar3, Noise(21, 5, 8, 15)},
        {PictureForm::kPlaneAfterPlane, Noise(16, 16, 0, 15)},
        {PictureForm::kPacked, Noise(21, 5, 0, 15)},
        {PictureForm::kMono, Recoloured(Noise(21, 5, 0, 1), {{1, colour::kWhite}})},
        {PictureForm::kBytes, Noise(21, 5, 0, 255)},
    };
    for (const auto& [form, image] : cases) {
        const Bytes bytes = Encode(image, form);
        EXPECT_EQ(static_cast<int>(bytes.size()), PictureBytes(form, image.Width(), image.Height()));
        EXPECT_EQ(Decode(bytes, image.Width(), image.Height(), form), image) << static_cast<int>(form);
    }
}

TEST(EncodeCompressed, CopiesAlongTheLineAndFromAbove) {
    // Twenty pixels are five groups of four. One group spelt out in 17 bits and one copy in 9 make
    // 26 bits, which fill four bytes.
    EXPECT_THAT(EncodeCompressed(Image(20, 1, colour::kBlue)), ElementsAre(0b10, 0xF0, 0x0F, 0x03));

    // Three lines of noise, then only copies: 2 for each line of 50 groups.
    const Image image = Tiled(Noise(198, 3, 0, 15), 198, 60);
    const Bytes stream = EncodeCompressed(image);
    // The limit is 2550 bits of noise and 1026 bits of copies, rounded up to 447 bytes.
    EXPECT_LE(stream.size(), (150 * 17 + 57 * 2 * 9 + 7) / 8U);
    EXPECT_EQ(DecodeCompressed(stream, 198, 60), image);
}

TEST(EncodeCompressed, TheGameReadsMixedTokensBack) {
    // Blocks of three pixels do not line up with groups of four, and the width of 135 leaves the
    // last group of a line incomplete.
    const Image image = Enlarged(Noise(45, 20, 0, 1), 3);
    EXPECT_EQ(DecodeCompressed(EncodeCompressed(image), image.Width(), image.Height()), image);
}

}  // namespace
}  // namespace tessaral::tools
