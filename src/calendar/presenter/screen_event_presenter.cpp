/*
 * Carries out the presentation calls of the calendar with the dialogs, the map and the music. Most
 * calls pass almost straight to a ui function, but speech and disaster news need work here: a
 * SpeechPlace becomes an anchor and a portrait side, and a list of cities becomes a panel sized to
 * fit it. Mourning is spread over several calls, and the caller carries the interrupted piece from
 * the first to the last.
 */
#include "calendar/presenter/screen_event_presenter.h"

#include <algorithm>

#include "core/records/city.h"
#include "core/rules/territory.h"
#include "core/state/preferences.h"
#include "framework/input/keys.h"
#include "framework/input/pointer.h"
#include "ui/dialogs/list_menu.h"
#include "ui/dialogs/message_box.h"
#include "ui/dialogs/speech_window.h"
#include "ui/drawing/colours.h"
#include "ui/map/map_animation.h"
#include "ui/screen/screen_layout.h"
#include "ui/tables/officer_selection.h"

namespace tessaral {
namespace {

constexpr int kStepsOfSilence = 30;

// The width is the left margin and five cells: 8 + 5 * 40 = 208. Change one and the others must
// follow.
constexpr int kCityPanelWidth = 208;
constexpr int kCityPanelMargin = 8;
constexpr int kCitiesPerRow = 5;
constexpr Point kCityCell{40, 20};
constexpr int kHeightOfOneRowPanel = 32;

/// By picture.
constexpr std::optional<SoundEffect> kPictureSounds[] = {
    SoundEffect::kRebellion, SoundEffect::kPlague,      SoundEffect::kLocusts, SoundEffect::kStorm,
    SoundEffect::kStorm,     SoundEffect::kGoodHarvest, SoundEffect::kPlague,  std::nullopt,
    SoundEffect::kRebellion, SoundEffect::kRebellion,
};

int CityPanelY() {
    switch (GetGameArea().Size().y) {
        case 400: return 316;
        case 480: return 348;
        default: return 380;
    }
}

// Up to five cities give a height of 32, six give 52, eleven 72. Taking one off before the
// division keeps a full row from adding an empty one.
Rect PlaceCityPanel(int cities) {
    const Point size{kCityPanelWidth, (cities - 1) / kCitiesPerRow * kCityCell.y + kHeightOfOneRowPanel};
    return RectFromPoints({TruncateToGrid((GetGameArea().Size().x - size.x) / 2), CityPanelY()}, size);
}

// Index 6, the seventh city, goes to x 48 and y 28: second column, second row.
void DrawCityNames(DrawContext context, const CityList& cities) {
    for (int index = 0; CityId city : cities) {
        const Point position{kCityPanelMargin + index % kCitiesPerRow * kCityCell.x,
                             kCityPanelMargin + index / kCitiesPerRow * kCityCell.y};
        context.SetTextColour(IsPlayerCity(city) ? colour::kRed : colour::kWhite);
        context.PrintAt(position, "%4s", GetCityName(city));
        ++index;
    }
}

// Empty for the centre, which leaves the placing to the speech window. A mirrored place shares its
// anchor with the plain one; only SideOf tells them apart.
std::optional<Point> PositionOf(SpeechPlace place) {
    switch (place) {
        case SpeechPlace::kCentre: break;
        case SpeechPlace::kUpper:
        case SpeechPlace::kUpperMirrored: return GetUpperSpeechAnchor();
        case SpeechPlace::kLower:
        case SpeechPlace::kLowerMirrored: return GetLowerSpeechAnchor();
        case SpeechPlace::kTopOfThree: return GetUpperSpeechAnchor() - Point{0, 16};
        case SpeechPlace::kMiddleOfThree: return GetUpperSpeechAnchor() + Point{0, 120};
        case SpeechPlace::kBottomOfThree: return GetLowerSpeechAnchor() + Point{0, 16};
    }
    return std::nullopt;
}

PortraitSide SideOf(SpeechPlace place) {
    const bool right =
        place == SpeechPlace::kLower || place == SpeechPlace::kUpperMirrored || place == SpeechPlace::kBottomOfThree;
    return right ? PortraitSide::kRight : PortraitSide::kLeft;
}

class ScreenSpeech final : public OpenSpeech {
public:
    ScreenSpeech(OfficerId speaker, SpeechPlace place) : window_(speaker, PositionOf(place), SideOf(place)) {}

