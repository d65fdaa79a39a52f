/*
 * Plays the council as an animated scene and returns the player's choice. Everybody is heard
 * first; then the player points at members to read their words again and clicks one to decide. A
 * single animation runs through all of this, with at most one member's speech window held open
 * beside it. The council must arrive with its proposals gathered, since a filled office without a
 * text cannot be shown.
 */
#include "calendar/objectives/council_scene.h"

#include "core/records/officer.h"
#include "core/records/turn.h"
#include "core/rules/standing.h"
#include "core/state/preferences.h"
#include "framework/base/random.h"
#include "framework/base/run_state.h"
#include "framework/input/message_pump.h"
#include "framework/input/pointer.h"
#include "framework/text/big5.h"
#include "messages/calendar/objectives.h"
#include "ui/dialogs/message_box.h"
#include "ui/dialogs/speech_window.h"
#include "ui/information/information_command.h"
#include "ui/scenes/animation_player.h"
#include "ui/screen/screen_layout.h"

namespace tessaral {
namespace {

/// A speech stands on the side of the hall away from its speaker, placed by the area that the hall is centred in.
constexpr int kFirstSlotOnRight = SlotOfOffice(Office::kPlots);
constexpr Point kRightSpeechOffset{272, 0};

/// Shuffled in place before every council.
RunState<std::array<int, 6>> speaking_order{{SlotOfOffice(Office::kMilitary), SlotOfOffice(Office::kPersonnel),
                                             SlotOfOffice(Office::kDomestic), SlotOfOffice(Office::kDiplomacy),
                                             SlotOfOffice(Office::kPlots), SlotOfOffice(Office::kSpecial)}};

std::string LabelOf(int slot, OfficerId member) {
    const std::string name = GetOfficerName(member);
    if (slot == kRulerSlot) return Format("%s %s", GetOfficerTitle(member), name);
    if (slot == kAdviserSlot) return Format("參謀 %s"_big5, name);
    return Format("%s擔當 %s"_big5, GetOfficeName(OfficeOfSlot(slot)), name);
}

/// The information screens show things as the force in turn knows them, and between months there is none.
void ShowInformationTo(ForceId force) {
    // The force in turn is remembered and put back, so the rest of the month's step does not see
    // the change.
    const ForceId outer = CurrentForce();
    SetCurrentForce(force);
    RunInformationCommand(/*scroll_cursors=*/false);
    SetCurrentForce(outer);
}

class CouncilScene {
public:
    CouncilScene(ForceId force, const Council& council) : force_(force), council_(council) {}

    std::optional<int> Run() {
        HearEveryone();
        const std::optional<int> chosen = AwaitDecision();
        // The words of the clicked member may still be on the screen and must go before the ruler
        // answers.
        speech_.reset();
        if (chosen) ShowOfficerSpeech(Ruler(), FormatMessage(msg::kRulerAdopts, GetProposalOwner(*chosen)));
        player_.RunToEnd();
        return chosen;
    }

private:
    OfficerId Ruler() const { return council_[kRulerSlot].member; }
    OfficerId GetProposalOwner(int slot) const { return FindSupportedProposal(council_, slot).member; }

    void HearEveryone() {
        // Written into the scene's own copy, so the caller's council keeps its texts. The opening
        // words are replaced once spoken, and pointing at the ruler later shows him pondering.
        council_[kRulerSlot].text = msg::kRulerOpensCouncil;
        PlayCouncilSpeech(kRulerSlot);
        council_[kRulerSlot].text = msg::kRulerPonders;
        council_[kAdviserSlot].text = msg::kAdviserSumsUp;

        ShuffleWords(*speaking_order, 100);
        // Proposers speak first, so a backer refers to a proposal already heard. In the order 4,
        // 2, 6, 3, 7, 5 with proposals in 2, 3 and 5, the speakers are 2, 3, 5, 4, 6, 7.
        for (const bool proposing : {true, false}) {
            for (int slot : *speaking_order) {
                if (council_[slot].IsFilled() && council_[slot].HasProposal() == proposing) PlayCouncilSpeech(slot);
            }
        }
        PlayCouncilSpeech(kAdviserSlot);
    }

