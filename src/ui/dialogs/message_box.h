// The box in which the game tells short texts and asks its yes-or-no questions. It is sized to its text, which is
// Big5, is printed as it stands and is not wrapped. Where `y` is not given the box is centred.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/script/format_message.h"
#include "framework/sound/sound_effects.h"
#include "ui/windows/window.h"

namespace tessaral {

/// How long a notice stays, in message-speed units.
inline constexpr int kNoticeUnits = 2;

/// Without buttons; goes after a pause, or at a key or click.
void ShowTimedMessage(std::string_view text, std::optional<SoundEffect> sound = std::nullopt, int units = kNoticeUnits,
                      std::optional<int> y = std::nullopt);

/// Waits for its button or a right click.
void ShowOkMessage(std::string_view text, std::optional<SoundEffect> sound = std::nullopt,
                   std::optional<int> y = std::nullopt);

/// Opens with "yes" under the pointer. A right click is "no".
bool AskYesNo(std::string_view text);

/// The everyday notices: a refusal or plain news, and good news.
inline void ShowTimedText(std::string_view text) { ShowTimedMessage(text, SoundEffect::kFailure); }
inline void ShowSuccessText(std::string_view text) { ShowTimedMessage(text, SoundEffect::kSuccess); }

/// The same for a numbered message: `ShowMessageNumber(msg::kNoSoldiers, officer)`.
template <typename... Given>
void ShowMessageNumber(MessageTaking<Given...> message, const Given&... arguments) {
    ShowTimedText(FormatMessage(message, arguments...));
}
template <typename... Given>
void ShowSuccessMessage(MessageTaking<Given...> message, const Given&... arguments) {
    ShowSuccessText(FormatMessage(message, arguments...));
}

/// On the screen for as long as the object lives: `MessageBox notice(text);` keeps a notice up during some work.
class MessageBox final : public DialogWindow {
public:
    enum class Kind { kNotice, kOk, kQuestion };

    explicit MessageBox(std::string_view text, std::optional<int> y = std::nullopt, Kind kind = Kind::kNotice);
    ~MessageBox() override;

    void DrawContent() override;

private:
    void AddButtons(Kind kind, Point size);

    DialogStateScope outer_dialog_;
    std::string text_;
};

}  // namespace tessaral
