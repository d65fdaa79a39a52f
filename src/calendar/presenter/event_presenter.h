// All that the events of the calendar show to the player or ask of him. The events themselves mostly speak through
// the shorthands of narration.h.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "core/records/ids.h"
#include "framework/sound/music.h"
#include "framework/sound/sound_effects.h"
#include "ui/dialogs/scene_pictures.h"

namespace tessaral {

/// The numbers are entries of ESTL.JX.
enum class EventPicture {
    kRiot,
    kPlague,
    kLocusts,
    kTyphoon,
    kFlood,
    kGoodHarvest,
    kPoorHarvest,
    kFuneral,
    kRebellion,
    kUprising,
};

/// News that concerns a player waits for his button.
constexpr SceneCaption CaptionFor(bool concerns_player) {
    return concerns_player ? SceneCaption::kWithOk : SceneCaption::kTimed;
}

/// Where a speech window stands. The lower ones have the portrait on the right, so that speakers face each other.
enum class SpeechPlace {
    kCentre,
    kUpper,
    kLower,
    // With the portrait on the other side:
    kUpperMirrored,
    kLowerMirrored,
    // For a conversation of three:
    kTopOfThree,
    kMiddleOfThree,
    kBottomOfThree,
};

/// A speech window, open for as long as the object lives.
class OpenSpeech {
public:
    virtual ~OpenSpeech() = default;

    /// Waits so many message-speed units, and leaves the words standing.
    virtual void Say(std::string_view text, int units) = 0;
    virtual void Clear() = 0;
};

/// Texts are Big5.
class EventPresenter {
public:
    virtual ~EventPresenter() = default;

    virtual void ShowNotice(std::string_view text, std::optional<SoundEffect> sound, int units) = 0;
    virtual void ShowOkBox(std::string_view text, std::optional<SoundEffect> sound) = 0;
    virtual void ShowPicture(EventPicture picture, std::string_view text, std::optional<SoundEffect> sound,
                             SceneCaption caption) = 0;
    /// The picture of a disaster or a harvest, above the names of the cities that it has come to.
    virtual void ShowAffectedCities(EventPicture picture, const CityList& cities, std::string_view text) = 0;
    /// Scrolls the map to a city that is taking up arms.
    virtual void PointOutRevolt(CityId city) = 0;
    virtual std::unique_ptr<OpenSpeech> OpenSpeechWindow(OfficerId speaker, SpeechPlace place) = 0;

    virtual bool AskYesNo(std::string_view text) = 0;
    /// Nothing when the menu is closed.
    virtual std::optional<int> ChooseFromMenu(std::span<const std::string_view> items) = 0;
    /// One of the officers must be chosen.
    virtual OfficerId ChooseOfficer(const OfficerList& officers, std::string_view title) = 0;

    /// Plays the dirge once, and gives the piece that it interrupts.
    virtual std::optional<MusicPiece> BeginMourning() = 0;
    /// A key or a button cuts the music short.
    virtual void WaitForMusicEnd() = 0;
    virtual void EndMourning(std::optional<MusicPiece> interrupted) = 0;
};

EventPresenter& GetEventPresenter();
/// The presenter must outlive its use; null restores the screen.
void SetEventPresenter(EventPresenter* presenter);

}  // namespace tessaral