    void PlayCouncilSpeech(int speaker) {
        // The script of a hidden actor stands still, so all must be on the stage while the scene is wound forward.
        for (int slot : *speaking_order) player_.SetActorLook(slot, ActorLook::kWarrior);
        player_.ResetActors(CouncilTurn(speaker));
        for (int slot : *speaking_order) {
            if (council_[slot].IsFilled()) {
                player_.SetActorLookByOfficer(slot, council_[slot].member);
            } else {
                player_.SetActorLook(slot, ActorLook::kHidden);
            }
        }
        // The window stands between two events of the scene: it opens when the member speaks and
        // is gone before the scene runs on.
        player_.RunUntilEvent(SceneEvent::kMemberSpeaks);
        ShowProposalSpeech(speaker);
        WaitMessageSpeed(kSpeechUnits);
        speech_.reset();
        player_.RunUntilEvent(SceneEvent::kMemberHasSpoken);
    }

    void ShowProposalSpeech(int slot) {
        const CouncilSeat& seat = council_[slot];
        const Point position = GetPlayArea().Position() + (slot < kFirstSlotOnRight ? kRightSpeechOffset : Point{});
        speech_.emplace(GetOfficerPortrait(seat.member), LabelOf(slot, seat.member), position);
        // Calling value() throws for a seat without a text. The ruler and the adviser keep the
        // default referred slot, which is the ruler's.
        speech_->SetText(
            FormatObjectiveText(seat.objective, seat.text.value(), seat.member, council_[seat.referred_slot].member));
    }

    std::optional<int> HitTestCouncilMember(Point point) const {
        for (int slot = 0; slot < kCouncilSlots; ++slot) {
            if (council_[slot].IsFilled() && RectContainsPoint(point, player_.GetActorRect(slot))) return slot;
        }
        return std::nullopt;
    }

    /// Shows the words of whoever is pointed at, until one of them is clicked.
    int AwaitClickOnMember() {
        std::optional<int> shown;
        // The wait comes after each pass, so the pointer is read at once on entry and a member
        // already under it speaks without new input.
        for (speech_.reset();; IdleUntilInput()) {
            const PointerState pointer = ReadMouse();
            const std::optional<int> pointed = HitTestCouncilMember(pointer.position);
            // The window is rebuilt only when the pointer reaches another member or leaves them
            // all, not at every input.
            if (pointed != shown) {
                speech_.reset();
                if (pointed) ShowProposalSpeech(*pointed);
                shown = pointed;
            }
            if (pointed && pointer.left) {
                // The button must be up before the click is acted on, or the same press could
                // answer the question that follows.
                WaitButtonsReleased();
                return *pointed;
            }
        }
    }

    std::optional<int> AwaitDecision() {
        // Only a yes ends the loop. After a no, or after the information screens that the adviser
        // opens, the player points again.
        for (;;) {
            const int slot = AwaitClickOnMember();
            if (slot == kAdviserSlot) {
                speech_.reset();
                ShowInformationTo(force_);
            } else if (slot != kRulerSlot) {
                // The question names the owner of the proposal, but the slot returned is the one
                // clicked, even if its member only backs another.
                if (AskYesNo(FormatMessage(msg::kAskToAdopt, GetProposalOwner(slot)))) return slot;
            } else if (AskYesNo(FormatMessage(msg::kAskToAdjourn))) {
                speech_.reset();
                ShowOfficerSpeech(Ruler(), FormatMessage(msg::kRulerAdjourns));
                return std::nullopt;
            }
        }
    }

    ForceId force_;
    Council council_;
    AnimationPlayer player_{Scene::kCouncil, SkipMode::kToNextEvent};
    // Declared after the player, so a window still open is destroyed before the animation.
    std::optional<SpeechWindow> speech_;
};

}  // namespace

std::optional<int> RunObjectiveCouncil(ForceId force, const Council& council) {
    return CouncilScene(force, council).Run();
}

}  // namespace tessaral
