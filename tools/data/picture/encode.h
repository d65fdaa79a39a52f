// Images in the forms that the game reads.
#pragma once

#include "framework/base/bytes.h"
#include "tools/data/common/data_error.h"
#include "tools/data/picture/image.h"
#include "ui/art/sheet_layout.h"

namespace tessaral::tools {

/// A colour that the form cannot hold is an error, reported at `source`. In a 1-bit picture every colour but clear
/// is a set bit.
Bytes Encode(const Image& image, PictureForm form, const SourcePlace& source = {});

/// The surface's pixel values for the image's colours: what a 256-colour picture holds that is copied straight to it.
Image AsPixelValues(const Image& image);

/// The shortest compressed line stream of a 16-colour image, without the palette that a file may put before it.
Bytes EncodeCompressed(const Image& image, const SourcePlace& source = {});

}  // namespace tessaral::tools
