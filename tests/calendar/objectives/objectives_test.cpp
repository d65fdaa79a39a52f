/*
 * Checks how a ruler's objective is proposed, put before a council and finally judged for
 * reputation. Proposals are read office by office while the world is changed underneath them, and
 * the judging test sets objectives directly and runs the monthly update. The council tests depend
 * on PickAdvisors succeeding before GatherProposals can fill the seats. Formatted proposal texts
 * go to the event log, where the tests look for wording.
 */
#include "calendar/objectives/council.h"
#include "calendar/objectives/proposals.h"
#include "calendar/objectives/ruler_objectives.h"
#include "core/files/scenarios.h"
#include "core/records/items.h"
#include "core/rules/queries.h"
#include "core/rules/relations.h"
#include "tests/support/calendar/event_test.h"

namespace tessaral {
namespace {

class Objectives : public EventTest {
protected:
    // An office with nothing to propose yields the empty objective, which compares equal to a
    // default ForceObjective.
    ForceObjective Proposed(Office office) {
        const std::optional<ObjectiveProposal> proposal = ProposeObjective(office, force, ruler);
        if (!proposal) return {};
        log.Note(FormatObjectiveText(proposal->objective, proposal->text, ruler));
        return proposal->objective;
    }

    const CityId home{1};
    const ForceId force = world.AddPlayerForce({1});
    const ForceId other = world.AddForce({2});
    // Members are initialised in the order they are declared, so the ruler must come after the
    // force he is read from.
    const OfficerId ruler = GetForceRuler(force);
};

// Sets the flags that events would otherwise set in play, so that a case needs no alliance or riot
// to happen first.
ForceObjective Marked(ForceObjective objective, bool met, bool closed = false) {
    objective.met = met;
    objective.closed = closed;
    return objective;
}

TEST_F(Objectives, EachKindIsJudgedByItsOwnTest) {
    const OfficerId own = world.AddOfficer(home, {.soldiers = 5000});
    const OfficerId agent = world.AddOfficer(CityId{2});
    SetPlantedAgent(agent);
    // The agent sits in the other force's city but is held by this one. That makes the treasure he
    // carries count as owned, while recruiting him does not count as done.
    SetOfficerHoldingForce(agent, force);
    GiveItem(item::kDilu, agent);
    AddForceWeapon(force, Weapon::kArmour);
    const int defence = GetCityDefence(home);

    // Pairs sit on both sides of a limit: 5000 soldiers meet a goal of 5000 and miss 5001. A
    // closed alliance or goodwill goal costs 50, yet a rebellion that is met pays even when
    // closed.
    const std::pair<ForceObjective, int> cases[] = {
        {{}, 0},
        {MakeCityObjective(home), 50},
        {MakeCityObjective(CityId{2}), -50},
        {MakeSoldiersObjective(5000), 35},
        {MakeSoldiersObjective(5001), -50},
        {MakeOfficerCountObjective(2), 40},
        {MakeRecruitObjective(own), 25},
        {MakeRecruitObjective(agent), -50},
        {MakeCityValueObjective(home, CityAttribute::kDefence, defence), 30},
        {MakeCityValueObjective(CityId{2}, CityAttribute::kDefence, 0), -50},
        {Marked(MakeAllianceObjective(other, 12), true), 30},
        {Marked(MakeAllianceObjective(other, 12), true, true), -50},
        {Marked(MakeJointDevelopmentObjective(other, Weapon::kArmour), true), 40},
        {Marked(MakeJointDevelopmentObjective(other, Weapon::kChariot), true), -50},
        {MakeGoodwillObjective(other, 40), 25},
        {Marked(MakeGoodwillObjective(other, 40), false, true), -50},
        {Marked(MakeRebellionObjective(other), true, true), 35},
        {MakeItemObjective(item::kDilu), 40},
        {MakeItemObjective(item::kRedHare), -50},
        {Marked(MakeRiotObjective(CityId{2}), true), 40},
    };
    for (const auto& [objective, reward] : cases) {
        // Reputation starts afresh at 500 for each case, leaving room to gain or lose without
        // carrying over the last result.
        SetForceReputation(force, 500);
        SetForceObjective(force, objective);
        UpdateRulerObjectives();
        EXPECT_EQ(GetForceReputation(force), 500 + reward) << ToNumber(objective.kind);
        // The objective is cleared once judged, whether it was met or missed.
        EXPECT_EQ(GetForceObjective(force), ForceObjective{});
    }
}

TEST_F(Objectives, ProposalsFollowTheSituation) {
    EXPECT_EQ(Proposed(Office::kMilitary), MakeSoldiersObjective(5000));
    world.AddOfficer(home, {.soldiers = 12000});
    EXPECT_EQ(Proposed(Office::kMilitary), MakeSoldiersObjective(27000));
    // Hostility towards the neighbour outweighs the wish for more soldiers and turns the proposal
    // to his city.
    SetForceHostility(force, other, 50);
    EXPECT_EQ(Proposed(Office::kMilitary), MakeCityObjective(CityId{2}));

    // The force has two men, the ruler and the officer added above, so a third is wanted and the
    // text names the present two.
    EXPECT_EQ(Proposed(Office::kPersonnel), MakeOfficerCountObjective(3));
    EXPECT_TRUE(log.Told("僅有2人"));
    world.AddOfficer(home);
    // With three men the office stops counting heads and looks for a gifted officer elsewhere
    // whose loyalty is below full.
    const OfficerId hero = world.AddOfficer(CityId{2}, {.war = 90, .loyalty = 89});
    EXPECT_EQ(Proposed(Office::kPersonnel), MakeRecruitObjective(hero));

    EXPECT_EQ(Proposed(Office::kDiplomacy).kind, ObjectiveKind::kAlliance);
    // This is the other force's feeling towards this one, the reverse of the direction set above.
    SetForceHostility(other, force, 60);
    AddForceWeapon(other, Weapon::kChariot);
    EXPECT_EQ(Proposed(Office::kDiplomacy), MakeJointDevelopmentObjective(other, Weapon::kArmour));
    // Once the force has armour itself there is nothing left to develop jointly, and goodwill
    // takes its place.
    AddForceWeapon(force, Weapon::kArmour);
    EXPECT_EQ(Proposed(Office::kDiplomacy), MakeGoodwillObjective(other, 30));

    SetCityLoyalty(CityId{2}, 69);
    EXPECT_EQ(Proposed(Office::kPlots), MakeRiotObjective(CityId{2}));
    // The ally was the one possible target, so plots has nothing to propose.
    SetAlliance(force, other, 5);
    EXPECT_EQ(Proposed(Office::kPlots), ForceObjective{});
}

TEST_F(Objectives, WithOneCityLeftEveryOfficeWantsIt) {
    // Handing over the ownerless cities leaves city 2 as the last one outside the force.
    for (CityId city : CollectForceCities(CityFilter::kUnowned, force)) world.GiveCity(city, force);
    for (int slot = kFirstOfficeSlot; slot < kCouncilSlots; ++slot) {
        EXPECT_EQ(Proposed(OfficeOfSlot(slot)), MakeCityObjective(CityId{2}));
    }
}

TEST_F(Objectives, ACouncilNeedsAnAdviserAndFourOffices) {
    // One man may fill several offices. His three duties are one short of the four a council
    // needs, and plots makes up the number.
    const OfficerId clerk = world.AddOfficer(home, {.duties = Duty::kMilitary | Duty::kPersonnel | Duty::kDomestic});
    SetForceAdvisor(force, world.AddOfficer(home));
    EXPECT_FALSE(PickAdvisors(force));
    SetOfficerDutyBits(clerk, Duty::kPlots);
    EXPECT_TRUE(PickAdvisors(force));
    SetForceAdvisor(force, kNoOfficer);
    EXPECT_FALSE(PickAdvisors(force));
}

TEST_F(Objectives, ABackerStandsForTheProposalThatHeBackedEvenWhenOneManHoldsEveryOffice) {
    world.AddOfficer(home);
    SetForceAdvisor(force, world.AddOfficer(home));
    Council council;
    // The council is picked anew for each seed, so no proposal survives from the previous attempt.
    const auto gather = [&] { GatherProposals(force, council = PickAdvisors(force).value()); };
    const int backer = SlotOfOffice(Office::kPersonnel);
    // Personnel must have no proposal of its own yet back the alliance, which is diplomacy's.
    // Matching by man instead of seat would go wrong here, as the same officer sits in both.
    EXPECT_TRUE(SomeSeed(gather, [&] {
        return !council[backer].HasProposal() &&
               FindSupportedProposal(council, backer).objective.kind == ObjectiveKind::kAlliance;
    }));
}

TEST_F(Objectives, EveryProposalInEveryScenarioHasItsWords) {
    for (int scenario = 1; scenario <= 7; ++scenario) {
        ASSERT_TRUE(LoadScenario(scenario).ok());
        for (ForceId each : CollectAllForces()) {
            std::optional<Council> council = PickAdvisors(each);
            // A force without an adviser or enough offices holds no council and is passed over.
            if (!council) continue;
            GatherProposals(each, *council);
            for (const CouncilSeat& seat : *council) {
                if (seat.text) log.Note(FormatObjectiveText(seat.objective, *seat.text, seat.member, seat.member));
            }
        }
    }
    // Guards against the loop passing because nearly all councils were skipped.
    EXPECT_GT(log.texts.size(), 100U);
}

}  // namespace
}  // namespace tessaral
