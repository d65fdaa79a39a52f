// Shows drawings straight from their sources, without building the game.
#include <algorithm>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/command_line/command_line.h"
#include "tools/data/picture/contact_sheet.h"
#include "tools/data/picture/picture_kit.h"
#include "tools/data/picture/png_file.h"

namespace tessaral::tools {
namespace {

constexpr const char* kUsage =
    R"(usage: preview_picture OUT.png SOURCE... [--only PREFIX]... [--scale 1..16] [--size WxH] [--season 0..3]
A source is an .svg or .grid file, or a folder. Drawings without a size of their own are shown only with --size.
)";
constexpr int kLargestScale = 16;
constexpr int kLargestSide = 4096;
constexpr int kLastSeason = 3;

struct Request {
    std::vector<std::string> sources;
    std::vector<std::string> prefixes;
    std::optional<PictureSize> size;
    int scale = 3;
    int season = 0;
};

/// "64x80"
bool ParseSize(std::string_view text, std::optional<PictureSize>& size) {
    const std::size_t cross = text.find('x');
    // Parsed into a local first, so that a text whose second half fails, such as 64x0, leaves the
    // caller's size as it was.
    PictureSize read;
    if (cross == std::string_view::npos || !ParseNumber(text.substr(0, cross), 1, kLargestSide, read.width) ||
        !ParseNumber(text.substr(cross + 1), 1, kLargestSide, read.height)) {
        return false;
    }
    size = read;
    return true;
}

// The handlers keep references into the request and fill it while the line is read, so the request
// has to live at least that long.
void AddOptions(CommandLine& line, Request& request) {
    line.AddOption("--only", [&request](std::string_view prefix) {
        request.prefixes.emplace_back(prefix);
        return true;
    });
    line.AddNumber("--scale", 1, kLargestScale, request.scale);
    line.AddNumber("--season", 0, kLastSeason, request.season);
    line.AddOption("--size", [&request](std::string_view size) { return ParseSize(size, request.size); });
}

void Preview(const std::string& png, const Request& request) {
    PictureKit kit(Palette::OfSeason(request.season));
    for (const std::string& source : request.sources) kit.Add(source);

    std::vector<LabelledImage> pictures;
    for (const std::string& name : kit.Names()) {
        // Without --only every drawing is wanted; otherwise one matching prefix is enough.
        const bool wanted = request.prefixes.empty() ||
                            std::any_of(request.prefixes.begin(), request.prefixes.end(),
                                        [&](const std::string& prefix) { return name.starts_with(prefix); });
        // A drawing's own size wins over --size. With --size 64x80, one that has its own 32x32 is
        // still rendered at 32x32; without --size, one that has none is left out of the sheet.
        const std::optional<PictureSize> size = kit.SizeOf(name) ? kit.SizeOf(name) : request.size;
        if (wanted && size) pictures.push_back({name, kit.Render(name, size->width, size->height)});
    }
    WritePng(png, ContactSheet(pictures, request.scale), kit.GetPalette());
}

}  // namespace
}  // namespace tessaral::tools

// The handler covers the whole body, so an exception from loading, rendering or writing ends as a
// message on the error stream and status 1.
int main(int argc, char** argv) try {
    using namespace tessaral::tools;
    CommandLine line(argc, argv, kUsage);
    Request request;
    AddOptions(line, request);
    // At least two arguments are needed, the picture to write and one source, so the first element
    // and the range after it exist below.
    if (!line.Read(2, kAnyCount)) return line.Status();
    request.sources.assign(line.Arguments().begin() + 1, line.Arguments().end());
    Preview(line.Arguments()[0], request);
    return 0;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
