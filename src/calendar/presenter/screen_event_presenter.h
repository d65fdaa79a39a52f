// Puts the events of the calendar on the screen.
#pragma once

#include "calendar/presenter/event_presenter.h"

namespace tessaral {

// Turns each request into calls of the ui and sound functions and keeps no state of its own. What
// must outlast a call goes back to the caller, as the open speech window and the interrupted music
// do.
class ScreenEventPresenter final : public EventPresenter {
public:
    void ShowNotice(std::string_view text, std::optional<SoundEffect> sound, int units) override;
    void ShowOkBox(std::string_view text, std::optional<SoundEffect> sound) override;
    void ShowPicture(EventPicture picture, std::string_view text, std::optional<SoundEffect> sound,
                     SceneCaption caption) override;
    void ShowAffectedCities(EventPicture picture, const CityList& cities, std::string_view text) override;
    void PointOutRevolt(CityId city) override;
    std::unique_ptr<OpenSpeech> OpenSpeechWindow(OfficerId speaker, SpeechPlace place) override;

    bool AskYesNo(std::string_view text) override;
    std::optional<int> ChooseFromMenu(std::span<const std::string_view> items) override;
    OfficerId ChooseOfficer(const OfficerList& officers, std::string_view title) override;

    // Its result belongs in the later call of EndMourning, which takes that piece up again.
    std::optional<MusicPiece> BeginMourning() override;
    void WaitForMusicEnd() override;
    void EndMourning(std::optional<MusicPiece> interrupted) override;
};

}  // namespace tessaral
