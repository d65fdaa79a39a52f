// The names of the 16 colours that the interface draws with.
#pragma once

namespace tessaral::colour {

/// Also the transparent colour of images.
inline constexpr int kBlack = 0;
/// The ground of every window. The other colours below 8 follow the season.
inline constexpr int kNavy = 5;
inline constexpr int kInk = 8;
inline constexpr int kBlue = 9;
inline constexpr int kRed = 10;
inline constexpr int kTan = 11;
inline constexpr int kGreen = 12;
inline constexpr int kSlate = 13;
inline constexpr int kSkin = 14;
inline constexpr int kWhite = 15;

}  // namespace tessaral::colour
