/*
 * Lets the player compose a name by clicking characters in a paged grid, with a list of groups to
 * choose from. Selecting another group refills characters_ and goes back to the first page;
 * clicking a character passes it to name_, which does the editing. The page, the hover frame and
 * the name can each be redrawn without the rest. RunNameEntry reads the outcome from the screen
 * after the modal loop and settles the draft's name and its saved copy.
 */
#include "calendar/editor/name_entry_screen.h"

#include "calendar/editor/cell_grid.h"
#include "calendar/editor/name_characters.h"
#include "framework/input/message_pump.h"
#include "framework/input/pointer.h"
#include "framework/text/big5.h"
#include "framework/text/glyphs.h"
#include "framework/timing/waits.h"
#include "messages/calendar/editor.h"
#include "ui/art/button_sheet.h"
#include "ui/dialogs/message_box.h"
#include "ui/drawing/caption_bar.h"
#include "ui/screen/screen_layout.h"
#include "ui/widgets/picture_buttons.h"
#include "ui/widgets/text_buttons.h"

namespace tessaral {
namespace {

constexpr CellGrid kGroupLabels{{4, 316}, {64, 20}, 5, 4};
// A page shows 10 * 13 = 130 characters.
constexpr CellGrid kCharacterGrid{{368, 64}, {24, 24}, 10, 13};
constexpr Point kNamePosition{132, 96};
constexpr int kCursorY = 116;
/// A sunken edge alone would not show which of the twenty is selected.
constexpr ButtonLook kGroupLook{.face = Dither::kBlueGreen, .caption = colour::kWhite, .pressed_face = colour::kRed};

enum Command { kDelete = 100, kPreviousPage, kNextPage, kAccept = 200, kCancel };

class NameEntryScreen final : public DialogWindow {
public:
    explicit NameEntryScreen(const OfficerProfile& profile)
        : DialogWindow(GetPlayArea(), std::nullopt), name_(profile.name), second_name_(profile.style_name) {
        const ButtonFaces faces = kButtonSheet.Faces("picker_face");
        Add<IconButton>(kDelete, Point{384, 24}, faces, kButtonSheet["delete"]);
        Add<IconButton>(kPreviousPage, Point{424, 24}, faces, kButtonSheet["previous_page"]);
        Add<IconButton>(kNextPage, Point{464, 24}, faces, kButtonSheet["next_page"]);
        Add<BitmapButton>(kAccept, Point{504, 24}, kButtonSheet.Faces("ok"));
        Add<BitmapButton>(kCancel, Point{544, 24}, kButtonSheet.Faces("cancel"));
    }

    const std::string& Name() const { return name_.Text(); }

    void DrawContent() override {
        const ScreenUpdateBatch batch;
        for (const Rect& panel : {Rect{324, 0, 316, 400}, Rect{0, 0, 328, 196}, Rect{0, 192, 328, 208}}) {
            Context().DrawWindowFrame(panel);
        }
        for (int group = 0; group < kNameGroupCount; ++group) DrawGroupLabel(group, group == group_);
        DrawPage();
        Context().DrawTextAt({8, 8}, FormatMessage(msg::kEnterName));
        Context().DrawTextAt({344, 48}, "/");
        Context().DrawTextAt({kNamePosition.x, 72}, second_name_);
        DrawName();
    }

    void OnTick(EventRecord& /*event*/) override {
        if (!IsActive()) return;
        const std::optional<int> cell = kCharacterGrid.CellAt(Pointer());
        if (cell == hovered_) return;
        const ScreenUpdateBatch batch;
        // Erasing goes by hovered_, so it must come before the new cell is stored.
        EraseHoverFrame();
        hovered_ = cell;
        DrawHoverFrame();
    }

private:
    void OnCommand(int id) override {
        switch (id) {
            case kDelete:
                name_.DeleteNameCharacter();
                DrawName();
                break;
            // Going forward by all pages but one is the same as going back one, and the sum is
            // never negative.
            case kPreviousPage: TurnPage(PageCount() - 1); break;
            case kNextPage: TurnPage(1); break;
            default:
                // An empty name cannot be accepted, but Cancel still closes the screen.
                if (id == kAccept && Name().empty()) {
                    ShowOkMessage("請決定姓名"_big5);
                } else {
                    EndModalLoop(id);
                }
        }
    }

    void OnFreeAreaClick(Point point) override {
        if (const std::optional<int> group = kGroupLabels.CellAt(point)) SelectNameGroup(*group);
        if (const std::optional<int> cell = kCharacterGrid.CellAt(point)) {
            // The character comes from the point that was pressed, wherever the pointer is when
            // the button is let go.
            WaitButtonsReleased();
            if (const std::string_view character = CharacterIn(*cell); !character.empty()) {
                name_.EnterNameCharacter(character);
                DrawName();
            }
        }
    }

