/*
 * Shows the formations as a block of buttons, with the description, terrain, weapon and a
 * six-cornered chart of ratings for the one selected. The same dialog serves to choose an
 * officer's formation and merely to look at what a force can do. A click turns a button's id into
 * a page, the page into a formation, and redraws the details. Nothing is stored while the dialog
 * runs; the choosing function writes the formation once the loop has ended without a cancel.
 */
#include "ui/dialogs/formation_dialog.h"

#include <array>

#include "core/records/force.h"
#include "core/records/officer.h"
#include "core/script/format_message.h"
#include "framework/base/run_state.h"
#include "framework/files/game_files.h"
#include "framework/text/big5.h"
#include "framework/timing/waits.h"
#include "messages/ui/formations.h"
#include "ui/art/button_sheet.h"
#include "ui/art/map_layout.h"
#include "ui/drawing/trigonometry.h"
#include "ui/screen/screen_layout.h"
#include "ui/widgets/picture_buttons.h"
#include "ui/widgets/text_buttons.h"
#include "ui/windows/movable_window.h"

namespace tessaral {
namespace {

constexpr Point kDialogSize{312, 236};
constexpr Point kPrompt{8, 12};
constexpr Point kOkButton{224, 8};
constexpr Point kCancelButton{264, 8};
constexpr Rect kFirstFormationButton{8, 32, 40, 20};
constexpr int kButtonsInRow = 4;
constexpr ButtonLook kFormationLook{.face = colour::kBlue, .caption = colour::kWhite, .pressed_face = colour::kRed};

constexpr Rect kNameBar{176, 32, 64, 16};
constexpr Rect kTerrainBar{248, 32, 32, 16};
constexpr Rect kWeaponBar{176, 52, 64, 16};
constexpr Rect kDescription{176, 72, 128, 156};

constexpr Rect kChart{8, 96, kFormationChart.width, kFormationChart.height};
constexpr Point kChartCentre{88, 160};
// A multiple of every axis's largest rating, so the whole-number division in DrawChart loses
// nothing.
constexpr int kChartRadius = 48;
constexpr Point kMovementFigure{96, 96};
constexpr Point kRangeFigure{96, 208};

// A button's id is this plus its page.
constexpr int kFirstFormationId = 256;
constexpr int kOkId = 512;
constexpr int kCancelId = 513;

struct FormationPage {
    Message<> description;
    /// The one that strengthens it.
    Weapon weapon = Weapon::kNone;
};

/// One for each button: the formations from kAwl on.
constexpr std::array<FormationPage, kFormationCount - 1> kPages{{
    {msg::kAwlFormation, Weapon::kHeavyCavalry},
    {msg::kHookFormation, Weapon::kRepeatingCrossbow},
    {msg::kBasketFormation},
    {msg::kCraneWingFormation},
    {msg::kFishScaleFormation},
    {msg::kCrescentFormation},
    {msg::kArrowheadFormation, Weapon::kChariot},
    {msg::kYokeFormation},
    {msg::kSerpentFormation, Weapon::kArmour},
    {msg::kSquareFormation, Weapon::kCatapult},
    {msg::kWildGeeseFormation},
    {msg::kNavalFormation, Weapon::kTowerShip},
}};

// One spoke of the chart: the rating it shows, the value that reaches the full radius, and its
// direction.
struct ChartAxis {
    int FormationRatings::*rating;
    int largest;
    int degrees;
};

// Listed in steps of 60 degrees round the centre. DrawChart joins neighbours in this order, so a
// swap would make the outline cross itself.
constexpr ChartAxis kAxes[] = {
    {&FormationRatings::movement, 24, -90},   {&FormationRatings::bow_attack, 16, -30},
    {&FormationRatings::bow_defence, 16, 30}, {&FormationRatings::range, 3, 90},
    {&FormationRatings::defence, 16, 150},    {&FormationRatings::attack, 16, 210},
};

RunState<RememberedPlace> remembered_place;

// Page 0 is formation number 1, as kPages leaves out kUnformed. DrawFormationInfo takes the same 1
// off again.
constexpr Formation FormationOfPage(int page) { return static_cast<Formation>(page + 1); }

// Centred in the game area, with x cut down to the grid, until a place has been remembered.
Rect PlaceDialog() {
    const Point centred = (GetGameArea().Size() - kDialogSize) / 2;
    return remembered_place->Or(RectFromPoints({TruncateToGrid(centred.x), centred.y}, kDialogSize));
}

/// Its modal loop is cancelled when the choice is to be thrown away.
class FormationDialog final : public DialogWindow {
public:
    /// Without an officer the formations are only looked at.
    FormationDialog(OfficerId officer, ForceId force)
        : DialogWindow(PlaceDialog()),
          choosing_(!IsNoOfficer(officer)),
          force_(force),
          shown_(choosing_ ? GetOfficerFormation(officer) : Formation::kAwl),
          chart_(LoadDataRange("A:MAPANM.JX", kFormationChart.offset, kFormationChart.Bytes())) {
        // When only looking there is nothing to accept, so this button is left out.
        if (choosing_) Add<BitmapButton>(kOkId, kOkButton, kButtonSheet.Faces("ok"));
        Add<BitmapButton>(kCancelId, kCancelButton, kButtonSheet.Faces("cancel"));
        for (int page = 0; page < std::ssize(kPages); ++page) {
            const Formation formation = FormationOfPage(page);
            // Four to a row: page 5 falls in column 1 of row 1, at x 48 and y 52.
            const Point offset{page % kButtonsInRow * kFirstFormationButton.w,
                               page / kButtonsInRow * kFirstFormationButton.h};
            buttons_[page] = &Add<OptionButton>(kFirstFormationId + page, RectAtOrigin(kFirstFormationButton, offset),
                                                GetFormationName(formation), kFormationLook);
            // An officer may pick only what he knows; without one, all pages can be opened.
            buttons_[page]->SetEnabled(!choosing_ || OfficerKnowsFormation(officer, formation));
            buttons_[page]->SetPressed(formation == shown_);
        }
    }

