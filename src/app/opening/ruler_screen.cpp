/*
 * Runs the modal screen on which forces are taken, given back or founded. A force button or a city
 * on the map leads to `Choose`, which changes the `PlayerChoice` and the game records at once and
 * then redraws the whole screen from them, so the controls hold no state of their own that could
 * fall out of step. Between such redraws, pointing and dragging paint single cities, buttons and
 * the banner directly. The window is shown and removed while the palette is black.
 */
#include "app/opening/ruler_screen.h"

#include "app/opening/new_ruler_dialogs.h"
#include "app/opening/ruler_panel.h"
#include "core/records/city.h"
#include "core/records/force.h"
#include "core/records/game_state.h"
#include "core/rules/territory.h"
#include "framework/input/message_pump.h"
#include "framework/text/big5.h"
#include "ui/art/button_sheet.h"
#include "ui/drawing/caption_bar.h"
#include "ui/map/country_map.h"
#include "ui/screen/help_topics.h"
#include "ui/screen/palettes.h"
#include "ui/screen/screen_layout.h"
#include "ui/widgets/picture_buttons.h"
#include "ui/widgets/text_buttons.h"
#include "ui/windows/window.h"

namespace tessaral {
namespace {

constexpr Rect kMapRect = RectFromPoints({8, 36}, kCountryMapSize);
constexpr Rect kPanelRect{392, 240, 240, 156};
constexpr Rect kTitleBar{8, 4, 200, 26};
constexpr Rect kCountBar{392, 4, 144, 26};
constexpr Point kAcceptPosition{544, 4};
constexpr Point kCancelPosition{584, 4};

constexpr Rect kFirstButton{404, 36, 68, 28};
constexpr int kButtonColumns = 3;
constexpr Point kButtonStep{80, 28};
// Exactly the gap between two columns: a step of 80 less a button of 68. The first column's marks
// begin at 404 - 12 = 392, in line with the panel.
constexpr int kColourMarkWidth = 12;

constexpr ButtonLook kComputerLook{.face = Dither::kBlueGreen, .caption = colour::kSkin};
constexpr ButtonLook kPlayerLook = kRedTanLook;

// Fills row by row: index 4 is column 1 of row 1, at x 404 + 80 = 484 and y 36 + 28 = 64. The 21
// buttons take seven rows and end at y 232, just above the panel at 240.
constexpr Rect ButtonPlace(int index) {
    return RectAtOrigin(kFirstButton, {index % kButtonColumns * kButtonStep.x, index / kButtonColumns * kButtonStep.y});
}

std::string GetForceLabel(ForceId force) {
    return IsForceDestroyed(force) ? std::string("新君主"_big5) : GetForceName(force);
}

class NewRulerScreen final : public DialogWindow {
public:
    // The scenario's rulers and up to `kMaxNewForces` free slots get enabled buttons, capped at
    // the number of slots: 10 rulers give 13, but 20 give 21 and not 23. `buttons_` is filled in
    // slot order, since the other methods look a button up by its force's `index()`.
    NewRulerScreen(PlayerChoice& choice, std::string_view title)
        : DialogWindow(GetPlayArea(), std::nullopt),
          choice_(choice),
          title_(title),
          forces_in_use_(std::min(GetRulerCount() + kMaxNewForces, kForceCount)) {
        // The grid is always full, so that a scenario of few forces does not leave a hole in the screen.
        for (int index = 0; index < kForceCount; ++index) {
            TextButton& button = Add<TextButton>(kFirstForceButton + index, ButtonPlace(index), "", kComputerLook);
            button.SetEnabled(index < forces_in_use_);
            buttons_.push_back(&button);
        }
        Add<BitmapButton>(kAcceptRulersButton, kAcceptPosition, kButtonSheet.Faces("ok"));
        Add<BitmapButton>(kCancelRulersButton, kCancelPosition, kButtonSheet.Faces("cancel"));
    }

