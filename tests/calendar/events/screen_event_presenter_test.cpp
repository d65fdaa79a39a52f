/*
 * Runs calendar events through the real screen with scripted input and checks that the pixels
 * afterwards equal those before. Clicks and frame captures are queued first, because the event
 * call does not return until its dialogue is finished.
 */
#include "calendar/presenter/screen_event_presenter.h"

#include "calendar/officers/debuts.h"
#include "calendar/officers/health.h"
#include "calendar/presenter/narration.h"
#include "calendar/succession/intervention.h"
#include "core/files/scenarios.h"
#include "core/records/city.h"
#include "core/records/game_state.h"
#include "core/records/officer.h"
#include "core/rules/queries.h"
#include "framework/text/big5.h"
#include "messages/calendar/disasters.h"
#include "tests/support/ui/screen_test.h"

namespace tessaral {
namespace {

class ScreenEventPresenterTest : public ScreenTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(LoadScenario(5).ok());
        SetForcePlayer(player);
        // A painted background gives the presenter something to restore; on a blank screen
        // leftovers or missing parts could go unnoticed.
        PaintBackdrop();
    }

    const ForceId player{1};
};

TEST_F(ScreenEventPresenterTest, NewsOfAPlayersCityWaitsForHisButton) {
    const Bytes before = ScreenPixels();
    CityList cities;
    for (int number = 14; number < 29; ++number) cities.emplace_back(number);
    // Queued ahead of the click so that the frame is saved while the news is still showing.
    input.Then([&] { SaveFrame("affected_cities"); });
    ClickButton("確認"_big5);
    GetEventPresenter().ShowAffectedCities(EventPicture::kTyphoon, cities, FormatMessage(msg::kTyphoonStrikes));
    EXPECT_EQ(ScreenPixels(), before);
}

TEST_F(ScreenEventPresenterTest, AConversationOfThreeLeavesNoTrace) {
    const Bytes before = ScreenPixels();
    input.Then([&] { SaveFrame("first_plea"); });
    ClickButton("可"_big5);
    ClickButton("確認"_big5);
    EXPECT_TRUE(RunSuccessionIntervention(player, ForceId{2}));
    EXPECT_EQ(ScreenPixels(), before);
}

TEST_F(ScreenEventPresenterTest, AnIllnessAndADebutInThePlayersForceLeaveNoTrace) {
    SetFictionWord(Fiction::kNone);
    const OfficerId ruler = GetForceRuler(player);
    // A ruler heads the list of his city, so the next officer is an ordinary member of his force.
    const OfficerId patient = GetNextOfficerInList(GetCityOfficerHead(GetOfficerCity(ruler)));
    // Counted before the debut, to be compared with the force's size after it.
    const OfficerList serving = CollectForceOfficers(OfficerFilter::kServing, player);
    const Bytes before = ScreenPixels();
    DuringPause([&] { SaveFrame("illness"); });
    MakeOfficerIll(patient);
    EXPECT_EQ(ScreenPixels(), before);

    // Debut years are stored as offsets, so the base is added to reach the calendar year in which
    // the first standby officer is due.
    SetYear(GetStandbyDebutYear(0) + kStoredYearBase);
    DuringPause([&] { SaveFrame("debut"); });
    DebutStandbyOfficers();
    EXPECT_GT(CollectForceOfficers(OfficerFilter::kServing, player).size(), serving.size());
    EXPECT_EQ(ScreenPixels(), before);
}

}  // namespace
}  // namespace tessaral
