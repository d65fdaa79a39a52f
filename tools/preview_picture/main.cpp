// Shows drawings straight from their sources, without building the game.
#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

#include "tools/data/picture/contact_sheet.h"
#include "tools/data/picture/picture_kit.h"
#include "tools/data/picture/png_file.h"

namespace tessaral::tools {
namespace {

constexpr const char* kUsage =
    R"(usage: preview_picture OUT.png SOURCE... [--only PREFIX]... [--scale N] [--size WxH] [--season 0-3]
A source is an .svg or .grid file, or a folder. Drawings without a size of their own are shown only with --size.
)";

struct Request {
    std::vector<std::string> sources;
    std::vector<std::string> prefixes;
    std::optional<PictureSize> size;
    int scale = 3;
    int season = 0;
};

Request ParseRequest(const std::vector<std::string>& words) {
    Request request;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (words[i] == "--only") {
            request.prefixes.push_back(words.at(++i));
        } else if (words[i] == "--scale") {
            request.scale = std::stoi(words.at(++i));
        } else if (words[i] == "--season") {
            request.season = std::clamp(std::stoi(words.at(++i)), 0, 3);
        } else if (words[i] == "--size") {
            const std::string& size = words.at(++i);
            request.size = {std::stoi(size), std::stoi(size.substr(size.find('x') + 1))};
        } else {
            request.sources.push_back(words[i]);
        }
    }
    return request;
}

void Preview(const std::string& png, const Request& request) {
    PictureKit kit(Palette::OfSeason(request.season));
    for (const std::string& source : request.sources) kit.Add(source);

    std::vector<LabelledImage> pictures;
    for (const std::string& name : kit.Names()) {
        const bool wanted = request.prefixes.empty() ||
                            std::any_of(request.prefixes.begin(), request.prefixes.end(),
                                        [&](const std::string& prefix) { return name.starts_with(prefix); });
        const std::optional<PictureSize> size = kit.SizeOf(name) ? kit.SizeOf(name) : request.size;
        if (wanted && size) pictures.push_back({name, kit.Render(name, size->width, size->height)});
    }
    WritePng(png, ContactSheet(pictures, request.scale), kit.GetPalette());
}

}  // namespace
}  // namespace tessaral::tools

int main(int argc, char** argv) try {
    using namespace tessaral::tools;
    if (argc < 3) {
        std::cerr << kUsage;
        return 2;
    }
    Preview(argv[1], ParseRequest({argv + 2, argv + argc}));
    return 0;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
