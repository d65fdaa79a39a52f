/*
 * Shows the officer draft, turns button presses into changes of it, and conducts the first
 * interview of a new officer. RegistrationScreen works on the caller's draft by reference, so its
 * edits outlast the window, which can be closed for a renaming and opened again. Most commands
 * change the draft and then redraw it; renaming, accepting and cancelling end the loop. Age, sex
 * and face pass through a question about the clan first, because family links depend on them.
 */
#include "calendar/editor/registration_screen.h"

#include "calendar/editor/appearance_screens.h"
#include "calendar/editor/relation_dialogs.h"
#include "core/records/officer.h"
#include "framework/input/pointer.h"
#include "framework/text/big5.h"
#include "framework/timing/waits.h"
#include "messages/calendar/editor.h"
#include "ui/art/button_sheet.h"
#include "ui/art/pixel_grid.h"
#include "ui/dialogs/message_box.h"
#include "ui/dialogs/number_pad.h"
#include "ui/drawing/caption_bar.h"
#include "ui/drawing/portraits.h"
#include "ui/screen/screen_layout.h"
#include "ui/widgets/picture_buttons.h"
#include "ui/widgets/text_buttons.h"

namespace tessaral {
namespace {

/// Raise and lower, each released and then pressed.
constexpr PixelGrid<16> kStepperGrid = {
    "8888888888888888 8888888888888888 8888888888888888 8888888888888888",
    "8FFFFFFFFFFFFFB8 88888888888888B8 8FFFFFFFFFFFFFB8 88888888888888B8",
    "8FEEEEEEEEEEEEB8 88BBBBBBBBBBBBE8 8FEEEEEEEEEEEEB8 88BBBBBBBBBBBBE8",
    "8FEEEEEEEEEEEEB8 88BBBBBBBBBBBBE8 8FEEEEEEEEEEEEB8 88BBBBBBBBBBBBE8",
    "8FEEEEEAAEEEEEB8 88BBBBBBBBBBBBE8 8FEEEEEEEEEEEEB8 88BBBBBBBBBBBBE8",
    "8FEEEEEAAEEEEEB8 88BBBBBBFFBBBBE8 8FEEEEEEEEEEEEB8 88BBBBBBBBBBBBE8",
    "8FEEEEEAAEEEEEB8 88BBBBBBFFBBBBE8 8FEEEEEEEEEEEEB8 88BBBBBBBBBBBBE8",
    "8FEEAAAAAAAAEEB8 88BBBBBBFFBBBBE8 8FEE99999999EEB8 88BBBBBBBBBBBBE8",
    "8FEEAAAAAAAAEEB8 88BBBFFFFFFFFBE8 8FEE99999999EEB8 88BBBFFFFFFFFBE8",
    "8FEEEEEAAEEEEEB8 88BBBFFFFFFFFBE8 8FEEEEEEEEEEEEB8 88BBBFFFFFFFFBE8",
    "8FEEEEEAAEEEEEB8 88BBBBBBFFBBBBE8 8FEEEEEEEEEEEEB8 88BBBBBBBBBBBBE8",
    "8FEEEEEAAEEEEEB8 88BBBBBBFFBBBBE8 8FEEEEEEEEEEEEB8 88BBBBBBBBBBBBE8",
    "8FEEEEEEEEEEEEB8 88BBBBBBFFBBBBE8 8FEEEEEEEEEEEEB8 88BBBBBBBBBBBBE8",
    "8FEEEEEEEEEEEEB8 88BBBBBBBBBBBBE8 8FEEEEEEEEEEEEB8 88BBBBBBBBBBBBE8",
    "8BBBBBBBBBBBBBB8 8BEEEEEEEEEEEEE8 8BBBBBBBBBBBBBB8 8BEEEEEEEEEEEEE8",
    "8888888888888888 8888888888888888 8888888888888888 8888888888888888",
};
// Each picture is 16 columns wide with a space after it, so they start at columns 0, 17, 34 and
// 51. Index 0 is released and index 1 pressed.
constexpr std::array kRaiseArt = {PlanarFromGrid<16>(kStepperGrid, 0), PlanarFromGrid<16>(kStepperGrid, 17)};
constexpr std::array kLowerArt = {PlanarFromGrid<16>(kStepperGrid, 34), PlanarFromGrid<16>(kStepperGrid, 51)};

constexpr int kAbilityCount = DraftAbilities::kAbilityCount;
// In the order of the rows in DraftAbilities, with the points left to spend last.
constexpr std::array kRowLabels = {" 武力 "_big5, " 智力 "_big5, "政治力"_big5, " 魅力 "_big5, "剩餘點數 "_big5};

enum Command {
    kName = 100,
    kAge,
    kSex,
    kReroll,
    kParent,
    kChildren,
    kFace,
    // The steppers take two unbroken runs of ids, raise and then lower, one for each ability.
    // Loops and StepperRect rely on the runs touching.
    kFirstRaise = 200,
    kFirstLower = kFirstRaise + kAbilityCount,
    kAccept = 1000,
    kCancel,
};

constexpr int RowY(int row) { return 56 + 20 * row; }

constexpr Rect StepperRect(int id) {
    // The remainder gives both buttons of an ability the same row: kFirstRaise + 1 and kFirstLower
    // + 1 both lie at y 76, at x 368 and 392.
    return {id < kFirstLower ? 368 : 392, RowY((id - kFirstRaise) % kAbilityCount), 16, 16};
}

// Empty when the player gives no number. What he does give lies between 1 and 49.
std::optional<int> AskAge() {
    constexpr int kOldest = 49;
    const std::string title = FormatMessage(msg::kEnterAge);
    return AskNumber({.minimum = 1, .maximum = kOldest, .title = title});
}

// Ends with the number of a RegistrationEnd, or with no value when cancelled.
class RegistrationScreen final : public DialogWindow {
public:
    RegistrationScreen(OfficerDraft& draft, bool& records_changed)
        : DialogWindow(RectAtOrigin({112, 104, 416, 192}, GetPlayArea().Position())),
          draft_(draft),
          profile_(draft.data.profile),
          records_changed_(records_changed) {
        Add<BitmapButton>(kAccept, Point{332, 8}, kButtonSheet.Faces("ok"));
        Add<BitmapButton>(kCancel, Point{372, 8}, kButtonSheet.Faces("cancel"));
        Add<TextButton>(kName, Rect{80, 48, 56, 20}, "武將名"_big5, kBlueGreenLook);
        Add<TextButton>(kAge, Rect{80, 70, 56, 20}, "年齡"_big5, kBlueGreenLook);
        Add<TextButton>(kSex, Rect{80, 92, 56, 20}, "性別"_big5, kBlueGreenLook);
        Add<TextButton>(kReroll, Rect{240, 32, 168, 20}, "變更能力值"_big5, kBlueGreenLook);
        Add<TextButton>(kParent, Rect{8, 140, 32, 20}, "親"_big5, kBlueGreenLook);
        Add<TextButton>(kChildren, Rect{8, 164, 32, 20}, "子"_big5, kBlueGreenLook);
        Add<TextButton>(kFace, Rect{8, 116, 64, 20}, "臉"_big5, kBlueGreenLook);
        // Plain elements that only take clicks. DrawStepper paints them, since the pressed face
        // has to stay for as long as the button is held.
        for (int id = kFirstRaise; id < kFirstLower + kAbilityCount; ++id) Add<Element>(id, StepperRect(id));
    }

