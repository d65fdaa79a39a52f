// The text port of all drawing contexts and buttons. Beside the renderer's colour escapes it knows two of its own,
// which take no room: half-tone (greyed) text, and a pause.
#pragma once

#include <string>
#include <string_view>

#include "framework/text/text_renderer.h"

namespace tessaral {

inline constexpr std::string_view kHalftoneOn = "\032A1";
inline constexpr std::string_view kHalftoneOff = "\032A0";
/// Waits one message-speed unit.
inline constexpr std::string_view kTextPause = "\032W";

/// The escape that draws the rest of one printed text in another colour.
std::string ColourEscape(int colour);

TextPort& GetContextTextPort();

}  // namespace tessaral
