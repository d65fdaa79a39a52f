// Paints: what a shape is filled with. A paint is a small tile that repeats from the picture's top left corner, so
// that a weave stays pixel-exact however the shape is moved, turned or scaled.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "tools/data/common/data_error.h"
#include "tools/data/picture/image.h"

namespace tessaral::tools {

/// The tile that a name stands for; nothing for an unknown name.
using PaintNames = std::function<std::optional<Image>(std::string_view name)>;

/// The tile of "red", "red/ink" or "hatch(red, ink)"; the two paints of a pattern may be patterns themselves.
Image ParsePaint(std::string_view text, const PaintNames& names, const SourcePlace& source);

std::string_view Trimmed(std::string_view text);

}  // namespace tessaral::tools
