/*
 * Writes PNG pages into one folder and prints the path of each. Images in palette colours go
 * through AddPage, on which AddContactSheets builds, and screens in their own colours go through
 * AddScreen. AddIndex reads its screens back from the folder, so they must have been written there
 * under the same names before it is called. The map behind GallerySubject::All connects the
 * subjects to the program that runs them.
 */
#include "tools/gallery/gallery.h"

#include <png.h>

#include <algorithm>
#include <bit>
#include <iostream>
#include <stdexcept>

#include "platform/headless/headless_display.h"
#include "tools/data/picture/lettering.h"
#include "tools/data/picture/png_file.h"

namespace tessaral::tools {
namespace {

constexpr int kIndexReduction = 4;
constexpr int kIndexColumns = 8;
/// Room for the widest screen, reduced, and for its label.
constexpr int kCardWidth = 800 / kIndexReduction + 8;
// A screen 600 high takes 150 rows, which leaves 20 for the gap and the label.
constexpr int kCardHeight = 600 / kIndexReduction + 20;
constexpr platform::Argb kIndexGround = platform::Opaque(0x303030U);
constexpr platform::Argb kLabelColour = platform::Opaque(0xFFFFFFU);

platform::Bitmap ReadPng(const std::filesystem::path& path) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&image, path.c_str()) == 0)
        throw std::runtime_error("cannot read " + path.string());
    // The pixels are read straight into Argb numbers. On a little-endian machine the lowest byte,
    // blue, comes first in memory, so the byte order must follow the machine.
    image.format = std::endian::native == std::endian::little ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
    platform::Bitmap bitmap({static_cast<int>(image.width), static_cast<int>(image.height)});
    // A row stride of 0 means rows without padding, as the bitmap holds them.
    if (png_image_finish_read(&image, nullptr, bitmap.pixels.data(), 0, nullptr) == 0) {
        throw std::runtime_error("cannot read " + path.string());
    }
    return bitmap;
}

/// Each pixel the mean of a square of them, so that lines of text stay visible as grey.
void PasteReduced(platform::Bitmap& page, const platform::Bitmap& screen, int left, int top) {
    constexpr int kArea = kIndexReduction * kIndexReduction;
    // Whole squares only: pixels left over at the right or bottom edge are not read.
    for (int y = 0; y < screen.size.height / kIndexReduction; ++y) {
        for (int x = 0; x < screen.size.width / kIndexReduction; ++x) {
            unsigned red = 0;
            unsigned green = 0;
            unsigned blue = 0;
            for (int dy = 0; dy < kIndexReduction; ++dy) {
                for (int dx = 0; dx < kIndexReduction; ++dx) {
                    const platform::Argb pixel = screen.At(x * kIndexReduction + dx, y * kIndexReduction + dy);
                    red += pixel >> 16 & 0xFF;
                    green += pixel >> 8 & 0xFF;
                    blue += pixel & 0xFF;
                }
            }
            // Each division comes before its shift, so a mean stays within its own byte: 16 pixels
            // of 255 add up to 4080 and give 255 again.
            page.At(left + x, top + y) = platform::Opaque(red / kArea << 16 | green / kArea << 8 | blue / kArea);
        }
    }
}

void PasteLabel(platform::Bitmap& page, const std::string& text, int left, int top) {
    // Allows 8 pixels a character, so 208 / 8 = 26 characters fit before the next card.
    const Image label = Caption(text.substr(0, kCardWidth / 8), 1);
    for (int y = 0; y < label.Height(); ++y) {
        for (int x = 0; x < label.Width(); ++x) {
            if (label.At(x, y) != kClear) page.At(left + x, top + y) = kLabelColour;
        }
    }
}

}  // namespace

Gallery::Gallery(std::filesystem::path folder) : folder_(std::move(folder)) {
    // Makes parent folders too, and accepts a folder that already exists.
    std::filesystem::create_directories(folder_);
}

void Gallery::AddPage(const std::string& name, const Image& image, const Palette& palette) const {
    const std::filesystem::path path = folder_ / (name + ".png");
    WritePng(path, image, palette);
    std::cout << path.string() << '\n';
}

void Gallery::AddContactSheets(const std::string& name, const std::vector<LabelledImage>& pictures, int enlargement,
                               const Palette& palette) const {
    AddPage(name, ContactSheet(pictures, 1), palette);
    // An enlargement of 1 would only repeat the first sheet.
    if (enlargement > 1) AddPage(name + "_large", ContactSheet(pictures, enlargement), palette);
}

void Gallery::AddScreen(const std::string& name, const platform::Bitmap& screen) const {
    const std::filesystem::path path = folder_ / (name + ".png");
    if (!platform::SavePng(screen, path)) throw std::runtime_error("cannot write " + path.string());
    std::cout << path.string() << '\n';
}

void Gallery::AddIndex(const std::string& name, const std::vector<std::string>& screens) const {
    const int count = static_cast<int>(screens.size());
    // Rounds up, so that 9 screens get (9 + 7) / 8 = 2 rows.
    const int rows = (count + kIndexColumns - 1) / kIndexColumns;
    platform::Bitmap page({kIndexColumns * kCardWidth, rows * kCardHeight}, kIndexGround);
    for (int i = 0; i < count; ++i) {
        const int left = i % kIndexColumns * kCardWidth;
        const int top = i / kIndexColumns * kCardHeight;
        const platform::Bitmap screen = ReadPng(folder_ / (screens[i] + ".png"));
        PasteReduced(page, screen, left, top);
        // The label follows the screen's own height, so it sits right beneath a low screen too.
        PasteLabel(page, screens[i], left, top + screen.size.height / kIndexReduction + 2);
    }
    AddScreen(name, page);
}

// Subjects register from several source files before main, in an order that C++ leaves open, so
// the map is made at first use. It keeps the subjects sorted by name, and a second one of the same
// name is ignored.
std::map<std::string, GallerySubject::Write>& GallerySubject::All() {
    static std::map<std::string, Write> subjects;
    return subjects;
}

}  // namespace tessaral::tools
