// Puts the boxes, speeches and pictures of message scripts on the screen.
#pragma once

#include <array>
#include <memory>

#include "core/script/script_presenter.h"
#include "ui/windows/window.h"

namespace tessaral {

// Keeps the windows that a script opens in one array of slots, each from the call that opens it
// until it is closed or replaced or the presenter is destroyed.
class ScreenScriptPresenter final : public ScriptPresenter {
public:
    // Closes from the first slot to the last; left to the array itself, the windows would go in
    // reverse order.
    ~ScreenScriptPresenter() override { CloseAllWindows(); }

    bool AskYesNo(std::string_view text) override;
    void ShowTimedBox(std::string_view text, std::optional<int> y) override;
    void ShowOkBox(std::string_view text) override;
    void ShowSpeech(OfficerId speaker, std::string_view text, std::optional<Point> at) override;

    void OpenSpeechWindow(int slot, OfficerId speaker, std::optional<Point> at) override;
    void ClearWindowText(int slot) override;
    void DrawWindowText(int slot, std::string_view text) override;
    void OpenScenePicture(int picture) override;
    void OpenItemPicture(ItemId item) override;
    void CloseWindow(int slot) override;
    void CloseAllWindows();

    void Wait(int units) override;

private:
    // Owns the windows; null where none is open.
    std::array<std::unique_ptr<StandardWindow>, kScriptWindowCount> windows_;
};

}  // namespace tessaral
