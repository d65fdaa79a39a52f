// The names of the 16 colours that the interface draws with.
#pragma once

namespace tessaral::colour {

/// Also the transparent colour of images.
inline constexpr int kBlack = 0;

// These shift with the season.
inline constexpr int kMoss = 1;
inline constexpr int kBrown = 2;
inline constexpr int kOchre = 3;
inline constexpr int kOlive = 4;
/// The ground of every window, and the same all year.
inline constexpr int kNavy = 5;
inline constexpr int kGrey = 6;
inline constexpr int kSand = 7;

// These never change.
inline constexpr int kInk = 8;
inline constexpr int kBlue = 9;
inline constexpr int kRed = 10;
inline constexpr int kTan = 11;
inline constexpr int kGreen = 12;
inline constexpr int kSlate = 13;
inline constexpr int kSkin = 14;
inline constexpr int kWhite = 15;

}  // namespace tessaral::colour
