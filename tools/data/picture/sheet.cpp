/*
 * Lists the pictures a layout asks for and puts their encoded bytes at their offsets in one sheet.
 * A picture comes from `composed` if it is there by name, otherwise from the kit. Overlaps, places
 * outside the sheet and wrong sizes are errors, found before the picture in question is copied.
 */
#include "tools/data/picture/sheet.h"

#include <algorithm>

#include "tools/data/picture/encode.h"

namespace tessaral::tools {
namespace {

std::string Describe(PictureSize size) { return std::to_string(size.width) + " x " + std::to_string(size.height); }

void RequireSize(const NamedPicture& picture, PictureSize size, const SourcePlace& source) {
    const PictureSize wanted{picture.place.width, picture.place.height};
    if (size == wanted) return;
    throw DataError(source,
                    '"' + picture.name + "\" is " + Describe(size) + ", but the layout wants " + Describe(wanted));
}

Image RenderToFit(const NamedPicture& picture, const PictureKit& kit) {
    // A picture with a size must match the layout, as rendering it on another canvas would cut it
    // off or leave a margin. An element without one is simply drawn on a canvas of the wanted
    // size.
    if (const auto size = kit.SizeOf(picture.name)) RequireSize(picture, *size, kit.PlaceOf(picture.name));
    return kit.Render(picture.name, picture.place.width, picture.place.height);
}

}  // namespace

std::vector<NamedPicture> PicturesOf(const SheetLayout& layout) {
    std::vector<NamedPicture> pictures;
    for (const SheetPicture& series : layout.pictures) {
        for (int i = 0; i < series.count; ++i) {
            // A series "horse" of three gives horse_0, horse_1 and horse_2, while a single picture
            // keeps the bare name. Composed pictures are looked up by these names.
            const std::string number = series.count > 1 ? '_' + std::to_string(i) : "";
            pictures.push_back({std::string(series.name) + number, series.At(i)});
        }
    }
    return pictures;
}

Bytes BuildSheet(const SheetLayout& layout, const PictureKit& kit, const ComposedPictures& composed) {
    std::vector<NamedPicture> pictures = PicturesOf(layout);
    // The overlap check below compares neighbours only, which is enough when they are in order of
    // offset.
    std::stable_sort(pictures.begin(), pictures.end(),
                     [](const NamedPicture& a, const NamedPicture& b) { return a.place.offset < b.place.offset; });

    Bytes sheet(static_cast<std::size_t>(layout.bytes));
    const NamedPicture* previous = nullptr;
    for (const NamedPicture& picture : pictures) {
        const auto made = composed.find(picture.name);
        // A composed picture has no source in the kit, so errors give its name as the place. A
        // name that neither has is an error from PlaceOf.
        const SourcePlace source = made != composed.end() ? SourcePlace{picture.name} : kit.PlaceOf(picture.name);
        // Touching is allowed: after 32 bytes at offset 100, the next picture may start at 132 but
        // not at 131.
        if (previous != nullptr && previous->place.offset + previous->place.Bytes() > picture.place.offset) {
            throw DataError(source, "in the layout, \"" + picture.name + "\" overlaps \"" + previous->name + '"');
        }
        // The copy below does not check the bounds of the sheet itself.
        if (picture.place.offset < 0 || picture.place.offset + picture.place.Bytes() > layout.bytes) {
            throw DataError(source, "in the layout, \"" + picture.name + "\" lies outside the sheet");
        }
        const Image image = made != composed.end() ? made->second : RenderToFit(picture, kit);
        // This matters for composed pictures, whose size has not been checked before.
        RequireSize(picture, {image.Width(), image.Height()}, source);
        const Bytes bytes = Encode(image, picture.place.form, source);
        std::copy(bytes.begin(), bytes.end(), sheet.begin() + picture.place.offset);
        previous = &picture;
    }
    return sheet;
}

}  // namespace tessaral::tools
