/*
 * Covers what happens to single officers from month to month: death, debut, spying, pledges and
 * training abroad. Two helpers build the long-running states, an agent in a rival's city and a
 * trainee away from home, and the tests then run the monthly step as often as the case needs.
 * Chance outcomes are found by searching seeds, while fixed terms are counted out call by call.
 */
#include "calendar/officers/agents.h"
#include "calendar/officers/deaths.h"
#include "calendar/officers/debuts.h"
#include "calendar/officers/service.h"
#include "calendar/training/deeds.h"
#include "calendar/training/encounters.h"
#include "calendar/training/training_month.h"
#include "core/records/city.h"
#include "core/records/force.h"
#include "core/records/formations.h"
#include "core/records/game_state.h"
#include "core/records/officer.h"
#include "core/rules/rosters.h"
#include "tests/support/calendar/event_test.h"

namespace tessaral {
namespace {

class OfficerEventsTest : public EventTest {
protected:
    // Joining in the given city makes the agent appear to serve its owner, so GetOfficerForce
    // returns the rival. The master he really works for is kept in the holding force, and that is
    // where he later returns.
    OfficerId AddAgent(CityId city) {
        const OfficerId agent = world.AddOfficer(city, {.intelligence = 100});
        SetPlantedAgent(agent);
        SetOfficerHoldingForce(agent, force);
        return agent;
    }

    // The trainee enters service in the capital before he leaves, which gives him a home to come
    // back to. The months are set after the sending so that the test's own number is the one that
    // counts.
    OfficerId AddTrainee(CityId city, int months_left) {
        const OfficerId trainee = world.AddOfficer(capital, {.war = 90, .charm = 90});
        SendOfficerToTraining(trainee, city);
        SetOfficerTrainingMonths(trainee, months_left);
        return trainee;
    }

