// The commands of recruiting, raising soldiers, plunder and banquets, which end in a scene.
#include <algorithm>

#include "core/rules/turn_random.h"
#include "framework/views/view_list.h"
#include "strategy/rules/recruiting.h"
#include "tests/support/strategy/command_test.h"
#include "ui/dialogs/speech_window.h"
#include "ui/tables/table_window.h"

namespace tessaral {
namespace {

// Puts one able officer in city 2, from where these commands start. The destructor checks the
// records after every test, as the scenes move soldiers, gold and people about.
class SceneCommands : public CommandTest {
protected:
    ~SceneCommands() override { world.ExpectConsistent(); }

    // The opening that most of these commands share: the first city in the list, then the first
    // officer in it.
    void ChooseCityAndOfficer() {
        ClickRow(0);
        ClickRow(0);
    }

    const CityId town{2};
    const OfficerId officer = world.AddOfficer(town, {.name = "簡雍"_big5, .politics = 100});
};

TEST_F(SceneCommands, NewSoldiersAreSharedOutAtOnce) {
    // Two ways of raising soldiers, run through the same windows one after the other.
    for (int item : {0, 1}) {
        // A city raises soldiers once a month and an officer acts once, so both marks are cleared;
        // his soldiers go back to 0 so that the second round is measured by itself.
        ClearCitySoldiersRaised(town);
        ClearOfficerActed(officer);
        SetOfficerSoldiers(officer, 0);
        ChooseCityAndOfficer();
        EnterNumber(1000);
        ClickInWindow({150, 68});
        ClickOk();
        EXPECT_TRUE(Give(CommandGroup::kMilitary, item));
        EXPECT_GE(GetOfficerSoldiers(officer), 1000);
    }
    // The two rounds together cost 101 + 1000 gold.
    EXPECT_EQ(GetForceGold(force), 10000 - 101 - 1000);
}

TEST_F(SceneCommands, Plunder) {
    ChooseCityAndOfficer();
    Look("plunder_panel");
    ClickOk();
    Look("plunder_result");
    Acknowledge();
    EXPECT_TRUE(Give(CommandGroup::kMilitary, 3));
    EXPECT_EQ(GetForceGold(force), 12200);
}

TEST_F(SceneCommands, Banquet) {
    SetOfficerVigour(officer, 5);
    ClickRow(1);
    ClickRow(0);
    ClickOk();
    Look("banquet_panel");
    ClickOk();
    EXPECT_TRUE(Give(CommandGroup::kPersonnel, 4));
    // The banquet fills his vigour from 5 to the full 100.
    EXPECT_EQ(GetOfficerVigour(officer), 100);
}

TEST_F(SceneCommands, SearchStepsBackAndKeepsItsSearcher) {
    const OfficerId tired = world.AddOfficer(town);
    SetOfficerVigour(tired, 0);
    // Chance is settled beforehand: the loop reseeds until a search of city 3 by this officer
    // would find the hermit, and the command then meets the same seed.
    const OfficerId hermit = world.AddHiddenOfficer(CityId{3}, {.name = "徐庶"_big5});
    while (SearchCityChance(CityId{3}, officer) != hermit) ReseedTurnRandom();
    ClickRow(1);
    RightClick();
    ChooseCityAndOfficer();
    // Changes the city after the searcher was chosen. He can reach the new one, so he is kept and
    // no officer is asked for again.
    ClickButton("對象城市"_big5);
    ClickRow(2);
    Look("search_panel");
    ClickOk();
    EXPECT_TRUE(Give(CommandGroup::kSearch, 0));
    EXPECT_FALSE(IsOfficerUndiscovered(hermit));
    // The tired officer is kept out of the choice during the command, and that mark must be gone
    // when it ends.
    EXPECT_FALSE(IsOfficerUnselectable(tired));
}

TEST_F(SceneCommands, ARecruiterWhoCannotReachTheNewCityIsReplaced) {
    const CityId exclave{35};
    world.GiveCity(exclave, force);
    const OfficerId local = world.AddOfficer(exclave, {.politics = 100});
    // Somebody to recruit in the first city, so that the panel can be reached before the city is
    // changed.
    world.AddFreeOfficer(town);
    const OfficerId scholar = world.AddFreeOfficer(exclave, {.name = "徐庶"_big5});
    ChooseCityAndOfficer();
    ClickRow(0);
    ClickButton("對象城市"_big5);
    // The recruiter from city 2 cannot reach city 35, so both he and his target must be chosen
    // again there.
    ClickRow(1);
    ClickRow(0);
    ClickRow(0);
    Look("recruit_panel");
    ClickOk();
    EXPECT_TRUE(Give(CommandGroup::kSearch, 1));
    EXPECT_EQ(GetOfficerForce(scholar), force);
    EXPECT_TRUE(HasOfficerActed(local));
    EXPECT_FALSE(HasOfficerActed(officer));
}

TEST_F(SceneCommands, ARecruiterIsWonOverHimself) {
    const OfficerId recruiter = world.AddOfficer(town, {.name = "孟達"_big5, .loyalty = 0});
    const ForceId enemy = world.AddForce({20}, {.charm = 100});
    const OfficerId target = world.AddOfficer(CityId{20}, {.name = "司馬懿"_big5, .politics = 100, .loyalty = 100});
    for (bool defects = false; !defects;) {
        ReseedTurnRandom();
        // Saved after the reseeding, so putting the records back undoes the trial but keeps the
        // seed that made the recruiter defect.
        const GameRecords before = Game();
        defects = RecruitEnemyOfficer(recruiter, target, 0) == RecruitResult::kRecruiterDefected;
        ReplaceGame(before);
    }
    world.BeginTurnOf(force);
    ChooseCityAndOfficer();
    ClickRow(1);
    EnterNumber(300);
    ClickOk();
    // Both speakers stay in sight through all four lines and the scene between them: their windows open once.
    int openings = 0;
    bool talking = false;
    input.on_wait = [&](platform::WaitReason) {
        const auto& views = GetShownViews();
        const bool both =
            std::ranges::count_if(views, [](View* view) { return dynamic_cast<SpeechWindow*>(view); }) == 2;
        // Counts only the moment at which the second speech window joins the first. If one closed
        // and opened again between the lines, the count would reach 2.
        if (both && !talking) ++openings;
        talking = both;
    };
    EXPECT_TRUE(Give(CommandGroup::kSearch, 1));
    EXPECT_EQ(openings, 1);
    EXPECT_EQ(GetOfficerForce(recruiter), enemy);
    // The 300 gold are spent although the recruiter is lost.
    EXPECT_EQ(GetForceGold(force), 9700);
}

}  // namespace
}  // namespace tessaral