    void Say(std::string_view text, int units) override {
        // Nothing is cleared after the wait, so the words stand until the next Say or Clear.
        window_.SetText(text);
        WaitMessageSpeed(units);
    }
    void Clear() override { window_.ClearText(); }

private:
    SpeechWindow window_;
};

}  // namespace

void ScreenEventPresenter::ShowNotice(std::string_view text, std::optional<SoundEffect> sound, int units) {
    ShowTimedMessage(text, sound, units);
}

void ScreenEventPresenter::ShowOkBox(std::string_view text, std::optional<SoundEffect> sound) {
    ShowOkMessage(text, sound);
}

void ScreenEventPresenter::ShowPicture(EventPicture picture, std::string_view text, std::optional<SoundEffect> sound,
                                       SceneCaption caption) {
    ShowScenePictureWithMessage(ToNumber(picture), text, sound, caption);
}

void ScreenEventPresenter::ShowAffectedCities(EventPicture picture, const CityList& cities, std::string_view text) {
    // A local, so that the names stay up until ShowPicture has returned.
    StandardWindow panel(PlaceCityPanel(static_cast<int>(cities.size())), FrameStyle::kStudded);
    DrawCityNames(panel.Context(), cities);
    const bool concerns_player = std::any_of(cities.begin(), cities.end(), IsPlayerCity);
    // One city of a player is enough to make the news wait for the button. The sound is looked up
    // by the picture's number, so the table must keep the order of EventPicture.
    ShowPicture(picture, text, kPictureSounds[ToNumber(picture)], CaptionFor(concerns_player));
}

void ScreenEventPresenter::PointOutRevolt(CityId city) { PlayMapAnimationAtCity(city, MapAnimation::kRevolt); }

std::unique_ptr<OpenSpeech> ScreenEventPresenter::OpenSpeechWindow(OfficerId speaker, SpeechPlace place) {
    return std::make_unique<ScreenSpeech>(speaker, place);
}

// Qualified, since the bare name would find this method again and recurse without end.
bool ScreenEventPresenter::AskYesNo(std::string_view text) { return tessaral::AskYesNo(text); }

std::optional<int> ScreenEventPresenter::ChooseFromMenu(std::span<const std::string_view> items) {
    return ShowListMenu(items);
}

OfficerId ScreenEventPresenter::ChooseOfficer(const OfficerList& officers, std::string_view title) {
    return SelectOfficer(officers, {.title = std::string(title),
                                    .columns = kOfficerLoyaltyColumns,
                                    .sort = OfficerColumn::kLoyalty,
                                    .flags = TableFlag::kRequired});
}

std::optional<MusicPiece> ScreenEventPresenter::BeginMourning() {
    // Asked before the dirge starts, or the answer would be the dirge itself.
    const std::optional<MusicPiece> interrupted = GetCurrentMusic();
    PlayMusic(MusicPiece::kDirge);
    // Without repeat the piece ends by itself, which WaitForMusicEnd relies on when no key or
    // button is pressed.
    SetMusicRepeat(false);
    return interrupted;
}

void ScreenEventPresenter::WaitForMusicEnd() {
    while (IsMusicPlaying()) {
        if (IsKeyWaiting() || IsAnyButtonDown()) return StopMusic();
    }
}

void ScreenEventPresenter::EndMourning(std::optional<MusicPiece> interrupted) {
    WaitSteps(kStepsOfSilence);
    WaitForMusicEnd();
    // A battle's closing fanfare is not taken up again.
    if (interrupted && interrupted != MusicPiece::kVictory && interrupted != MusicPiece::kDefeat) {
        PlayMusic(*interrupted);
    }
}

}  // namespace tessaral
