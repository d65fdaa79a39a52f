// Numbered pentatonic notation, as docs/data/sound.md describes it.
#pragma once

#include <string_view>
#include <vector>

#include "tools/data/sound/instruments.h"

namespace tessaral::tools::sound {

inline constexpr int kStepsPerOctave = 5;

struct Note {
    double start = 0;  ///< In beats.
    double beats = 0;
    int step = 0;     ///< Steps of the five-tone scale above the tonic.
    char stroke = 0;  ///< The letter of a drum stroke; 0 for a pitched note.
    Ornament ornament = Ornament::kNone;
};

struct Line {
    std::vector<Note> notes;
    int bars = 0;
};

/// Throws std::invalid_argument for an unknown sign or a bar of the wrong length.
Line ParseLine(std::string_view text, int beats_per_bar);

int SemitonesOfStep(int step);

}  // namespace tessaral::tools::sound
