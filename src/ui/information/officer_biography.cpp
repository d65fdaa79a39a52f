/*
 * Shows a modal window with an officer's name, style name and life story; the story is looked up
 * by the person id of his portrait, not by his officer id.
 */
#include "ui/information/officer_biography.h"

#include "core/records/officer.h"
#include "core/script/format_message.h"
#include "framework/base/run_state.h"
#include "framework/text/big5.h"
#include "ui/windows/movable_window.h"

namespace tessaral {
namespace {

constexpr int kBiographiesPerSection = 50;
constexpr int kMessagesPerSection = 1000;

RunState<RememberedPlace> remembered_place;

// Sections count from 1 and hold fifty persons each, and their messages start a thousand numbers
// apart. Person 120 falls in section 120 / 50 + 1 = 3 at place 120 % 50 = 20, which gives message
// 3020.
Message<> GetBiographyMessage(PersonId person) {
    const int section = person.number() / kBiographiesPerSection + 1;
    return Message<>(section * kMessagesPerSection + person.number() % kBiographiesPerSection);
}

class OfficerBiographyWindow final : public MovableWindow {
public:
    explicit OfficerBiographyWindow(OfficerId officer)
        : MovableWindow(*remembered_place, {320, 144}, OutsideClick::kCloses, FrameStyle::kBronzeRod),
          officer_(officer) {
        AddSmallCloseButton({292, 8});
    }

    void DrawContent() override {
        MovableWindow::DrawContent();
        Context().DrawTextAt({104, 12}, "Tessaral武將列傳"_big5);
        Context().PrintAt({32, 36}, "%-8s %-12s", GetOfficerName(officer_), GetOfficerStyleName(officer_));
        Context().DrawTextAt({16, 60}, FormatMessage(GetBiographyMessage(GetOfficerPortrait(officer_))));
    }

private:
    OfficerId officer_;
};

}  // namespace

void ShowOfficerBiography(OfficerId officer) { OfficerBiographyWindow(officer).RunModal(); }

}  // namespace tessaral
