// The tree that both kinds of picture source, SVG files and pixel grids, are read into.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "tools/data/common/data_error.h"
#include "tools/data/picture/image.h"

namespace tessaral::tools {

/// An SVG element.
struct Drawing {
    std::string tag;
    std::map<std::string, std::string, std::less<>> attributes;
    std::string text;
    std::vector<Drawing> children;
    SourcePlace place;

    std::string_view Attribute(std::string_view name, std::string_view otherwise = "") const;

    /// An attribute that is no plain number is an error.
    double Number(std::string_view name, double otherwise) const;
};

/// The root element of an SVG file.
Drawing ParseSvg(std::string_view text, const std::string& file);

/// A root element with a child for each picture of a grid file.
Drawing ParseGrids(std::string_view text, const std::string& file);

/// SVG path data that covers exactly the pixels of one colour.
std::string PathOfPixels(const Image& image, ColourNumber colour);

}  // namespace tessaral::tools
