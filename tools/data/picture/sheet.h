// Builds a sheet: the bytes of a file whose layout is a table of the game's.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "framework/base/bytes.h"
#include "tools/data/picture/picture_kit.h"
#include "ui/art/sheet_layout.h"

namespace tessaral::tools {

/// Pictures made by composing code, by name.
using ComposedPictures = std::map<std::string, Image>;

/// Each picture of the layout is the composed picture of its name, or else the kit's drawing. Bytes that no picture
/// covers are zero. A picture that is missing, overlaps another, lies outside the sheet, or has the wrong size or a
/// wrong colour is an error.
Bytes BuildSheet(const SheetLayout& layout, const PictureKit& kit, const ComposedPictures& composed = {});

struct NamedPicture {
    std::string name;
    SheetPicture place;
};

/// The layout's pictures one by one, those of a series with their numbers.
std::vector<NamedPicture> PicturesOf(const SheetLayout& layout);

}  // namespace tessaral::tools
