// The 256 colours of the surface. Entries 0..9 and 246..255 are the system's and never change.
//
// Palette data is a run of triplets in the order blue, red, green. Outside the 256-colour mode, index 0 of every call
// here is entry 16, which is colour 0.
#pragma once

#include "framework/base/bytes.h"
#include "platform/bitmap.h"

namespace tessaral {

inline constexpr int kBytesPerTriplet = 3;

/// Whether palette data has components of 0..15 (the normal state) or of 0..255.
enum class ComponentWidth { k4Bits, k8Bits };
void SetPaletteComponentWidth(ComponentWidth width);

/// Sets `count` entries at once, as far as there are triplets for them.
void SetPaletteEntries(int first, int count, ByteSpan triplets);

/// Fades `count` entries from their present colours to the triplets, waiting `wait` sixtieths of a second a step.
void FadePaletteToTable(int first, int count, ByteSpan triplets, int steps, int wait);

/// Chooses the entries that show the game's colours; the others are left to the system, as a movie needs. The game's
/// colours are remembered, and come back with their entries.
void SetPaletteRange(int first, int count);

/// Goes back to the initial colours.
void BuildColorTable();
const platform::Palette& GetColorTable();

}  // namespace tessaral
