// What message scripts show. The user interface implements it; as it stands it does nothing and answers no.
#pragma once

#include <optional>
#include <string_view>

#include "core/records/ids.h"
#include "framework/base/geometry.h"

namespace tessaral {

/// Script windows stay open, even between scripts, until one closes them.
inline constexpr int kScriptWindowCount = 3;
inline constexpr int kItemPictureWindow = 0;
inline constexpr int kScenePictureWindow = 2;

/// Texts are Big5. Positions are relative to the game area, and none means centred. A slot is always below
/// `kScriptWindowCount`, but may hold no window, or already hold one when another is opened in it.
class ScriptPresenter {
public:
    virtual ~ScriptPresenter() = default;

    virtual bool AskYesNo(std::string_view /*text*/) { return false; }
    /// A box without buttons or sound, for 2 message-time units.
    virtual void ShowTimedBox(std::string_view /*text*/, std::optional<int> /*y*/) {}
    /// A centred box without sound that waits for its button.
    virtual void ShowOkBox(std::string_view /*text*/) {}
    virtual void ShowSpeech(OfficerId /*speaker*/, std::string_view /*text*/, std::optional<Point> /*at*/) {}

    /// A speech window with the portrait on the left and no text yet.
    virtual void OpenSpeechWindow(int /*slot*/, OfficerId /*speaker*/, std::optional<Point> /*at*/) {}
    /// Repaints the window's text area, 280 by 96 at (80, 8), with its background.
    virtual void ClearWindowText(int /*slot*/) {}
    /// Draws a balloon at (80, 40) of the window, whose text area has just been cleared.
    virtual void DrawWindowText(int /*slot*/, std::string_view /*text*/) {}
    /// Opens an entry of ESTL.JX in slot `kScenePictureWindow`.
    virtual void OpenScenePicture(int /*picture*/) {}
    /// Opens a 96 by 96 window in slot `kItemPictureWindow`, centred and rounded up to multiples of 8.
    virtual void OpenItemPicture(ItemId /*item*/) {}
    virtual void CloseWindow(int /*slot*/) {}

    /// Waits so many message-time units, or until a key or click.
    virtual void Wait(int /*units*/) {}
};

/// The presenter must outlive its use; null selects the one that does nothing.
void SetScriptPresenter(ScriptPresenter* presenter);

}  // namespace tessaral
