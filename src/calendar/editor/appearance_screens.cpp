/*
 * Two modal pickers for an officer's looks: one asks for the sex, the other shows the portraits of
 * that sex page by page. A choice travels out as the result of the modal loop, a button's command
 * number in the first and a portrait's person number in the second. The portrait picker only reads
 * the draft, whose sex must be set before it opens because the range of faces is fixed in its
 * constructor. A portrait that someone wears is drawn dim with his name and cannot be picked.
 */
#include "calendar/editor/appearance_screens.h"

#include "calendar/editor/cell_grid.h"
#include "core/records/officer.h"
#include "core/script/format_message.h"
#include "framework/text/big5.h"
#include "messages/calendar/editor.h"
#include "ui/art/button_sheet.h"
#include "ui/art/palette_rows.h"
#include "ui/drawing/portraits.h"
#include "ui/screen/palettes.h"
#include "ui/screen/screen_layout.h"
#include "ui/widgets/picture_buttons.h"
#include "ui/widgets/text_buttons.h"
#include "ui/windows/window.h"

namespace tessaral {
namespace {

/// A dialog of the editor that stays in its place and ignores the right button.
class FixedDialog : public DialogWindow {
protected:
    FixedDialog(const Rect& place, std::optional<FrameStyle> frame)
        : DialogWindow(RectAtOrigin(place, GetPlayArea().Position()), frame) {
        SetCancellable(false);
    }

    void OnFreeAreaClick(Point /*point*/) override {}
};

/// The two buttons fill the window, so there is no room to ask in words.
class SexChoiceScreen final : public FixedDialog {
public:
    enum Command { kMale = 100, kFemale };

    SexChoiceScreen() : FixedDialog({240, 168, 160, 64}, FrameStyle::kStandard) {
        Add<TextButton>(kMale, Rect{4, 4, 76, 56}, "男"_big5, kBlueGreenLook);
        Add<TextButton>(kFemale, Rect{80, 4, 76, 56}, "女"_big5, kRedTanLook);
    }
};

struct FaceRange {
    int first;
    int count;
};

// The ranges adjoin: 508 + 117 = 625, where the women's portraits start.
constexpr FaceRange kMaleFaces{508, 117};
constexpr FaceRange kFemaleFaces{625, 108};
constexpr CellGrid kFaceGrid{{0, 32}, {72, 88}, 8, 4};
// A page holds 8 * 4 = 32 faces, so four pages give 128 cells, enough for the longer range of 117.
constexpr int kFacePages = 4;

class FaceChoiceScreen final : public FixedDialog {
public:
    FaceChoiceScreen(const OfficerDraft& draft, bool cancel_allowed)
        : FixedDialog({32, 8, 576, 384}, std::nullopt),
          draft_(draft),
          faces_(draft.data.profile.female ? kFemaleFaces : kMaleFaces) {
        const ButtonFaces faces = kButtonSheet.Faces("picker_face");
        Add<IconButton>(kPreviousPage, Point{4, 4}, faces, kButtonSheet["previous_page"]);
        Add<IconButton>(kNextPage, Point{44, 4}, faces, kButtonSheet["next_page"]);
        if (cancel_allowed) Add<BitmapButton>(kCancel, Point{532, 4}, kButtonSheet.Faces("cancel"));
    }

    void DrawContent() override {
        Context().FillTiledBackground(GetRect());
        Context().DrawTextAt({216, 4}, FormatMessage(msg::kChooseFace));
        DrawFacePage();
    }

private:
    enum Command { kPreviousPage = 100, kNextPage, kCancel = 200 };

    void OnCommand(int id) override {
        if (id == kCancel) return CancelModalLoop();
        // Adding one page less than the total steps back without going below zero: from page 0, (0
        // + 3) % 4 = 3.
        page_ = (page_ + (id == kNextPage ? 1 : kFacePages - 1)) % kFacePages;
        DrawFacePage();
    }

    void OnFreeAreaClick(Point point) override {
        const std::optional<int> cell = kFaceGrid.CellAt(point);
        const PersonId face = cell ? FaceIn(*cell) : kNoPerson;
        // Clicks on a bare cell or a taken portrait do nothing, and the loop goes on.
        if (face != kNoPerson && !WearerOf(face)) EndModalLoop(face.number());
    }

    PersonId FaceIn(int cell) const {
        // On the last page, cell 20 of the men's is index 3 * 32 + 20 = 116, portrait 624; cell 21
        // is past the end.
        const int index = page_ * kFaceGrid.Count() + cell;
        return index < faces_.count ? PersonId{faces_.first + index} : kNoPerson;
    }

    /// The name of whoever has the portrait. The one that the draft has given up is free again.
    std::optional<std::string> WearerOf(PersonId face) const {
        // The draft's present portrait counts as taken too, by the draft himself, even if no
        // record holds it yet.
        if (face == draft_.data.profile.portrait) return draft_.data.profile.name;
        const OfficerId wearer = FindRegisteredOfficer(face);
        if (IsNoOfficer(wearer) || wearer == draft_.officer) return std::nullopt;
        return GetOfficerName(wearer);
    }

    void DrawFacePage() {
        const ScreenUpdateBatch batch;
        for (int cell = 0; cell < kFaceGrid.Count(); ++cell) {
            const PersonId face = FaceIn(cell);
            if (face == kNoPerson) {
                // Paints over what the previous page left in this cell.
                Context().FillTiledBackground(kFaceGrid.Cell(cell));
                continue;
            }
            const Point corner = kFaceGrid.Cell(cell).Position() + Point{4, 4};
            const std::optional<std::string> wearer = WearerOf(face);
            DrawPortrait(Context(), corner, face,
                         {.framed = true, .colours = wearer ? ColourHalf::kLower : ColourHalf::kUpper});
            if (wearer) Context().DrawTextAt(corner + Point{0, 64}, *wearer);
        }
    }

    // Held by reference, so the draft must outlive the screen.
    const OfficerDraft& draft_;
    FaceRange faces_;
    int page_ = 0;
};

/// The lower eight colours become dim copies of the upper eight, for the portraits that are taken.
constexpr auto kFaceChoicePalette = [] {
    auto palette = SeasonColours(0);
    for (std::size_t i = 0; i < kFixedColourRow.size(); ++i) palette[i] = 2 * kFixedColourRow[i] / 3;
    return palette;
}();

}  // namespace

bool RunSexChoice() { return SexChoiceScreen().RunModal() == SexChoiceScreen::kFemale; }

PersonId RunFaceChoice(const OfficerDraft& draft, bool cancel_allowed) {
    const DialogStateScope outer_dialog;
    FaceChoiceScreen screen(draft, cancel_allowed);
    std::optional<int> face;
    // The window is put up and taken down while the screen is black, which hides the change
    // between the season's palette and the picker's.
    FadeToBlack();
    {
        const ShownWindow shown(screen);
        FadeToPalette(PaletteKind::k16Colours, kFaceChoicePalette);
        face = RunModalLoop();
        FadeToBlack();
    }
    FadeToSeasonPalette();
    return face ? PersonId{*face} : kNoPerson;
}

}  // namespace tessaral
