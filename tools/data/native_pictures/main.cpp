// Writes the pictures that the host shows (icons, cursors, the launcher's) as a header of text grids. Its output folder
// is that of the generated headers.
#include <sstream>

#include "tools/data/common/data_step.h"
#include "tools/data/common/files.h"
#include "tools/data/picture/picture_kit.h"

namespace tessaral::tools {
namespace {

/// One for each of the 16 colours; the first, clear, has no ink.
constexpr std::string_view kSymbols = ".123456789ABCDEF";

// The drawing to render, and the constant that holds it in the generated header. Code that
// includes the header depends on the second.
struct NamedPicture {
    const char* name;
    std::string_view constant;
};

constexpr NamedPicture kPictures[] = {
    {"startup", "kStartupGrid"},
    {"launcher_icon", "kLauncherIconGrid"},
    {"setup_icon", "kSetupIconGrid"},
    {"game_icon", "kGameIconGrid"},
    {"seal_icon", "kSealIconGrid"},
    {"scroll_up", "kScrollUpGrid"},
    {"scroll_up_right", "kScrollUpRightGrid"},
    {"scroll_right", "kScrollRightGrid"},
    {"scroll_down_right", "kScrollDownRightGrid"},
    {"scroll_down", "kScrollDownGrid"},
    {"scroll_down_left", "kScrollDownLeftGrid"},
    {"scroll_left", "kScrollLeftGrid"},
    {"scroll_up_left", "kScrollUpLeftGrid"},
};

// Pairs each symbol with its colour as one decimal number, red in the highest byte: red 255, green
// 128 and blue 0 give 16744448. Starts at 1 to pass over the clear colour.
void WriteInks(std::ostream& out, const Palette& palette) {
    out << "inline constexpr platform::GridInk kGridInks[] = {\n";
    for (std::size_t number = 1; number < kSymbols.size(); ++number) {
        const Rgb look = palette.Look(static_cast<ColourNumber>(number));
        out << "    {'" << kSymbols[number] << "', " << (look.red << 16 | look.green << 8 | look.blue) << "},\n";
    }
    out << "};\n\n";
}

// Writes one string for each row of pixels, so clear, colour 1 and colour 10 side by side read
// ".1A". A number above 15 has no symbol, and at() throws for it.
void WriteGrid(std::ostream& out, std::string_view name, const Image& image) {
    out << "inline constexpr std::string_view " << name << "[] = {\n";
    for (int y = 0; y < image.Height(); ++y) {
        out << "    \"";
        for (int x = 0; x < image.Width(); ++x) out << kSymbols.at(image.At(x, y));
        out << "\",\n";
    }
    out << "};\n\n";
}

// Builds the whole header in memory and writes it at the end, so a drawing that fails to render
// leaves no half-written file. The inks and the grids come from the same kit, which keeps the
// symbols and their colours in step.
void CompileNativePictures(const DataFolders& folders) {
    const PictureKit kit(folders.data / "pictures/native");
    std::ostringstream out;
    out << "// Generated from data/pictures/native/.\n#pragma once\n\n#include \"platform/bitmap.h\"\n\n"
        << "namespace tessaral {\n\n";
    WriteInks(out, kit.GetPalette());
    for (const NamedPicture& picture : kPictures) WriteGrid(out, picture.constant, kit.Render(picture.name));
    out << "}  // namespace tessaral\n";
    const std::string text = out.str();
    WriteBinaryFile(folders.game / "native_pictures/grids.h", Bytes(text.begin(), text.end()));
}

}  // namespace
}  // namespace tessaral::tools

// The output folder is that of the generated headers here, hence its own name for the argument.
int main(int argc, char** argv) {
    return tessaral::tools::RunDataStep(argc, argv, tessaral::tools::CompileNativePictures, "HEADER_FOLDER");
}
