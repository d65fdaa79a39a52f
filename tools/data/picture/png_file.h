// Images as PNG files, for people to look at.
#pragma once

#include <filesystem>

#include "tools/data/picture/image.h"
#include "tools/data/picture/palette.h"

namespace tessaral::tools {

void WritePng(const std::filesystem::path& path, const Image& image, const Palette& palette);

}  // namespace tessaral::tools
