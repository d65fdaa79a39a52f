/*
 * Checks the line of text that tells a player how much of the yearly goal is left. One world is
 * set up, then a table pairs objectives with the message each should give in that world. Every
 * objective in turn becomes the player force's goal before its text is read, so the cases share
 * the world but no progress.
 */
#include "ui/information/yearly_goal.h"

#include "core/records/items.h"
#include "core/script/format_message.h"
#include "messages/ui/yearly_goal.h"
#include "tests/support/core/test_world.h"
#include "tests/support/ui/screen_test.h"

namespace tessaral {
namespace {

using YearlyGoalTest = ScreenTest;

// Works on its own copy of the goal, so a freshly made objective can be passed in and come back
// with both end flags set.
ForceObjective Ended(ForceObjective goal, bool met, bool closed) {
    goal.met = met;
    goal.closed = closed;
    return goal;
}

TEST_F(YearlyGoalTest, TellsWhatIsLeftToDo) {
    TestWorld world;
    const ForceId own = world.AddPlayerForce({1}, {.soldiers = 3000});
    const ForceId other = world.AddForce({2});
    const CityId home{1};
    const CityId abroad{2};
    const OfficerId rival = GetForceRuler(other);
    const OfficerId vassal = world.AddOfficer(home);
    const OfficerId agent = world.AddOfficer(abroad);
    SetPlantedAgent(agent);
    // The agent is in the other force's city yet held by the player's force, which is what makes
    // the treasure he carries count as reached further down.
    SetOfficerHoldingForce(agent, own);
    GiveItem(item::kDilu, agent);
    SetCityCommerce(home, 200);

    const std::string reached = FormatMessage(msg::kGoalReached);
    // Amounts in the messages are what is missing, not the target: 50000 - 3000 soldiers leaves
    // 47000, and commerce of 260 - 200 leaves 60. Three officers missing out of five means that
    // two count. A met alliance that is closed has lapsed, while a met riot stays reached after
    // closing.
    const std::pair<ForceObjective, std::string> cases[] = {
        {{}, FormatMessage(msg::kGoalNone)},
        {MakeCityObjective(abroad), FormatMessage(msg::kGoalCity, abroad, rival)},
        {MakeCityObjective(home), reached},
        {MakeSoldiersObjective(50000), FormatMessage(msg::kGoalSoldiers, 47000)},
        {MakeSoldiersObjective(3000), reached},
        {MakeOfficerCountObjective(5), FormatMessage(msg::kGoalOfficers, 3)},
        {MakeRecruitObjective(rival), FormatMessage(msg::kGoalRecruit, rival)},
        {MakeRecruitObjective(vassal), reached},
        {MakeCityValueObjective(home, CityAttribute::kCommerce, 260), FormatMessage(msg::kGoalCommerce, home, 60)},
        {MakeGoodwillObjective(other, 20), FormatMessage(msg::kGoalGoodwill, rival, 20)},
        {MakeItemObjective(item::kRedHare), FormatMessage(msg::kGoalTreasure, GetItemName(item::kRedHare))},
        {MakeItemObjective(item::kDilu), reached},
        {Ended(MakeAllianceObjective(other, 12), true, false), reached},
        {Ended(MakeAllianceObjective(other, 12), true, true), FormatMessage(msg::kGoalLapsed)},
        {Ended(MakeRiotObjective(abroad), true, true), reached},
    };
    for (const auto& [goal, text] : cases) {
        SetForceObjective(own, goal);
        // An empty expected text would also match an empty result, so each message must first
        // prove to have content.
        EXPECT_NE(text, "");
        EXPECT_EQ(YearlyGoalText(own), text) << "kind " << ToNumber(goal.kind);
    }
}

}  // namespace
}  // namespace tessaral
