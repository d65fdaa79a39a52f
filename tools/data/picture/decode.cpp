/*
 * Turns stored picture bytes back into images of colour numbers. Decode unpacks rows of fixed
 * length into one byte for each pixel, then reduces those bytes to colours. The other entry points
 * end there too: a compressed stream is expanded first, and a sheet is cut at each picture's
 * offset.
 */
#include "tools/data/picture/decode.h"

#include "framework/graphics/color_mode.h"
#include "framework/images/compressed_image.h"
#include "framework/images/image_forms.h"
#include "tools/data/picture/sheet.h"

namespace tessaral::tools {
namespace {

void DecodeRow(ByteSpan row, PictureForm form, MutableByteSpan pixels) {
    switch (form) {
        case PictureForm::kPlanar4: return PlanarToChunky(row, kPlanesOf16Colors, pixels);
        case PictureForm::kPlanar3: return PlanarToChunky(row, kPlanesOf8Colors, pixels);
        case PictureForm::kPacked: return UnpackNibbles(row, pixels);
        case PictureForm::kPlaneAfterPlane:
        case PictureForm::kMono: return ExpandMonoBits(row, colour::kWhite, kClear, pixels);
        case PictureForm::kBytes: CopyBytes(row, pixels);
    }
}

// Reads the planes through Decode as one tall 1-bit picture, plane below plane. A set pixel there
// is colour::kWhite, which must have every plane bit set for the masking with 1 << plane to work.
// A pixel set in planes 0 and 2 becomes 1 | 4 = 5.
Image DecodePlaneAfterPlane(ByteSpan bytes, int width, int height) {
    const Image planes = Decode(bytes, width, kPlanesOf16Colors * height, PictureForm::kMono);
    return MakeImage(width, height, [&](int x, int y) {
        int number = 0;
        for (int plane = 0; plane < kPlanesOf16Colors; ++plane) number |= planes.At(x, plane * height + y) & 1 << plane;
        return number;
    });
}

}  // namespace

Image Decode(ByteSpan bytes, int width, int height, PictureForm form) {
    if (form == PictureForm::kPlaneAfterPlane) return DecodePlaneAfterPlane(bytes, width, height);

    const int row_bytes = PictureBytes(form, width, 1);
    Bytes pixels(static_cast<std::size_t>(width * height));
    for (int y = 0; y < height; ++y) {
        DecodeRow(Slice(bytes, y * row_bytes, row_bytes), form, MutableSlice(pixels, y * width, width));
    }
    const int kept_bits = form == PictureForm::kBytes ? 0xFF : kColorBits;
    // Three planes hold the distance from colour::kInk, so a stored 2 becomes kInk + 2.
    const int first_colour = form == PictureForm::kPlanar3 ? colour::kInk : 0;
    return MakeImage(width, height, [&](int x, int y) { return first_colour + (pixels[y * width + x] & kept_bits); });
}

Image DecodeCompressed(ByteSpan stream, int width, int height) {
    Bytes pixels = DecodeImage16Lines({width, height}, stream);
    // The mask has to be applied here, as kBytes lets all eight bits through.
    for (std::uint8_t& pixel : pixels) pixel &= kColorBits;
    return Decode(pixels, width, height, PictureForm::kBytes);
}

std::vector<LabelledImage> DecodeSheet(const SheetLayout& layout, ByteSpan sheet) {
    std::vector<LabelledImage> pictures;
    for (const auto& [name, place] : PicturesOf(layout)) {
        // The slice is given no length; Decode takes just the rows that the height calls for.
        pictures.push_back({name, Decode(Slice(sheet, place.offset), place.width, place.height, place.form)});
    }
    return pictures;
}

}  // namespace tessaral::tools