    Formation Shown() const { return shown_; }

    /// A click beside the dialog accepts, and goes on to whatever is there.
    bool OnLeftButton(EventRecord& event) override {
        // The window's own controls come first. Only a click that they leave unhandled is turned
        // into an OK.
        if (DialogWindow::OnLeftButton(event)) return true;
        SuppressReleaseWait();
        event.id = kOkId;
        return true;
    }

    void DrawContent() override {
        DialogWindow::DrawContent();
        if (choosing_) Context().DrawTextAt(kPrompt, "請決定陣形"_big5);
        DrawFormationInfo();
        // Stands just right of the terrain bar, outside the area that DrawField wipes, so drawing
        // it once is enough.
        Context().DrawTextAt({kTerrainBar.Right(), kTerrainBar.y}, "型"_big5);
    }

private:
    void OnCommand(int id) override {
        if (id == kOkId) return EndModalLoop(id);
        if (id == kCancelId) return CancelModalLoop();
        const ScreenUpdateBatch batch;
        // OK and cancel have returned by now, so the id must be a formation button's: 261 is page
        // 5.
        shown_ = FormationOfPage(id - kFirstFormationId);
        // Going through all the buttons releases the one pressed before, so that a single one
        // stays down.
        for (OptionButton* button : buttons_) {
            button->SetPressed(button->Id() == id);
            RedrawControl(*button);
        }
        DrawFormationInfo();
    }

    void OnFreeAreaClick(Point /*point*/) override { remembered_place->Drag(*this); }

    // The wipe comes first, so an empty text serves to clear a field.
    void DrawField(const Rect& field, std::string_view text) {
        Context().FillTiledBackground(field);
        Context().DrawTextAt(field.Position(), text);
    }

    void DrawFormationInfo() {
        // An officer who knows no formation has none to describe.
        const FormationPage* page = shown_ == Formation::kUnformed ? nullptr : &kPages[ToNumber(shown_) - 1];
        // The weapon is named only if the force knows it.
        const bool armed = page != nullptr && ForceKnowsWeapon(force_, page->weapon);
        DrawField(kNameBar, GetFormationFullName(shown_));
        DrawField(kTerrainBar, GetTerrainTypeName(GetFormationTerrain(shown_)));
        DrawField(kWeaponBar, armed ? GetWeaponName(page->weapon) : "");
        DrawField(kDescription, page != nullptr ? FormatMessage(page->description) : "");
        DrawChart(GetFormationRatings(shown_, force_));
    }

    void DrawChart(const FormationRatings& ratings) {
        const auto corner = [&ratings](const ChartAxis& axis) {
            // The division comes first and gives pixels per point: 2 for movement, 3 for attack,
            // 16 for range. A movement of 12 thus lies 24 pixels from the centre, half the radius.
            return kChartCentre + PointOnCircle(ratings.*axis.rating * (kChartRadius / axis.largest), axis.degrees);
        };
        // Painting the chart's picture again wipes the previous outline and figures that lie on
        // it.
        Context().BlitImage(kChart, chart_);
        // Starting from the last corner makes the first line close the figure.
        Point previous = corner(kAxes[std::size(kAxes) - 1]);
        for (const ChartAxis& axis : kAxes) {
            Context().DrawLine(corner(axis), previous, colour::kWhite);
            previous = corner(axis);
        }
        Context().PrintAt(kMovementFigure, "%2u", ratings.movement);
        Context().PrintAt(kRangeFigure, "%2u", ratings.range);
    }

    // Must stay declared before shown_, whose initial value depends on it.
    bool choosing_;
    ForceId force_;
    Formation shown_;
    // Loaded once by the constructor, then painted at each change of formation.
    Bytes chart_;
    // In page order, and pointing at the controls that Add returned.
    std::array<OptionButton*, kPages.size()> buttons_{};
};

}  // namespace

void ChooseFormation(OfficerId officer) {
    // Without an officer the dialog would open for looking only, and there would be nobody to
    // store the result for.
    if (IsNoOfficer(officer)) return;
    FormationDialog dialog(officer, GetOfficerForce(officer));
    // A cancelled loop fails this test, and the officer keeps his formation.
    if (dialog.RunModal()) SetOfficerFormation(officer, dialog.Shown());
}

void ShowUnitFormations(ForceId force) {
    if (IsNoForce(force)) return;
    // The result is ignored, since nothing was chosen. The force still decides the ratings and
    // whether a weapon is named.
    FormationDialog(kNoOfficer, force).RunModal();
    WaitButtonsReleased();
}

}  // namespace tessaral
