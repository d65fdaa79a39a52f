// Screens change behind palette fades: to black, draw, and on to the new screen's colours.
// Palettes are triplets of blue, red and green. A fade takes 16 steps of 1/60 second.
#pragma once

#include "framework/base/bytes.h"

namespace tessaral {

enum class PaletteKind {
    k16Colours,   ///< 48 bytes of 0 to 15
    k256Colours,  ///< 768 bytes of 0 to 255
};

/// These two take components of 0 to 15.
void SetGamePaletteRange(int first, int count, ByteSpan triplets);
void FadeGamePaletteRange(int first, int count, ByteSpan triplets);

void FadeToPalette(PaletteKind kind, ByteSpan palette);
void FadeToBlack();
/// Around a picture that has 256 colours even on a screen whose other fades touch only 16.
void FadeAllColoursToBlack();
void SetBlackPalette();

/// Fades to the colours of the map in the current season, which are also those of every ordinary screen.
void FadeToSeasonPalette();

void ClearGameScreen();

}  // namespace tessaral