    void DrawContent() override {
        const ScreenUpdateBatch batch;
        DialogWindow::DrawContent();
        Context().DrawTextAt({8, 8}, "新武將登錄處理。"_big5);
        Context().DrawTextAt({144, 8}, "類型"_big5);
        Context().DrawTextAt({184, 8}, GetRollTypeName(draft_.abilities.Type()));
        Context().DrawTextAt({144, 32}, profile_.style_name);
        Context().DrawTextAt({144, 50}, profile_.name);
        for (int row = 0; row < DraftAbilities::kRowCount; ++row)
            Context().DrawTextAt({240, RowY(row)}, kRowLabels[row]);
        // Labels, names and steppers are drawn here once; DrawDraft covers the parts that commands
        // can change.
        for (int id = kFirstRaise; id < kFirstLower + kAbilityCount; ++id) DrawStepper(id, false);
        DrawDraft();
    }

private:
    void OnCommand(int id) override {
        switch (id) {
            // The name entry is a screen of its own, so the caller runs it and then opens this one
            // again.
            case kName: return EndModalLoop(ToNumber(RegistrationEnd::kRename));
            case kAccept: return Accept();
            case kCancel: return CancelModalLoop();
            case kAge:
                // Leaving the number pad without an answer keeps the present age.
                if (ConfirmRelationBreak(draft_)) draft_.age = AskAge().value_or(draft_.age);
                break;
            case kSex:
                if (!ConfirmRelationBreak(draft_)) break;
                profile_.female = !profile_.female;
                // The old face belongs to the other sex, so a new one is chosen at once.
                profile_.portrait = RunFaceChoice(draft_, false);
                break;
            case kFace:
                if (!ConfirmRelationBreak(draft_)) break;
                // Here kNoPerson means that no new face was picked, and the old one stays.
                if (const PersonId face = RunFaceChoice(draft_, true); face != kNoPerson) profile_.portrait = face;
                break;
            case kReroll:
                // His formations and skills are rolled again too, but not before the commit.
                draft_.reroll_features = true;
                draft_.abilities.RerollAbilities();
                break;
            case kParent: ChooseParent(draft_); break;
            // The |= keeps a change that was reported earlier, even if this visit makes none.
            case kChildren: records_changed_ |= ChooseChildren(draft_); break;
            // The ids left over are those of the steppers.
            default: HoldStepper(id);
        }
        // The tables end their own loops through the same flag.
        ContinueModalLoop();
        DrawDraft();
    }