    /// The highlight follows the pointer for as long as the button is held.
    void SelectNameGroup(int pressed) {
        int highlighted = group_;
        // The first pass takes the label that was pressed, later ones the label under the pointer.
        // Away from the labels the last highlight stays, and the release selects it.
        for (std::optional<int> under = pressed;; under = kGroupLabels.CellAt(Pointer())) {
            if (under && under != highlighted) {
                DrawGroupLabel(highlighted, false);
                highlighted = *under;
                DrawGroupLabel(highlighted, true);
            }
            if (!IsLeftButtonDown()) break;
            IdleUntilInput();
        }
        // Releasing on the group that was selected before keeps its present page.
        if (highlighted == group_) return;
        group_ = highlighted;
        characters_ = ListNameGroupCharacters(group_);
        page_ = 0;
        DrawPage();
    }

    void TurnPage(int forward) {
        page_ = (page_ + forward) % PageCount();
        DrawPage();
    }

    Point Pointer() const { return GetPointerPosition() - Origin(); }

    int PageCount() const {
        // 300 characters give 300 / 130 + 1 = 3 pages. The 1 also keeps the count above zero, as
        // TurnPage divides by it.
        return static_cast<int>(characters_.size()) / kBig5CharacterBytes / kCharacterGrid.Count() + 1;
    }

    /// Empty past the group's end.
    std::string_view CharacterIn(int cell) const {
        const std::size_t at = (page_ * kCharacterGrid.Count() + cell) * kBig5CharacterBytes;
        // substr throws when it starts past the end, so the offset is held to the size, where it
        // yields an empty view.
        return std::string_view(characters_).substr(std::min(at, characters_.size()), kBig5CharacterBytes);
    }

    void DrawGroupLabel(int group, bool selected) {
        DrawListRow(Context(), kGroupLabels.Cell(group), selected, GetNameGroupLabel(group), kGroupLook);
    }

    void DrawPage() {
        const ScreenUpdateBatch batch;
        Context().FillTiledBackground(kCharacterGrid.Area());
        DrawContext characters = Context();
        characters.SetTextColour(colour::kTan);
        for (int cell = 0; cell < kCharacterGrid.Count(); ++cell) {
            characters.DrawTextAt(kCharacterGrid.Cell(cell).Position() + Point{4, 4}, CharacterIn(cell));
        }
        // The background has just covered parts of the frame, so it is drawn again.
        DrawHoverFrame();
        DrawCaptionBar(Context(), {328, 48}, 16, Format("%2u", page_ + 1));
        DrawCaptionBar(Context(), {352, 48}, 16, Format("%2u", PageCount()));
    }

    void DrawName() {
        constexpr int kWidth = kNameLength * kWideGlyphWidth;
        const ScreenUpdateBatch batch;
        DrawCaptionBar(Context(), kNamePosition, kWidth, Name());
        // Wipes the old cursor line before the new one is drawn; once the last place is filled
        // there is none.
        Context().FillTiledBackground({kNamePosition.x, kCursorY, kWidth, 1});
        if (name_.Cursor() == kNameLength) return;
        Context().FillRect({kNamePosition.x + name_.Cursor() * kWideGlyphWidth, kCursorY, kWideGlyphWidth, 1},
                           colour::kWhite);
    }

    static Rect HoverFrame(int cell) {
        // The frame starts one pixel before the 24-pixel cell and ends in the second column of the
        // next, short of the character there, which is drawn 4 pixels in.
        constexpr Point kSize{27, 27};
        return RectFromPoints(kCharacterGrid.Cell(cell).Position() - Point{1, 1}, kSize);
    }

    void DrawHoverFrame() {
        if (hovered_) Context().OutlineRect(HoverFrame(*hovered_), colour::kWhite);
    }

    void EraseHoverFrame() {
        if (!hovered_) return;
        const Rect frame = HoverFrame(*hovered_);
        // Restores only the four sides, one pixel thick, so the characters need not be drawn
        // again.
        for (const int y : {frame.y, frame.Bottom() - 1}) Context().FillTiledBackground({frame.x, y, frame.w, 1});
        for (const int x : {frame.x, frame.Right() - 1}) Context().FillTiledBackground({x, frame.y, 1, frame.h});
    }

    NameField name_;
    std::string second_name_;
    int group_ = 0;
    int page_ = 0;
    // Matches group_, which starts at 0; SelectNameGroup returns early for the group already
    // selected and would not fill it.
    std::string characters_ = ListNameGroupCharacters(0);
    std::optional<int> hovered_;
};

}  // namespace

bool RunNameEntry(OfficerDraft& draft) {
    NameEntryScreen screen(draft.data.profile);
    const std::optional<int> answer = screen.RunModal();
    // Cancel, or an empty name, brings back the name saved last. Only Accept moves saved_name on:
    // if the loop ends without either button, a typed name stays in the draft but the answer is
    // false.
    const bool restore = answer == kCancel || screen.Name().empty();
    draft.data.profile.name = restore ? draft.saved_name : screen.Name();
    if (answer == kAccept) draft.saved_name = screen.Name();
    return answer == kAccept;
}

}  // namespace tessaral
