// Sheets: data files that hold named pictures at fixed offsets. A sheet's layout is one constant table, from which
// the data compiler builds the file and the game finds its pictures.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace tessaral {

/// How a picture's pixels are stored. Rows are padded to whole bytes; bit 7 or the high nibble is the leftmost.
enum class PictureForm {
    kPlanar4,          ///< Colours 0 to 15; 4 bytes for each 8 pixels, plane 0 first.
    kPlanar3,          ///< Colours 8 to 15, stored less 8; 3 bytes for each 8 pixels.
    kPlaneAfterPlane,  ///< Colours 0 to 15; four whole 1-bit pictures, plane 0 first.
    kPacked,           ///< Colours 0 to 15; two pixels a byte.
    kMono,             ///< One bit a pixel.
    kBytes,            ///< One byte a pixel.
};

constexpr int PictureBytes(PictureForm form, int width, int height) {
    const int groups = (width + 7) / 8 * height;
    switch (form) {
        case PictureForm::kPlanar4:
        case PictureForm::kPlaneAfterPlane: return 4 * groups;
        case PictureForm::kPlanar3: return 3 * groups;
        case PictureForm::kPacked: return (width + 1) / 2 * height;
        case PictureForm::kMono: return groups;
        case PictureForm::kBytes: return width * height;
    }
    return 0;
}

/// One picture of a sheet, or a series of like pictures whose sources are called name_0, name_1 and so on.
struct SheetPicture {
    std::string_view name;
    int offset = 0;
    int width = 0;
    int height = 0;
    PictureForm form = PictureForm::kPlanar4;
    int count = 1;
    int stride = 0;  ///< Bytes from one picture of a series to the next; 0 when they touch.

    /// The size of one picture.
    constexpr int Bytes() const { return PictureBytes(form, width, height); }

    /// One picture of a series.
    constexpr SheetPicture At(int index) const {
        return {name, offset + index * (stride != 0 ? stride : Bytes()), width, height, form};
    }

    /// The picture's bytes within the loaded sheet.
    constexpr std::span<const std::uint8_t> In(std::span<const std::uint8_t> sheet) const {
        return sheet.subspan(static_cast<std::size_t>(offset), static_cast<std::size_t>(Bytes()));
    }
};

/// The two looks of a picture button.
struct ButtonFaces {
    SheetPicture normal;
    SheetPicture pressed;
};

/// Not constexpr, so that a misspelt name fails the build with this name in the message.
void SheetHasNoSuchPicture();

struct SheetLayout {
    int bytes = 0;
    std::span<const SheetPicture> pictures;

    /// `kButtonSheet["save"]`, looked up while compiling.
    consteval SheetPicture operator[](std::string_view name) const { return Find(name, ""); }

    /// The pictures `name` and `name_pressed`.
    consteval ButtonFaces Faces(std::string_view name) const { return {Find(name, ""), Find(name, "_pressed")}; }

    consteval SheetPicture Find(std::string_view name, std::string_view suffix) const {
        for (const SheetPicture& picture : pictures) {
            if (picture.name.starts_with(name) && picture.name.substr(name.size()) == suffix) return picture;
        }
        SheetHasNoSuchPicture();
        return {};
    }
};

}  // namespace tessaral
