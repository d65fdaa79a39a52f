/*
 * Keeps a panel of field buttons on the screen across several rounds of input. Opening builds the
 * panel, which shows itself at once; opening again redraws its changeable parts in place. Running
 * starts a modal loop on the panel already shown and turns the id that ended it into a choice. The
 * panel outlives that loop, so the caller can show other windows over it, refresh it and run it
 * again until it is closed.
 */
#include "ui/dialogs/choice_dialog.h"

#include <algorithm>

#include "core/records/officer.h"
#include "framework/base/run_state.h"
#include "framework/text/big5.h"
#include "framework/text/text_layout.h"
#include "ui/art/button_sheet.h"
#include "ui/dialogs/balloon.h"
#include "ui/drawing/caption_bar.h"
#include "ui/drawing/context_text_port.h"
#include "ui/drawing/portraits.h"
#include "ui/widgets/text_buttons.h"
#include "ui/windows/dialog_frame.h"
#include "ui/windows/movable_window.h"

namespace tessaral {
namespace {

constexpr int kLeastWidth = 336;
// A field button's id is this plus the field's index, and Run subtracts it again.
constexpr int kFirstFieldId = 256;

// Below the adviser, when there is one.
constexpr Point kLeftButtonPosition{184, 8};
constexpr Point kRightButtonPosition{248, 8};
constexpr Rect kFirstFieldButton{64, 36, 80, 16};
constexpr Point kFieldButtonMargin{4, 4};
constexpr int kFieldSpacing = 28;
constexpr Point kValuesAreaCorner{168, 32};
constexpr Point kValuesPosition{176, 38};

constexpr Point kPortraitPosition{12, 12};
constexpr Point kNamePosition{88, 8};
constexpr int kNameWidth = 104;
constexpr Rect kCommentArea{80, 24, 248, 72};
constexpr Point kCommentAnchor{80, 48};

// Shared by all choice dialogs, whichever command opens them.
RunState<RememberedPlace> remembered_place;

// Added to the positions of buttons and values, so that one layout serves with and without an
// adviser.
Point AdviserOffset(const ChoiceDialogDescriptor& descriptor) {
    return {0, IsNoOfficer(descriptor.adviser) ? 0 : kChoiceAdviserHeight};
}

}  // namespace

// The window itself. Its life is its time on the screen: the constructor shows it and the
// destructor hides it, while modal loops come and go in between.
class ChoiceDialog::Panel final : public MovableWindow {
public:
    // The minimum width applies before the adviser's height is added: a size of 320 x 92 with an
    // adviser becomes 336 x 188.
    explicit Panel(const ChoiceDialogDescriptor& descriptor)
        : MovableWindow(*remembered_place, MaxPoint(descriptor.size, {kLeastWidth, 0}) + AdviserOffset(descriptor),
                        OutsideClick::kIgnored),
          descriptor_(descriptor),
          offset_(AdviserOffset(descriptor)) {
        SetCancellable(descriptor.cancel_allowed);
        AddButtons();
        BaseWindow::Show();
    }
    ~Panel() override { BaseWindow::Hide(); }

    // Buttons, window size and offset stay as they were at opening. Of the new fields only their
    // number matters here, for the height of the values area.
    void Refresh(const ChoiceDialogDescriptor& descriptor) {
        descriptor_ = descriptor;
        const ScreenUpdateBatch batch;
        DrawAdviser();
        DrawValues();
    }

    void DrawContent() override {
        MovableWindow::DrawContent();
        DrawAdviser();
        DrawValues();
    }

private:
    // A cancelled loop yields no id, which Run reports as kCancel; any other id goes through to
    // Run unchanged.
    void OnCommand(int id) override {
        if (id == kCloseId) {
            CancelModalLoop();
        } else {
            EndModalLoop(id);
        }
    }

