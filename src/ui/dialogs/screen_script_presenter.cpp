/*
 * Carries out what a message script asks for. Boxes and questions go straight to the message box
 * functions, while speech windows and pictures stay open in numbered slots of windows_, where
 * later calls draw into them or close them. Opening a window in a slot closes what the slot held,
 * and the text calls do nothing for a slot without a window.
 */
#include "ui/dialogs/screen_script_presenter.h"

#include "core/state/preferences.h"
#include "ui/dialogs/balloon.h"
#include "ui/dialogs/message_box.h"
#include "ui/dialogs/scene_pictures.h"
#include "ui/dialogs/speech_window.h"
#include "ui/screen/screen_layout.h"

namespace tessaral {
namespace {

constexpr Rect kTextArea{80, 8, 280, 96};
constexpr Point kBalloonAnchor{80, 40};

/// Scripts place things in the play area, so that a scene looks the same on every screen.
std::optional<Point> OnSurface(std::optional<Point> position) {
    // An absent position stays absent, which leaves the choice of place to the function that
    // receives it.
    if (position) *position += GetPlayArea().Position();
    return position;
}

}  // namespace

// The qualifier is needed: the plain name would find this method, which would then call itself
// without end.
bool ScreenScriptPresenter::AskYesNo(std::string_view text) { return tessaral::AskYesNo(text); }

void ScreenScriptPresenter::ShowTimedBox(std::string_view text, std::optional<int> y) {
    if (y) *y += GetPlayArea().y;
    ShowTimedMessage(text, std::nullopt, kNoticeUnits, y);
}

void ScreenScriptPresenter::ShowOkBox(std::string_view text) { ShowOkMessage(text); }

void ScreenScriptPresenter::ShowSpeech(OfficerId speaker, std::string_view text, std::optional<Point> at) {
    ShowOfficerSpeech(speaker, text, OnSurface(at));
}

void ScreenScriptPresenter::OpenSpeechWindow(int slot, OfficerId speaker, std::optional<Point> at) {
    // Closed first, because the assignment alone would build the new window while the old one was
    // still there.
    CloseWindow(slot);
    windows_.at(slot) = std::make_unique<SpeechWindow>(speaker, OnSurface(at));
}

void ScreenScriptPresenter::ClearWindowText(int slot) {
    if (const auto& window = windows_.at(slot)) window->Context().FillTiledBackground(kTextArea);
}

void ScreenScriptPresenter::DrawWindowText(int slot, std::string_view text) {
    if (const auto& window = windows_.at(slot)) DrawTextBalloonLeft(window->Context(), kBalloonAnchor, text);
}

void ScreenScriptPresenter::OpenScenePicture(int picture) {
    CloseWindow(kScenePictureWindow);
    windows_[kScenePictureWindow] = std::make_unique<ScenePicture>(picture);
}

void ScreenScriptPresenter::OpenItemPicture(ItemId item) {
    CloseWindow(kItemPictureWindow);
    windows_[kItemPictureWindow] = std::make_unique<ItemPicture>(item);
}

// A slot out of range throws from at(); one that is already empty stays as it is.
void ScreenScriptPresenter::CloseWindow(int slot) { windows_.at(slot).reset(); }

void ScreenScriptPresenter::CloseAllWindows() {
    for (auto& window : windows_) window.reset();
}

void ScreenScriptPresenter::Wait(int units) { WaitMessageSpeed(units); }

}  // namespace tessaral
