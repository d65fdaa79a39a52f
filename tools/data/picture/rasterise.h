// Turns SVG into pixels of exact colours. Each paint is drawn in a code colour of its own, without smoothing, and
// the codes are then exchanged for the paints' tiles.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tools/data/common/data_error.h"
#include "tools/data/picture/image.h"

namespace tessaral::tools {

class Rasteriser {
public:
    /// The SVG colour that stands for the paint.
    std::string CodeOf(const Image& paint);

    /// Draws SVG elements whose colours are all codes. Blended pixels are an error at `source`.
    Image Draw(std::string_view elements, int width, int height, const SourcePlace& source) const;

private:
    std::vector<Image> paints_;
};

}  // namespace tessaral::tools
