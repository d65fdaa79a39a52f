// The layout of LOGO.JX, for the game and the data compiler: a palette of 16 colours and two compressed pictures.
#pragma once

#include <cstddef>
#include <string_view>

#include "framework/base/geometry.h"

namespace tessaral {

inline constexpr std::size_t kLogoFileSize = 8463;
inline constexpr int kLogoColours = 16;

struct LogoPicture {
    /// Of its drawing.
    std::string_view name;
    /// Of its compressed stream.
    std::size_t offset;
    /// In the play area.
    Rect place;
};

inline constexpr LogoPicture kLogoPictures[] = {
    {"logo_emblem", 48, {216, 96, 208, 112}},
    {"logo_name", 7260, {184, 224, 272, 40}},
};

}  // namespace tessaral
