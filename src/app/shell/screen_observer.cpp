/*
 * Turns the events of the core's rules into messages, map updates and a question, so that the
 * rules need not know the screen. The calls pass straight on and keep no state. Most return to the
 * rules afterwards, but the end of the game leaves the program.
 */
#include "app/shell/screen_observer.h"

#include "app/shell/exits.h"
#include "calendar/succession/succession.h"
#include "framework/text/big5.h"
#include "messages/core.h"
#include "ui/dialogs/message_box.h"
#include "ui/map/map_view.h"
#include "ui/tables/officer_selection.h"

namespace tessaral {

void ScreenObserver::OnRulerDied(OfficerId ruler) { AnnounceRulerDeath(ruler); }

void ScreenObserver::OnCityChangedHands(CityId city) { RedrawCityOnMap(city); }

void ScreenObserver::OnSkillLearned(OfficerId officer, Skill skill) {
    ShowTimedMessage(FormatMessage(msg::kSkillLearned, officer, GetSkillName(skill)), SoundEffect::kLevelUp);
}

void ScreenObserver::OnJointDevelopmentCancelled(OfficerId ruler) {
    ShowMessageNumber(msg::kJointDevelopmentCancelled, ruler);
}

// The answer goes back to the rule that asked, which waits while the player picks from the
// officers it offered.
OfficerId ScreenObserver::AskForGovernor(CityId city, const OfficerList& officers) {
    return SelectOfficer(officers,
                         {.title = FormatMessage(msg::kChooseGovernor, city), .columns = kOfficerLoyaltyColumns});
}

void ScreenObserver::OnNoCommandsLeft() { ShowMessageNumber(msg::kCommandsUsedUp); }

void ScreenObserver::OnGameOver(bool no_force_left) {
    if (no_force_left) ShowOkMessage("全中國重享太平盛世。"_big5);
    // Does not return: the exit unwinds through the rule that reported the end, so nothing after
    // that report is carried out.
    ShutDownProgram();
}

}  // namespace tessaral
