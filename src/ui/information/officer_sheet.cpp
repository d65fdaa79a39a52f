/*
 * Runs the officer sheet in its two forms: a plain one that the player closes, and a captive's one
 * that ends only with a decision. Both share one window class, which leaves the drawing to
 * DrawOfficerSheet and adds the buttons itself. A button's id reaches OnCommand, which either
 * opens a further window on top or ends the modal loop with a decision number. CaptiveSheet shows
 * its window on construction and hides it on destruction, so the sheet stays on the screen between
 * Ask and Say.
 */
#include "ui/information/officer_sheet.h"

#include "core/records/items.h"
#include "core/rules/standing.h"
#include "core/state/preferences.h"
#include "framework/base/run_state.h"
#include "framework/text/big5.h"
#include "framework/text/text_layout.h"
#include "ui/art/button_sheet.h"
#include "ui/dialogs/balloon.h"
#include "ui/dialogs/treasure_menu.h"
#include "ui/drawing/saved_pixels.h"
#include "ui/information/item_window.h"
#include "ui/information/officer_biography.h"
#include "ui/information/officer_sheet_content.h"
#include "ui/screen/screen_layout.h"
#include "ui/widgets/picture_buttons.h"
#include "ui/widgets/text_buttons.h"
#include "ui/windows/movable_window.h"

namespace tessaral {
namespace {

constexpr int kTreasuresId = 256;
// The decisions take the ids from here on, one for each value of CaptiveDecision: 258, 259 and
// 260. The biography follows at 261, so a fourth decision would collide with it.
constexpr int kFirstDecisionId = 258;
constexpr int kBiographyId = 261;

constexpr Point kCaptiveSheetSize{264, 328};
constexpr Rect kFirstDecisionButton{16, 288, 72, 20};
constexpr int kDecisionSpacing = 80;
constexpr Point kReplyAnchor{80, 44};
/// What a balloon needs beside its text: the tail and the margins.
constexpr int kBalloonExtraWidth = 32;

// Shared by both forms of the sheet, so each opens from the same remembered place.
RunState<RememberedPlace> remembered_place;

}  // namespace

class OfficerSheetWindow final : public MovableWindow {
public:
    /// A unit's sheet is not closed by a click beside it, which would go on to the battlefield.
    OfficerSheetWindow(OfficerId officer, const std::optional<SheetUnitFigures>& unit)
        : MovableWindow(*remembered_place, kOfficerSheetSize,
                        unit ? OutsideClick::kIgnored : OutsideClick::kClosesAndGoesOn),
          officer_(officer),
          unit_(unit) {
        AddSmallCloseButton({236, 8});
        AddLinks();
    }

    OfficerSheetWindow(OfficerId captive, CaptiveOffers offers)
        : MovableWindow(*remembered_place, kCaptiveSheetSize, OutsideClick::kIgnored), officer_(captive) {
        // Together with the missing close button and the ignored outside clicks, this leaves the
        // decision buttons as the way to end the captive's sheet.
        SetCancellable(false);
        AddLinks();
        AddDecisions(offers);
    }

    void DrawContent() override {
        MovableWindow::DrawContent();
        DrawOfficerSheet(Context(), officer_, unit_);
    }

private:
    ItemList Treasures() const { return ListOfficerItems(officer_, true); }

    // Fills places from right to left. The biography takes x = 196 and moves the treasure button
    // one face width to the left; without a biography the treasure button itself stands at 196.
    // Which buttons exist is settled once, when the window is built.
    void AddLinks() {
        constexpr ButtonFaces kFaces = kButtonSheet.Faces("sheet_face");
        Point position{196, 8};
        if (IsHistoricalOfficer(officer_)) {
            Add<IconButton>(kBiographyId, position, kFaces, kButtonSheet["biography"]);
            position.x -= kFaces.normal.width;
        }
        if (!Treasures().empty()) Add<IconButton>(kTreasuresId, position, kFaces, kButtonSheet["treasure"]);
    }

    void AddDecisions(CaptiveOffers offers) {
        // Mutable, because each call moves its own copy of the place on by 80. With all three on
        // offer the buttons stand at x = 16, 96 and 176; without hiring, release moves up to 16.
        // The id comes from the decision and not from the place, so a gap in the offers does not
        // shift the result.
        auto add = [this, place = kFirstDecisionButton](CaptiveDecision decision, std::string_view caption) mutable {
            Add<TextButton>(kFirstDecisionId + ToNumber(decision), place, caption,
                            ButtonLook{.face = colour::kBlue, .caption = colour::kWhite});
            place.x += kDecisionSpacing;
        };
        if (offers.hire) add(CaptiveDecision::kHire, "錄   用"_big5);
        if (offers.release) add(CaptiveDecision::kRelease, "釋   放"_big5);
        add(CaptiveDecision::kBehead, "斬   首"_big5);
    }

    void OnCommand(int id) override {
        switch (id) {
            case kCloseId: CancelModalLoop(); break;
            case kTreasuresId: ShowItemWindow(officer_, PickTreasureFromList(Treasures())); break;
            case kBiographyId: ShowOfficerBiography(officer_); break;
            // Turns the button id back into the decision's number, for instance 260 - 258 = 2 for
            // kBehead. Ask casts this number straight to CaptiveDecision.
            default: EndModalLoop(id - kFirstDecisionId);
        }
    }

    OfficerId officer_;
    std::optional<SheetUnitFigures> unit_;
};

void ShowOfficerSheet(OfficerId officer) {
    if (!IsNoOfficer(officer)) OfficerSheetWindow(officer, std::nullopt).RunModal();
}

void ShowOfficerSheet(OfficerId officer, const SheetUnitFigures& unit) {
    if (!IsNoOfficer(officer)) OfficerSheetWindow(officer, unit).RunModal();
}

CaptiveSheet::CaptiveSheet(OfficerId captive, CaptiveOffers offers)
    : window_(std::make_unique<OfficerSheetWindow>(captive, offers)) {
    window_->Show();
}

CaptiveSheet::~CaptiveSheet() { window_->Hide(); }

CaptiveDecision CaptiveSheet::Ask() {
    const DialogStateScope outer_dialog;
    // A loop that ends without a value is started again, so the caller is certain to get a
    // decision.
    for (;;) {
        if (const std::optional<int> decision = RunModalLoop()) return static_cast<CaptiveDecision>(*decision);
    }
}

void CaptiveSheet::Say(std::string_view text) {
    // A long line overhangs the sheet, so the balloon is drawn on the screen at large.
    const Rect band{0, window_->Origin().y, GetGameArea().w, kOfficerSheetSize.y};
    // The band starts at x = 0 of the screen but at the top of the sheet, so x below is a screen
    // position while y counts from the sheet's top. The width is needed to push the balloon left
    // when it would pass the right edge: with an anchor at 580 and band.w - width = 400, it starts
    // at 400.
    const int width = MeasureText(text).columns * kNarrowGlyphWidth + kBalloonExtraWidth;
    // Must be taken before the balloon is drawn, since Restore puts back what the band held at
    // this moment.
    const SavedPixels under(band);
    DrawTextBalloonLeft(DrawContext(band),
                        {std::min(window_->Origin().x + kReplyAnchor.x, band.w - width), kReplyAnchor.y}, text);
    WaitMessageSpeed(1);
    under.Restore();
}

}  // namespace tessaral