    const ForceId force = world.AddPlayerForce({1, 2});
    const ForceId rival = world.AddForce({20});
    const CityId capital{1};
    const CityId abroad{20};
};

TEST_F(OfficerEventsTest, AWholeListMayDieAndAFatherHandsDownHisFormations) {
    const OfficerId elders[] = {world.AddOfficer(CityId{2}), world.AddOfficer(CityId{2}), GetForceRuler(force)};
    const OfficerId son = world.AddOfficer(CityId{2});
    // Someone outside the list of the dying must remain in the capital, since the ruler is among
    // the dead.
    world.AddOfficer(capital);
    // An age is 101 less the birth value, as in add_youth below, so 0 stands for a man of 101.
    for (OfficerId elder : elders) SetOfficerBirthValue(elder, 0);
    for (OfficerId elder : elders) SetOfficerLifespan(elder, 0);
    // Kinship is stored as the relative's portrait, not as his officer number.
    SetOfficerRelative(son, GetOfficerPortrait(elders[1]));
    SetOfficerKnownFormation(elders[1], Formation::kCrescent);

    ASSERT_TRUE(SomeSeed(RunNaturalDeaths, [&] { return OfficerKnowsFormation(son, Formation::kCrescent); }));
    for (OfficerId elder : elders) EXPECT_TRUE(IsOfficerDead(elder));
    // Both men entered in city 2 before the son die in the same run, so the list has to close up
    // over two neighbouring gaps and leave him at its head.
    EXPECT_EQ(GetCityOfficerHead(CityId{2}), son);
    world.ExpectConsistent();
}

TEST_F(OfficerEventsTest, ARegisteredOfficerJoinsARelativeInServiceOnceHeIsFifteen) {
    SetStateFlag(StateFlag::kRegisteredOfficers);
    const auto add_youth = [&](int age, OfficerId relative) {
        const OfficerId youth = world.AddHiddenOfficer(CityId{30});
        // He leaves the city's hidden list before he goes on standby, as a standby officer belongs
        // to no city yet.
        RemoveHiddenOfficerFromCity(CityId{30}, youth);
        SetOfficerStatus(youth, OfficerStatus::kStandby);
        // Age 14 gives a birth value of 87 and age 15 gives 86, one year on either side of the
        // limit.
        SetOfficerBirthValue(youth, 101 - age);
        SetOfficerRelative(youth, GetOfficerPortrait(relative));
        return youth;
    };
    const OfficerId child = add_youth(14, GetForceRuler(force));
    const OfficerId agents_son = add_youth(15, AddAgent(abroad));
    const OfficerId hermits_son = add_youth(15, world.AddFreeOfficer(abroad));

    DebutStandbyOfficers();

    EXPECT_TRUE(IsOfficerOnStandby(child));
    // Kin follow the agent's real master, so the son appears in the player's capital and not in
    // city 20. A relative without a lord offers no service to join, which leaves the third youth
    // undiscovered.
    EXPECT_EQ(GetOfficerCity(agents_son), capital);
    EXPECT_TRUE(IsOfficerUndiscovered(hermits_son));
    world.ExpectConsistent();
}

TEST_F(OfficerEventsTest, AnAgentComesHomeInTheSeventhMonth) {
    const OfficerId agent = AddAgent(abroad);
    for (int month = 1; month <= 7; ++month) {
        // Checked before each run, so he still passes for the rival's man after six months and the
        // seventh run brings him home.
        EXPECT_EQ(GetOfficerForce(agent), rival);
        RunPlantedAgentMonth(agent);
    }
    EXPECT_EQ(GetOfficerCity(agent), capital);
    EXPECT_FALSE(IsPlantedAgent(agent));
}

TEST_F(OfficerEventsTest, APledgeLapsesAfterFourMonthsWhateverWasCountedBefore) {
    const OfficerId agent = AddAgent(abroad);
    const OfficerId target = world.AddOfficer(abroad, {.loyalty = 10});
    // A leftover count of 5 is already beyond the four months, so the pledge must start its own
    // count or it would lapse too early.
    SetOfficerHoldMonths(target, 5);
    ASSERT_TRUE(SomeSeed([&] { RunPlantedAgentMonth(agent); }, [&] { return IsOfficerPledgedTo(target, force); }));
    for (int month = 1; month <= 4; ++month) {
        EXPECT_TRUE(IsOfficerPledged(target));
        LapsePledge(target);
    }
    EXPECT_FALSE(IsOfficerPledged(target));
}

TEST_F(OfficerEventsTest, AForceWithThreeAgentsSendsTheFourthHome) {
    for (int count = 0; count < 3; ++count) AddAgent(abroad);
    const OfficerId agent = world.AddFreeOfficer(abroad);
    SetPlantedAgent(agent);
    SetOfficerHoldingForce(agent, force);
    // The condition is turned round: finding no seed that leaves him outside the capital means he
    // came home under each seed tried.
    EXPECT_FALSE(SomeSeed(RunServiceOffers, [&] { return GetOfficerCity(agent) != capital; }));
}

TEST_F(OfficerEventsTest, ATraineeWritesFromAbroadAndReturnsAfterAYear) {
    world.AddOfficer(abroad, {.loyalty = 60});
    // The first run takes the count from 7 to 6, which the letter calls half a year; the six runs
    // after it use up the rest.
    const OfficerId trainee = AddTrainee(abroad, 7);
    RunTrainingMonth(trainee);
    EXPECT_TRUE(log.Told("頗有怨言"));
    EXPECT_TRUE(log.Told("半年之後"));

    for (int month = 0; month < 6; ++month) RunTrainingMonth(trainee);
    EXPECT_TRUE(IsOfficerServing(trainee));
    EXPECT_EQ(GetOfficerCity(trainee), capital);
    world.ExpectConsistent();
}

TEST_F(OfficerEventsTest, EveryTrainingEventCanBringItsReward) {
    const OfficerId trainee = AddTrainee(abroad, 0);
    const OfficerId stranger = world.AddFreeOfficer(abroad, {.war = 80, .intelligence = 70, .politics = 30});
    SetOfficerKnownFormation(stranger, Formation::kCrescent);
    SetOfficerCalm(stranger, 0);
    SetOfficerHonour(stranger, 5);
    SetOfficerValour(trainee, 7);
    SetCityFlags(abroad, CityFlag::kPoorHarvest | CityFlag::kPlague);
    GetCityProfile(abroad).waterside = true;
    SetDate(3);
    // Taken once the stranger, the trainee and the city suit all the cases, so that each can start
    // from the same records.
    const GameRecords before = Game();

    struct Case {
        bool (*event)(const Trainee&);
        int months_left;
        std::function<bool()> rewarded;
    };
    const auto recruited = [&] { return GetOfficerForce(stranger) == force; };
    const Case cases[] = {
        {RelieveFamine, 9, [&] { return !HasCityPoorHarvest(abroad); }},
        {RelievePlague, 9, [&] { return !HasCityPlague(abroad); }},
        {MeetTeacher, 3, [&] { return OfficerKnowsFormation(trainee, Formation::kCrescent); }},
        {MakeAcquaintance, 9, recruited},
        {Spar, 3, recruited},
        {FindTreasure, 9, [&] { return GetOfficerItemSet(trainee) != 0; }},
        {FightRiverPirates, 3, [&] { return OfficerKnowsFormation(trainee, Formation::kNaval); }},
        {FightBandits, 3, recruited},
        {TrainAlone, 3, [&] { return GetOfficerExperience(trainee) >= 1500; }},
    };
    for (const Case& test : cases) {
        // Without this a stranger recruited in one case would satisfy the later cases that wait
        // for his recruitment. The months are set afterwards because restoring the records would
        // overwrite them.
        ReplaceGame(before);
        SetOfficerTrainingMonths(trainee, test.months_left);
        // The reward decides the result, not the event's return value, and the pointer difference
        // prints the index of the failing case.
        EXPECT_TRUE(SomeSeed([&] { test.event(Trainee(trainee)); }, test.rewarded)) << &test - cases;
        world.ExpectConsistent();
    }
}

}  // namespace
}  // namespace tessaral