    void DrawContent() override {
        DrawBar(kTitleBar, title_);
        DrawBar(kCountBar, Format("選擇君主 %s 人"_big5, FullWidthDigit(choice_.PlayerCount())));
        DrawMap();
        // The count is applied to the leading slots, so a force beyond it would have a disabled
        // button without a caption.
        for (ForceId force : IdRange<ForceId>(ForceId{ForceId::kFirst}, forces_in_use_)) DressButton(force);
        for (int index = forces_in_use_; index < kForceCount; ++index) CoverColourMark(*buttons_[index]);
        DrawRulerPanel(Context().Within(kPanelRect), choice_, last_chosen_);
    }

    void OnTick(EventRecord& /*event*/) override {
        // While a dialog lies on top, the map beneath must not react to the pointer.
        if (IsActive()) PointAt(CityUnder(GetPointerPosition()));
    }

private:
    DrawContext MapContext() const { return Context().Within(kMapRect); }
    // Takes a point of the screen, not of the window, and makes it relative to the map's corner.
    CityId CityUnder(Point screen_point) const {
        return FindCityAtMapPoint(screen_point - MapContext().Clip().Position());
    }

    void DrawBar(const Rect& place, std::string_view text) const {
        DrawContext bar = Context().Within(place);
        bar.Clear(colour::kInk);
        bar.OutlineRect(bar.Bounds(), colour::kTan);
        // Centres the text by its byte count, which works for Big5 because a two-byte character is
        // as wide as two narrow glyphs. Text in another encoding would be off centre.
        bar.DrawTextAt((place.Size() - Point{static_cast<int>(text.size()) * kNarrowGlyphWidth, kGlyphHeight}) / 2,
                       text);
    }

    void DrawCity(CityId city, bool highlighted) const {
        DrawCityFlag(MapContext(), city);
        // Highlighting inverts the mark: a player's city loses it and any other city gains it, so
        // that the change shows on both.
        DrawCityIcon(MapContext(), city, IsPlayerCity(city) != highlighted ? CityIcon::kMarked : CityIcon::kUnmarked);
    }

    void DrawMap() const {
        Context().OutlineRect(InsetRect(kMapRect, -1), colour::kTan);
        DrawWholeMapPicture(MapContext());
        for (CityId city : AllCities()) DrawCity(city, false);
        // The banner has to be painted again, and last, because the whole map has just been drawn
        // over it.
        if (!IsNoCity(pointed_city_)) DrawCityBanner(MapContext(), pointed_city_);
    }

    /// Sets its caption and colours, and draws the force's mark beside it.
    void DressButton(ForceId force) {
        TextButton& button = *buttons_[force.index()];
        button.SetCaption(GetForceLabel(force));
        button.SetLook(IsPlayerForce(force) ? kPlayerLook : kComputerLook);

        // The old mark is covered even where no new one follows, or a dissolved force would leave
        // its colour beside the button.
        const Rect mark = CoverColourMark(button);
        if (IsForceDestroyed(force)) return;
        Context().FillRect(mark, colour::kBlack);
        FillWithForceColour(Context(), InsetRect(mark, 1), force);
    }

    /// Gives the place of the mark.
    Rect CoverColourMark(const TextButton& button) const {
        // The background is painted through the main context, which counts from the screen's
        // corner, hence the shift by `Origin()`. The rectangle returned is still relative to the
        // window, as `DressButton` needs it.
        const Rect mark{button.GetRect().x - kColourMarkWidth, button.GetRect().y, kColourMarkWidth, kFirstButton.h};
        GetMainContext().FillTiledBackground(RectAtOrigin(mark, Origin()));
        return mark;
    }

    /// The banner comes with the first city that is pointed at, and names the last.
    void PointAt(CityId city) {
        if (IsNoCity(city) || city == pointed_city_) return;
        pointed_city_ = city;
        DrawCityBanner(MapContext(), city);
    }

