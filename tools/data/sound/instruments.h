// The orchestra, all synthesised: plucked strings, winds and a fiddle, and things that are struck.
#pragma once

#include <optional>
#include <string_view>

#include "tools/data/sound/signal.h"

namespace tessaral::tools::sound {

enum class Ornament {
    kNone,
    kSlide,  ///< Comes up into the note from a tone below.
    kShake,  ///< Tremolo on a plucked string, a wide vibrato on a wind.
};

struct Tone {
    double hertz = 0;  ///< Drums and gongs have a pitch of their own and ignore it.
    double seconds = 0;
    Ornament ornament = Ornament::kNone;
};

/// One note with its ring-out. Nothing when there is no such instrument.
std::optional<Samples> PlayInstrument(std::string_view name, const Tone& tone, Noise& noise);

}  // namespace tessaral::tools::sound
