/*
 * Runs the tournament with the fixture itself as presenter, which picks the fighters and records
 * the brackets it is shown. The constructor gives each force a ruler and two fighters and sets the
 * switch and month the event needs. HoldOne then repeats the event until a bracket appears, and
 * the tests read the outcome from the recorded brackets, fame and gold.
 */
#include "calendar/tournament/tournament.h"

#include <algorithm>

#include "calendar/tournament/tournament_screen.h"
#include "framework/base/random.h"
#include "framework/text/big5.h"
#include "tests/support/core/test_world.h"
#include "tests/support/ui/screen_test.h"

namespace tessaral {
namespace {

class TournamentTest : public ScreenTest, public TournamentPresenter {
protected:
    TournamentTest() {
        for (int city = 1; city <= kTournamentForces; ++city) {
            // The ruler's war of 89 keeps him out of the contest until a test raises it to 90.
            forces.push_back(world.AddForce({city}, {.war = 89}));
            teams[city - 1] = {world.AddOfficer(CityId{city}, {.name = "太史慈"_big5, .war = 90}),
                               world.AddOfficer(CityId{city}, {.name = "張遼"_big5, .war = 80})};
        }
        SetFictionFlag(Fiction::kTournament);
        Game().calendar.month = 4;
    }

    OfficerList ChooseFighters(const OfficerList& officers, std::string_view, bool again) override {
        // Sends one man at first and two when asked again, which exercises the demand for a full
        // team.
        return again ? OfficerList{officers[0], officers[1]} : OfficerList{officers[0]};
    }
    void ShowBracket(const Bracket& bracket) override { shown.push_back(bracket); }

    /// It is held every other year, by chance.
    bool HoldOne() {
        // Stops at the first bracket shown. Since that list is not emptied, a test must try its
        // refusals before the tournament it expects to be held.
        for (int tries = 0; tries < 20 && shown.empty(); ++tries) RunTournament(*this);
        return !shown.empty();
    }

    TestWorld world;
    ForceList forces;
    TournamentEntrants teams;
    std::vector<Bracket> shown;
};

TEST_F(TournamentTest, NeedsTheSwitchTheYearsAndFourForcesWithTwoFighters) {
    for (const int year : {188, 221}) {
        SetYear(year);
        EXPECT_FALSE(HoldOne());
    }
    SetYear(220);
    ClearFictionFlag(Fiction::kTournament);
    EXPECT_FALSE(HoldOne());
    SetFictionFlag(Fiction::kTournament);
    // War 80 was enough and 79 is not, so this force is a fighter short until its ruler qualifies.
    SetOfficerWar(teams[0][1], 79);
    EXPECT_FALSE(HoldOne());
    SetOfficerWar(GetForceRuler(forces[0]), 90);
    EXPECT_TRUE(HoldOne());
}

TEST_F(TournamentTest, ComradesStartInDifferentHalves) {
    for (int round = 0; round < 20; ++round) {
        const Bracket bracket = SeedBracket(teams);
        for (const ForceId force : forces) {
            const auto is_his = [force](const BracketSlot& slot) { return GetOfficerForce(slot.fighter) == force; };
            // Eight slots form two halves of four, so comrades can meet in the final at the
            // earliest.
            EXPECT_EQ(std::count_if(bracket.begin(), bracket.begin() + 4, is_his), 1);
            EXPECT_EQ(std::count_if(bracket.begin() + 4, bracket.end(), is_his), 1);
        }
    }
}

TEST_F(TournamentTest, UnwatchedItShowsTheFirstAndLastBracketAndPaysTheFinalists) {
    ASSERT_TRUE(HoldOne());
    ASSERT_EQ(shown.size(), 2U);
    // Indexed by matches won: two wins reach the final and earn 500 fame, three win it and earn
    // 1000.
    constexpr int kFameByWins[] = {0, 0, 500, 1000};
    for (const BracketSlot& slot : shown.back()) {
        EXPECT_EQ(GetOfficerFame(slot.fighter), kFameByWins[slot.wins]);
        EXPECT_EQ(slot.beaten, slot.wins < kTournamentStages);
    }
    int gold = 0;
    for (const ForceId force : forces) gold += GetForceGold(force);
    // Four forces start with 10000 gold each; the remaining 12000 is prize money.
    EXPECT_EQ(gold, 4 * 10000 + 12000);
}

TEST_F(TournamentTest, APlayerMustSendTwoAndMayWatchEveryMatch) {
    SetForcePlayer(forces[0]);
    // Queued answers: the first confirms the message about sending two, the second agrees to
    // watch.
    ClickButton("確認"_big5);
    ClickButton("可"_big5);
    ASSERT_TRUE(HoldOne());
    // Eight fighters play 4 + 2 + 1 = 7 matches; with the opening bracket that makes 8 pictures.
    EXPECT_EQ(shown.size(), 8U);

    const Bytes before = ScreenPixels();
    input.Then([&] { SaveFrame("bracket"); }).Click({1, 1});
    TournamentScreen().ShowBracket(shown.back());
    EXPECT_EQ(ScreenPixels(), before);
}

}  // namespace
}  // namespace tessaral