    void Highlight(CityId city, bool on) {
        DrawCity(city, on);
        // A city without an owner has no button to press along with it.
        if (IsCityUnowned(city)) return;
        TextButton& button = *buttons_[GetCityOwner(city).index()];
        button.SetPressed(on);
        RedrawControl(button);
    }

    /// Follows the pointer over the map while the button is held, and gives the city on which it is released.
    CityId TrackCities(Point pressed_at) {
        CityId held;
        // The first pass uses the point of the press itself, so the city there lights up before
        // the mouse is read again.
        for (PointerState pointer{pressed_at, true};; pointer = ReadMouse()) {
            if (const CityId city = CityUnder(pointer.position); city != held) {
                // Going from city A to city B restores A, stores B in `held` and then highlights
                // B. Nothing is redrawn while the pointer stays on one city.
                Highlight(std::exchange(held, city), false);
                Highlight(held, true);
                PointAt(held);
            }
            // Tested after the position is handled, so that the city under the release counts,
            // even if the pointer reached it in that very reading.
            if (!pointer.left) break;
            IdleUntilInput();
        }
        Highlight(held, false);
        return held;
    }

    void OnFreeAreaClick(Point point) override {
        if (!RectContainsPoint(point, kMapRect)) return;
        // The click is relative to the window, while `TrackCities` works in screen coordinates
        // like the mouse.
        const CityId city = TrackCities(Origin() + point);
        // Releasing where there is no city cancels the click. The city matters only for a
        // founding; an existing force is toggled whichever of its cities was hit.
        if (!IsNoCity(city)) Choose(GetCityOwner(city), city);
    }

    void OnCommand(int id) override {
        if (id == kAcceptRulersButton || id == kCancelRulersButton) return EndModalLoop(id);
        // Any other command is taken for a force button: 256 gives the first force, 258 the third.
        // No city goes with it, so the founding starts without one.
        Choose(ForceId{ForceId::kFirst + id - kFirstForceButton}, kNoCity);
    }

    /// Where there is no force yet, the player founds one.
    void Choose(ForceId force, CityId city) {
        if (IsForceDestroyed(force)) {
            // The founding dialogs run while this screen's own modal loop is still waiting, hence
            // a dialog state of their own.
            const DialogStateScope own_loop;
            force = AskForNewForce(choice_, city);
            // Giving up the founding leaves the panel on the force chosen before.
            if (IsNoForce(force)) return;
        } else {
            choice_.Toggle(force);
        }
        // Set even if `Toggle` gave the force back or had no room for it; the panel then shows
        // just its frame.
        last_chosen_ = force;
        const ScreenUpdateBatch batch;
        Draw();
    }

    // The caller's object, changed with each choice. Cancelling only makes the result false; it
    // takes back nothing chosen so far.
    PlayerChoice& choice_;
    // A view, so the caller's title must outlive the screen.
    std::string_view title_;
    /// The forces in play and the slots for new ones; the buttons after them are disabled.
    int forces_in_use_;
    std::vector<TextButton*> buttons_;
    CityId pointed_city_;
    ForceId last_chosen_;
};

// `shown` lasts until the return, after the fade to black, so the player does not see the window
// being taken away.
bool RunBehindFades(NewRulerScreen& screen) {
    const ShownWindow shown(screen);
    FadeToSeasonPalette();
    const bool accepted = RunModalLoop() == kAcceptRulersButton;
    FadeToBlack();
    return accepted;
}

}  // namespace

// The background is painted in the dark before the window opens. The last fade is needed because
// `RunBehindFades` leaves the palette black, whether the choice was accepted or not.
bool RunRulerChoice(PlayerChoice& choice, std::string_view scenario_title) {
    const HelpContextScope help(help_topic::kRulerChoice);
    NewRulerScreen screen(choice, scenario_title);
    FadeToBlack();
    PaintMainViewBackground();
    const bool accepted = RunBehindFades(screen);
    FadeToSeasonPalette();
    return accepted;
}

}  // namespace tessaral
