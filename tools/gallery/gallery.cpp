#include "tools/gallery/gallery.h"

#include <iostream>

#include "tools/data/picture/png_file.h"

namespace tessaral::tools {

Gallery::Gallery(std::filesystem::path folder) : folder_(std::move(folder)) {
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
    if (enlargement > 1) AddPage(name + "_large", ContactSheet(pictures, enlargement), palette);
}

std::map<std::string, GallerySubject::Write>& GallerySubject::All() {
    static std::map<std::string, Write> subjects;
    return subjects;
}

}  // namespace tessaral::tools
