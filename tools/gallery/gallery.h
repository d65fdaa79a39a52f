// The gallery: PNG files of everything that the player can see, read from the built game as the game reads it.
// Each subject is one file in subjects/, which defines a `GallerySubject`; those of screens make a `Visit`.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/bitmap.h"
#include "tools/data/picture/contact_sheet.h"
#include "tools/data/picture/image.h"
#include "tools/data/picture/palette.h"

namespace tessaral::tools {

/// The folder that the pages go to.
class Gallery {
public:
    explicit Gallery(std::filesystem::path folder);

    /// Writes `name`.png.
    void AddPage(const std::string& name, const Image& image, const Palette& palette = Palette::OfSeason()) const;

    /// Writes the pictures at their true size to `name`.png, and enlarged to `name`_large.png.
    void AddContactSheets(const std::string& name, const std::vector<LabelledImage>& pictures, int enlargement = 3,
                          const Palette& palette = Palette::OfSeason()) const;

    /// Writes the screen to `name`.png, in its own colours.
    void AddScreen(const std::string& name, const platform::Bitmap& screen) const;
    /// Writes `name`.png: the screens that have been added, small and labelled, so that one look takes them in.
    void AddIndex(const std::string& name, const std::vector<std::string>& screens) const;

private:
    std::filesystem::path folder_;
};

class GallerySubject {
public:
    using Write = void (*)(const Gallery&);

    GallerySubject(const std::string& name, Write write) { All().emplace(name, write); }

    static std::map<std::string, Write>& All();
};

}  // namespace tessaral::tools
