// The colours of the ending picture, PRE_END.JX.
#pragma once

#include "framework/base/bytes.h"
#include "ui/screen/palettes.h"

namespace tessaral {

/// 256 triplets. The first 16 are the interface's, in which the box over the picture is drawn.
inline ByteSpan GetEndingPalette() { return GetBasePalette(); }  // STAND-IN: until the picture is painted.

}  // namespace tessaral
