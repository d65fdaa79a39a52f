// Stored pictures back as images, through the game's own decoders: what is seen here is what the player gets.
#pragma once

#include <vector>

#include "framework/base/bytes.h"
#include "tools/data/picture/contact_sheet.h"
#include "ui/art/sheet_layout.h"

namespace tessaral::tools {

/// The set bits of a 1-bit picture come out white.
Image Decode(ByteSpan bytes, int width, int height, PictureForm form = PictureForm::kPlanar4);

Image DecodeCompressed(ByteSpan stream, int width, int height);

/// Every picture of a sheet, labelled with its name.
std::vector<LabelledImage> DecodeSheet(const SheetLayout& layout, ByteSpan sheet);

}  // namespace tessaral::tools
