/*
 * Shows a speaker's portrait and name in a window and swaps the balloons beside them. The portrait
 * and name are drawn once, by the constructor; later calls touch only the text area. The stored
 * side selects the layout table again at every call, so drawing and wiping agree on the place.
 */
#include "ui/dialogs/speech_window.h"

#include "core/records/officer.h"
#include "core/state/preferences.h"
#include "ui/dialogs/balloon.h"
#include "ui/drawing/portraits.h"
#include "ui/screen/screen_layout.h"

namespace tessaral {
namespace {

struct SpeechLayout {
    Point portrait;
    Point name;
    Point balloon_anchor;
    Rect text_area;
    void (*draw_balloon)(const DrawContext&, Point, std::string_view);
};

// The text area is what ClearText wipes, so it must hold the whole balloon and stay off the
// portrait: x 80 to 364 here, 4 to 288 in the mirrored table, whose portrait starts at 292.
constexpr SpeechLayout kPortraitLeft{{12, 12}, {8, 100}, {80, 40}, {80, 12, 284, 80}, DrawTextBalloonLeft};
constexpr SpeechLayout kPortraitRight{{292, 12}, {296, 100}, {280, 40}, {4, 12, 284, 80}, DrawTextBalloonRight};

const SpeechLayout& LayoutFor(PortraitSide side) {
    return side == PortraitSide::kLeft ? kPortraitLeft : kPortraitRight;
}

Rect PlaceAt(std::optional<Point> position) {
    return position ? RectFromPoints(*position, kSpeechWindowSize) : CentreOnGrid(kSpeechWindowSize);
}

}  // namespace

void ShowOfficerSpeech(OfficerId officer, std::string_view text, std::optional<Point> position) {
    // The window is a temporary, so it goes at the end of this statement, after Say has waited.
    SpeechWindow(officer, position).Say(text);
}

SpeechWindow::SpeechWindow(OfficerId officer, std::optional<Point> position, PortraitSide side)
    : SpeechWindow(GetOfficerPortrait(officer), GetOfficerName(officer), position, side) {}

SpeechWindow::SpeechWindow(PersonId portrait, std::string_view name, std::optional<Point> position, PortraitSide side)
    : StandardWindow(PlaceAt(position), FrameStyle::kSpeech), side_(side) {
    const SpeechLayout& layout = LayoutFor(side_);
    const ScreenUpdateBatch batch;
    DrawPortrait(Context(), layout.portrait, portrait, kFramedPortrait);
    Context().DrawTextAt(layout.name, name);
}

void SpeechWindow::SetText(std::string_view text) {
    const SpeechLayout& layout = LayoutFor(side_);
    const ScreenUpdateBatch batch;
    // Without this, any part of the old balloon that the new one does not cover would stay.
    ClearText();
    layout.draw_balloon(Context(), layout.balloon_anchor, text);
}

void SpeechWindow::Say(std::string_view text) {
    SetText(text);
    WaitMessageSpeed(kSpeechUnits);
}

void SpeechWindow::ClearText() { Context().FillTiledBackground(LayoutFor(side_).text_area); }

}  // namespace tessaral
