// How word of a computer ruler's doings reaches the screen.
#pragma once

#include <optional>
#include <string_view>

#include "ui/dialogs/message_box.h"

namespace tessaral {

/// It comes unasked, so it stays a little longer than other notices.
constexpr int kNewsUnits = 3;

inline void TellNews(std::string_view text) { ShowTimedMessage(text, std::nullopt, kNewsUnits); }

/// For what is done to a player's own cities and officers.
inline void WarnPlayer(std::string_view text) { ShowTimedMessage(text, SoundEffect::kAttention, kNewsUnits); }

}  // namespace tessaral
