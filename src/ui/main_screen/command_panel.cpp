/*
 * Shows the state of the force in turn and turns clicks on the panel into results for the main
 * screen's modal loop. DrawContent lays down the background, portrait and date, then calls
 * DrawForceStatus, which also runs by itself when the figures change. A button click arrives in
 * OnCommand, which opens the officer list, opens a group's pop-up or ends the loop with a command
 * code. A click beside the buttons opens an office's list or falls through to dragging the panel.
 */
#include "ui/main_screen/command_panel.h"

#include "core/records/city.h"
#include "core/records/force.h"
#include "core/records/game_state.h"
#include "core/records/officer.h"
#include "core/records/turn.h"
#include "core/rules/queries.h"
#include "core/rules/territory.h"
#include "framework/files/game_files.h"
#include "framework/timing/waits.h"
#include "ui/art/button_sheet.h"
#include "ui/art/command_panel_sheet.h"
#include "ui/drawing/button_graphics.h"
#include "ui/drawing/portraits.h"
#include "ui/information/officer_lists.h"
#include "ui/main_screen/command_groups.h"
#include "ui/main_screen/edge_scroll.h"
#include "ui/screen/screen_layout.h"

namespace tessaral {
namespace {

constexpr SheetPicture kPanel = kCommandPanelSheet["panel"];
constexpr int kScreenMargin = 32;
constexpr int kFirstGroupButtonId = 256;
constexpr int kOfficersButtonId = 512;

Bytes& GetPanelPicture() {
    static Bytes picture(kCommandPanelSheet.bytes);
    return picture;
}

/// Right-aligned in a black field of so many columns.
void DrawField(DrawContext context, Point position, int columns, const std::string& text) {
    const int width = columns * kNarrowGlyphWidth;
    // The fill wipes the old value, or a shorter new one would leave stray digits on its left. Six
    // characters in a field of 8 columns start two columns in; text longer than its field would
    // start to the left of it.
    context.FillRect(RectFromPoints(position, {width, kGlyphHeight}), colour::kBlack);
    context.DrawTextAt(position + Point{width - static_cast<int>(text.size()) * kNarrowGlyphWidth, 0}, text);
}

void DrawField(const DrawContext& context, Point position, int columns, std::integral auto number) {
    DrawField(context, position, columns, std::to_string(number));
}

}  // namespace

void LoadCommandPanelPicture() { GetPanelPicture() = LoadDataFile("A:MAINWIN.JX", kCommandPanelSheet.bytes); }

CommandPanel::CommandPanel()
    : ScreenPanel({GetGameArea().w - kScreenMargin - kPanel.width, kScreenMargin, kPanel.width, kPanel.height}) {
    for (int number = 0; number < kCommandGroupCount; ++number) {
        const auto group = static_cast<CommandGroup>(number);
        const CommandGroupLook& look = GetCommandGroupLook(group);
        // The court's row lets the panel's picture show through its buttons; the others cover their place.
        const DrawOperation operation = IsCourtGroup(group) ? DrawOperation::kTransparent : DrawOperation::kCopy;
        // The id carries the group: kDiplomacy is 7, so its button gets 256 + 7 = 263, and
        // OnCommand subtracts 256 again. The last group gets 268, clear of the ids 512 and 513
        // below.
        buttons_.emplace_back(kFirstGroupButtonId + number, look.position, look.faces, operation);
    }
    buttons_.emplace_back(kOfficersButtonId, Point{224, 8}, kButtonSheet.Faces("officers"),
                          DrawOperation::kTransparent);
    buttons_.emplace_back(kCollapseButtonId, Point{244, 8}, kButtonSheet.Faces("collapse"),
                          DrawOperation::kTransparent);
    for (BitmapButton& button : buttons_) AddChild(button);
}

void CommandPanel::Hide() {
    // ScreenPanel::Hide knows nothing of the pop-up, so it is closed here, even when the panel
    // itself is already hidden.
    popup_.Hide();
    ScreenPanel::Hide();
}

void CommandPanel::DrawContent() {
    const DrawContext context = Context();
    const OfficerId ruler = GetForceRuler(CurrentForce());
    // The picture fills the whole panel, so everything else has to be drawn after it.
    context.BlitImage(context.Bounds(), GetPanelPicture());
    DrawOfficerPortrait(context, {8, 8}, ruler);
    DrawField(context, {120, 32}, 8, GetOfficerName(ruler));
    DrawField(context, {80, 8}, 3, GetYear());
    DrawField(context, {120, 8}, 2, GetMonth());
    DrawSheetPicture(context, {160, 8}, kButtonSheet["season"].At(ToNumber(GetSeason())));
    DrawForceStatus();
}

void CommandPanel::DrawForceStatus() const {
    const ScreenUpdateBatch batch;
    const DrawContext context = Context();
    const ForceId force = CurrentForce();
    // One own city with a market is enough to show both rates; with none the two fields read "--".
    const bool has_market = !CollectForceCities(CityFilter::kOwn | CityFilter::kMarket, force).empty();
    DrawField(context, {184, 8}, 4, GetCityName(GetForceCapital(force)));
    DrawField(context, {232, 32}, 2, has_market ? std::to_string(GetProvisionsSellRate()) : "--");
    DrawField(context, {232, 52}, 2, has_market ? std::to_string(GetProvisionsBuyRate()) : "--");
    DrawField(context, {120, 72}, 7, GetForceGold(force));
    DrawField(context, {120, 92}, 7, GetForceProvisions(force));
    DrawField(context, {40, 92}, 4, GetForcePrestige(force));
    DrawField(context, {120, 52}, 8, GetOfficerName(GetForceAdvisor(force)));
    DrawField(context, {240, 72}, 3, CollectForceOfficers(OfficerFilter::kServing, force).size());
    DrawField(context, {248, 92}, 2, CollectForceCities(CityFilter::kOwn, force).size());
    DrawField(context, {80, 156}, 2, GetForceCommandsLeft(force));
    // This also puts out an official who was lit before, so updating the figures ends a highlight.
    LightCourtiers({});
}

void CommandPanel::LightCourtiers(Courtiers lit) const { DrawOfficialsStrip(Context(), GetPanelPicture(), lit); }

void CommandPanel::OnCommand(int id) {
    // ScreenPanel::Receive has already dealt with the collapse button, so an id other than this
    // one belongs to a group.
    if (id == kOfficersButtonId) {
        const HotAreaCursorScope cursor(false);
        SelectOfficerOfForce(CurrentForce());
    } else {
        SelectCommandGroup(static_cast<CommandGroup>(id - kFirstGroupButtonId));
    }
}

void CommandPanel::OnFreeAreaClick(Point point) {
    const std::optional<Courtier> courtier = FindOfficeButtonAtPoint(point);
    if (!courtier) {
        ScreenPanel::OnFreeAreaClick(point);
        return;
    }
    // Without this the ticks would go on setting scroll cursors while the list is open. The
    // official stays lit until the list returns.
    const HotAreaCursorScope cursor(false);
    LightCourtiers(Only(*courtier));
    WaitButtonsReleased();
    ShowOfficialsOfOffice(*courtier);
    LightCourtiers({});
}

void CommandPanel::SelectCommandGroup(CommandGroup group) {
    if (ListGroupItems(group).empty()) {
        // The item stays 0 here. Group 6, for example, ends the loop with 256 + 16 * 6 + 0 = 352,
        // which CommandOfCode splits back into group 6 and item 0.
        EndModalLoop(CommandCode({group}));
    } else {
        popup_.Open(group);
    }
}

// The button has the same id as the one on the large panel, so ScreenPanel::Receive cancels the
// loop for both.
CornerButtonWindow::CornerButtonWindow()
    : ScreenPanel({GetGameArea().w - kSide, 0, kSide, kSide}),
      button_(kCollapseButtonId, {6, 6}, kButtonSheet.Faces("collapse"), DrawOperation::kTransparent) {
    AddChild(button_);
}

void CornerButtonWindow::DrawContent() { Context().DrawWindowFrame(GetRect(), FrameStyle::kStudded); }

}  // namespace tessaral