    void AddButtons() {
        // Without a cancel button, OK moves into the right-hand place.
        const Point ok = descriptor_.cancel_allowed ? kLeftButtonPosition : kRightButtonPosition;
        Add<BitmapButton>(kOkButtonId, ok + offset_, kButtonSheet.Faces("ok"));
        if (descriptor_.cancel_allowed) AddCancelButton(kRightButtonPosition + offset_);
        for (int i = 0; i < std::ssize(descriptor_.fields); ++i) {
            const ChoiceField& field = descriptor_.fields[i];
            // Field 2 without a place of its own gets y 36 + 2 * 28 = 92, or 188 below an adviser.
            // The margin then makes its button 84 x 20.
            const Rect place = field.button.value_or(RectAtOrigin(kFirstFieldButton, {0, kFieldSpacing * i}));
            Add<TextButton>(kFirstFieldId + i,
                            RectFromPoints(place.Position() + offset_, place.Size() + kFieldButtonMargin), field.label,
                            ButtonLook{.face = colour::kBlue, .caption = colour::kWhite});
        }
    }

    void DrawAdviser() {
        // A dialog that opened without an adviser has no room for one.
        if (IsNoOfficer(descriptor_.adviser) || offset_.y == 0) return;
        DrawOfficerPortrait(Context(), kPortraitPosition, descriptor_.adviser, kFramedPortrait);
        DrawCaptionBar(Context(), kNamePosition, kNameWidth,
                       Format("%s%s %s說"_big5, ColourEscape(colour::kRed), GetOfficerName(descriptor_.adviser),
                              ColourEscape(colour::kWhite)));
        if (descriptor_.adviser_comment.empty()) return;
        // Clears the whole comment area first, since the new balloon may be smaller than the last.
        Context().FillTiledBackground(kCommentArea);
        DrawTextBalloonLeft(Context(), kCommentAnchor, descriptor_.adviser_comment);
    }

    void DrawValues() {
        if (descriptor_.values_text.empty()) return;
        // Wiped up to the frame, so that a long value leaves nothing behind.
        const int lines =
            std::max(static_cast<int>(descriptor_.fields.size()), MeasureText(descriptor_.values_text).lines);
        // What is left of the window right of and below the area's corner, less the frame. The
        // wipe takes 28 pixels a line but stops at this limit, so it can't run over the bottom
        // frame.
        const Point room = GetRect().Size() - Point{kFrameBreadth, kFrameBreadth} - kValuesAreaCorner - offset_;
        const Point area_size{room.x, std::min(room.y, kFieldSpacing * lines)};
        DrawContext context = Context();
        context.FillTiledBackground(RectFromPoints(kValuesAreaCorner + offset_, area_size));
        context.SetWindowTextDefaults();
        // The same spacing as the default column of buttons, which puts each line of the values
        // beside its field.
        context.SetLineSpacing(kFieldSpacing);
        context.DrawTextAt(kValuesPosition + offset_, descriptor_.values_text);
    }

    ChoiceDialogDescriptor descriptor_;
    // Fixed at opening, because the buttons were placed with it. A later descriptor can't make
    // room for an adviser.
    Point offset_;
};

ChoiceDialog::ChoiceDialog() = default;
ChoiceDialog::~ChoiceDialog() = default;

void ChoiceDialog::Open(const ChoiceDialogDescriptor& descriptor) {
    if (IsOpen()) {
        window_->Refresh(descriptor);
    } else {
        window_ = std::make_unique<Panel>(descriptor);
    }
}

// Destroying the panel also takes it off the screen.
void ChoiceDialog::Close() { window_.reset(); }

Choice ChoiceDialog::Run() {
    const DialogStateScope outer_dialog;
    const std::optional<int> id = RunModalLoop();
    if (!id) return {Choice::Kind::kCancel};
    // OK is tested first, as it has no field index. An id of 258 means field 2.
    return *id == kOkButtonId ? Choice{Choice::Kind::kOk} : Choice{Choice::Kind::kField, *id - kFirstFieldId};
}

DrawContext& ChoiceDialog::Context() { return window_->Context(); }

}  // namespace tessaral
