/*
 * Draws the courtiers of the force in turn, finds the one under a point and opens what he has to
 * show. Everything is driven by the table of figures, which gives each courtier his place, his
 * pictures and his office. Drawing and hit testing both ask IsPresent, so an absent adviser is
 * neither seen nor clickable. A courtier found at a point is meant to be handed on to
 * ShowOfficialsOfOffice, which chooses between a speech, the yearly goal and a table of officers.
 */
#include "ui/main_screen/audience_hall.h"

#include "core/records/force.h"
#include "core/records/officer.h"
#include "core/records/turn.h"
#include "core/rules/territory.h"
#include "core/script/format_message.h"
#include "messages/ui/counsel.h"
#include "ui/art/button_sheet.h"
#include "ui/dialogs/speech_window.h"
#include "ui/drawing/button_graphics.h"
#include "ui/information/officer_lists.h"
#include "ui/information/yearly_goal.h"

namespace tessaral {
namespace {

// The size of the patch restored for each figure. It is taller than some hit areas, which end
// where the next figure's begins.
constexpr Point kFigureSize{32, 48};

struct Figure {
    Courtier courtier;
    /// The adviser has none.
    std::optional<Office> office;
    /// The figure starts at its corner, and may reach down behind the next.
    Rect hit_area;
    SheetPicture plain;
    SheetPicture lit;
};

constexpr const SheetLayout& kSheet = kButtonSheet;

/// From the back of the hall to the front.
constexpr Figure kFigures[] = {
    {Courtier::kRuler, Office::kRuler, {120, 152, 32, 48}, kSheet["office_ruler"], kSheet["office_ruler_lit"]},
    {Courtier::kAdviser, std::nullopt, {152, 152, 32, 32}, kSheet["office_adviser"], kSheet["office_adviser_lit"]},
    {Courtier::kDiplomacy,
     Office::kDiplomacy,
     {72, 184, 32, 32},
     kSheet["office_diplomacy"],
     kSheet["office_diplomacy_lit"]},
    {Courtier::kMilitary,
     Office::kMilitary,
     {168, 184, 32, 32},
     kSheet["office_military"],
     kSheet["office_military_lit"]},
    {Courtier::kPlots, Office::kPlots, {64, 216, 32, 32}, kSheet["office_plots"], kSheet["office_plots_lit"]},
    {Courtier::kPersonnel,
     Office::kPersonnel,
     {176, 216, 32, 32},
     kSheet["office_personnel"],
     kSheet["office_personnel_lit"]},
    {Courtier::kSpecial, Office::kSpecial, {56, 248, 32, 48}, kSheet["office_special"], kSheet["office_special_lit"]},
    {Courtier::kDomestic,
     Office::kDomestic,
     {184, 248, 32, 48},
     kSheet["office_domestic"],
     kSheet["office_domestic_lit"]},
};

// Only the adviser can be missing: either the force has none, or he is in a city other than the
// capital.
bool IsPresent(const Figure& figure) {
    if (figure.courtier != Courtier::kAdviser) return true;
    const OfficerId adviser = GetForceAdvisor(CurrentForce());
    return !IsNoOfficer(adviser) && GetOfficerCity(adviser) == GetForceCapital(CurrentForce());
}

std::optional<Office> GetOffice(Courtier courtier) {
    for (const Figure& figure : kFigures) {
        if (figure.courtier == courtier) return figure.office;
    }
    // Each courtier has a row in the table, so for a valid one an empty result means the adviser.
    return std::nullopt;
}

}  // namespace

void DrawOfficialsStrip(const DrawContext& context, ByteSpan background, Courtiers lit) {
    const ScreenUpdateBatch batch;
    // All the background goes down before the first figure. In a single pass, the patch for a
    // figure in front would wipe out the feet of the one behind it. The patch is restored for an
    // absent adviser too, which removes him from the picture.
    for (const Figure& figure : kFigures) {
        const Point corner = figure.hit_area.Position();
        // Drawing is confined to the patch, and the panel's picture is shifted back by the corner
        // so that it lines up: for the figure at {72, 184} the picture starts at {-72, -184}
        // within the patch.
        context.Within(RectFromPoints(corner, kFigureSize))
            .BlitImage(RectAtOrigin(context.Bounds(), -corner), background);
    }
    for (const Figure& figure : kFigures) {
        if (!IsPresent(figure)) continue;
        DrawSheetPicture(context, figure.hit_area.Position(),
                         lit[ToNumber(figure.courtier)] ? figure.lit : figure.plain, DrawOperation::kTransparent);
    }
}

std::optional<Courtier> FindOfficeButtonAtPoint(Point point) {
    // The hit areas share no pixels, so the order of the table, which matters for drawing, has no
    // effect here.
    for (const Figure& figure : kFigures) {
        if (RectContainsPoint(point, figure.hit_area) && IsPresent(figure)) return figure.courtier;
    }
    return std::nullopt;
}

void ShowOfficialsOfOffice(Courtier courtier) {
    const std::optional<Office> office = GetOffice(courtier);
    if (!office) {
        // This branch takes the adviser for granted; FindOfficeButtonAtPoint returns him only when
        // he is present.
        const OfficerId adviser = GetForceAdvisor(CurrentForce());
        ShowOfficerSpeech(adviser, FormatMessage(msg::kAdviserCounsel, adviser, GetForceRuler(CurrentForce())));
    } else if (office == Office::kRuler) {
        ShowYearlyGoal(CurrentForce());
    } else {
        SelectOfficerOfOffice(*office);
    }
}

}  // namespace tessaral
