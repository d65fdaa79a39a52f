// Many labelled pictures on one page, for looking them over.
#pragma once

#include <string>
#include <vector>

#include "tools/data/picture/image.h"
#include "tools/data/picture/palette.h"

namespace tessaral::tools {

struct LabelledImage {
    std::string label;
    Image image;
};

/// The pictures in rows, each enlarged and with its label below; `ground` shows through their clear pixels.
Image ContactSheet(const std::vector<LabelledImage>& pictures, int enlargement, ColourNumber ground = colour::kGrey);

}  // namespace tessaral::tools
