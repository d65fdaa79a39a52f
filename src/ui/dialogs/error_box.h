// The host's own boxes for errors, which work without the game's files. Texts are Big5.
#pragma once

#include <string_view>

namespace tessaral {

void ShowErrorBox(std::string_view text);
/// True for Retry, false for Cancel.
bool AskRetryBox(std::string_view text);

}  // namespace tessaral
