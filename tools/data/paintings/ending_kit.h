// The paintings' kit in the rich colours of the ending picture and the movies.
#pragma once

#include <filesystem>

#include "tools/data/picture/picture_kit.h"

namespace tessaral::tools {

/// Every ink of app/ending_palette.h is a colour by its name. A wash is also a drawing: a square of side 1 that runs
/// through its shades from top to bottom, to be stretched and clipped.
PictureKit LoadEndingKit(const std::filesystem::path& data_folder);

}  // namespace tessaral::tools