    void Accept() {
        // Points left over are given up only if the player agrees; otherwise the screen stays
        // open.
        if (draft_.abilities.Value(DraftAbilities::kPoints) == 0 || AskYesNo("還有剩餘點數，可以放棄嗎？"_big5)) {
            EndModalLoop(ToNumber(RegistrationEnd::kAccepted));
        }
    }

    // Moves one point at once and, if the button stays down, goes on moving after a pause.
    void HoldStepper(int id) {
        constexpr int kStepsBeforeRepeat = 10;
        DrawStepper(id, true);
        MovePoint(id);
        // Ends early on release, so a short click moves a single point. When held, the second
        // point follows 13 steps after the first: 3 from MovePoint and 10 from here.
        for (int step = 0; step < kStepsBeforeRepeat && IsLeftButtonDown(); ++step) WaitStep();
        while (IsLeftButtonDown()) MovePoint(id);
        DrawStepper(id, false);
    }

    void MovePoint(int id) {
        constexpr int kStepsPerPoint = 3;
        DraftAbilities& abilities = draft_.abilities;
        // Raise and Lower tell whether anything moved, and the numbers are redrawn only then.
        if (id < kFirstLower ? abilities.Raise(id - kFirstRaise) : abilities.Lower(id - kFirstLower)) DrawAbilities();
        // Waits even when no point could be moved, which keeps the loop in HoldStepper at an even
        // pace.
        WaitSteps(kStepsPerPoint);
    }

    void DrawStepper(int id, bool pressed) {
        Context().BlitImage(StepperRect(id), (id < kFirstLower ? kRaiseArt : kLowerArt)[pressed ? 1 : 0]);
    }

    void DrawDraft() {
        const ScreenUpdateBatch batch;
        DrawPortrait(Context(), {8, 32}, profile_.portrait);
        DrawCaptionBar(Context(), {144, 72}, 16, Format("%2u", draft_.age));
        DrawCaptionBar(Context(), {144, 94}, 16, profile_.female ? "女"_big5 : "男"_big5);
        DrawAbilities();
        DrawCaptionBar(Context(), {48, 142}, 64, GetOfficerName(draft_.family.parent));
        std::string children;
        // Each name is padded to nine characters, so that the names stand in columns.
        for (const OfficerId child : draft_.family.children) children += Format("%-9s", GetOfficerName(child));
        DrawCaptionBar(Context(), {48, 166}, 352, children);
    }

    void DrawAbilities() {
        const ScreenUpdateBatch batch;
        const DraftAbilities& abilities = draft_.abilities;
        for (int row = 0; row < kAbilityCount; ++row) {
            // The present value, with the rolled one in brackets.
            DrawCaptionBar(Context(), {296, RowY(row)}, 64,
                           Format("%3u(%3u)", abilities.Value(row), abilities.Rolled(row)));
        }
        DrawCaptionBar(Context(), {336, RowY(DraftAbilities::kPoints)}, 16,
                       Format("%2u", abilities.Value(DraftAbilities::kPoints)));
    }

    OfficerDraft& draft_;
    // Refers into draft_, so both show the same edits, and the draft must outlive the window.
    OfficerProfile& profile_;
    bool& records_changed_;
};

}  // namespace

// The steps build on each other: sex is settled before the face is chosen, the traits create the
// abilities that are then rolled, and the relations come last, when the draft is otherwise
// complete.
void InterviewNewOfficer(OfficerDraft& draft) {
    std::optional<int> age = AskAge();
    // A new officer must have an age, so the question returns until it is answered.
    for (; !age; age = AskAge()) ShowOkMessage("尚未輸入"_big5);
    draft.age = *age;
    draft.data.profile.female = RunSexChoice();
    RollNewOfficerTraits(draft);
    draft.data.profile.portrait = RunFaceChoice(draft, false);
    // Has to follow RollNewOfficerTraits, which replaces the whole abilities object.
    draft.abilities.RollBaseAbilities();
    AskForFirstRelations(draft);
}

RegistrationEnd RunRegistrationScreen(OfficerDraft& draft, bool& records_changed) {
    // Done at each opening, and so again after a renaming.
    draft.abilities.Settle();
    const std::optional<int> end = RegistrationScreen(draft, records_changed).RunModal();
    // No value means that the loop was cancelled.
    return end ? static_cast<RegistrationEnd>(*end) : RegistrationEnd::kCancelled;
}

}  // namespace tessaral
