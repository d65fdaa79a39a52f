// An officer speaks: his framed portrait, his name below it, and his words in a balloon.
#pragma once

#include <optional>
#include <string_view>

#include "core/records/ids.h"
#include "ui/windows/window.h"

namespace tessaral {

inline constexpr Point kSpeechWindowSize{368, 128};
/// How long a spoken line stays, in message-speed units.
inline constexpr int kSpeechUnits = 3;

/// Shows the line and goes after a pause, or at a key or click. `position` is on the surface; centred when not given.
void ShowOfficerSpeech(OfficerId officer, std::string_view text, std::optional<Point> position = std::nullopt);

enum class PortraitSide { kLeft, kRight };

/// For conversations, and for questions asked while the speaker stays: on the screen for as long as the object lives.
///
///     SpeechWindow ruler(officer, GetUpperSpeechAnchor());
///     ruler.Say(FormatMessage(...));
class SpeechWindow final : public StandardWindow {
public:
    /// Both open without a balloon.
    explicit SpeechWindow(OfficerId officer, std::optional<Point> position = std::nullopt,
                          PortraitSide side = PortraitSide::kLeft);
    SpeechWindow(PersonId portrait, std::string_view name, std::optional<Point> position = std::nullopt,
                 PortraitSide side = PortraitSide::kLeft);

    /// Replaces the balloon.
    void SetText(std::string_view text);
    /// The same, and then waits as long as a spoken line stays.
    void Say(std::string_view text);
    /// Takes the balloon away.
    void ClearText();

private:
    PortraitSide side_;
};

}  // namespace tessaral
