/*
 * Tests how the computer runs its cities: duties, moves, soldiers, recruiting, plots, training,
 * relief and rewards. Tests build a small world around three cities, take a `StrategicScratch`
 * from `Evaluate` and hand it to one step at a time, then compare the records. Some steps only
 * read the scratch, while others write notes into it for cities handled later in the same turn, so
 * those tests pass one scratch through several calls. For actions that depend on chance,
 * `FindMonthWhen` looks for a month with the wanted outcome first, and the scratch is taken after
 * that.
 */
#include "strategy/computer/domestic_phase.h"

#include "core/records/items.h"
#include "core/rules/queries.h"
#include "core/rules/standing.h"
#include "core/world/cast.h"
#include "framework/base/random.h"
#include "framework/text/big5.h"
#include "strategy/computer/appointments.h"
#include "strategy/computer/intrigue.h"
#include "strategy/computer/postings.h"
#include "strategy/computer/rewards.h"
#include "strategy/computer/stewardship.h"
#include "strategy/computer/talent.h"
#include "strategy/computer/troops.h"
#include "strategy/rules/agents.h"
#include "strategy/rules/plots.h"
#include "strategy/rules/recruiting.h"
#include "strategy/rules/soldiers.h"
#include "tests/support/core/test_world.h"
#include "tests/support/strategy/odds.h"
#include "tests/support/ui/map_screen_test.h"

namespace tessaral {
namespace {

/// The computer's `force` holds cities 1, where its ruler is, and 2, which borders 3 and 5.
class DomesticPhase : public MapScreenTest {
protected:
    DomesticPhase() {
        world.AddForce({1, 2}, {.name = "曹操"_big5, .charm = 100, .portrait = cast::kCaoCao});
        world.BeginTurnOf(force);
        ruler = GetForceRuler(force);
        SetOfficerDuty(ruler, Duty::kNone);
        // Stands for a January, when duties are dealt out afresh; a single `AdvanceMonth` leaves
        // it.
        Game().state.month_counter = 12;
        SetDifficulty(kDifficultyHard);
    }

    /// With a full and perfectly trained unit.
    void AddVeterans(CityId city, int count) {
        for (int added = 0; added < count; ++added) {
            const OfficerId veteran = world.AddOfficer(city, {.war = 90});
            // The capacity can only be asked for once the officer exists, so the soldiers are
            // added in a second step.
            AddOfficerSoldiers(veteran, GetSoldierCapacity(veteran), kMaxTraining, kMaxMorale);
        }
    }

    static std::size_t CountServing(CityId city) { return CollectCityOfficers(OfficerFilter::kServing, city).size(); }
    // Judges the records as they are now. A test that changes the world afterwards needs a new
    // evaluation, unless it wants to see what a step does with the older one.
    StrategicScratch Evaluate() const { return EvaluateStrategicSituation(force); }

    TestWorld world;
    OfficerId ruler;
    const CityId rear{1}, front{2}, east{3};
};

TEST_F(DomesticPhase, GivesEachTheDutyThatSuitsHim) {
    // Politics of 90 appears twice: with no diplomat yet it leads to diplomacy, with one already
    // there to personnel. War of 69 with politics of 30 is not enough for anything but domestic
    // work.
    const struct {
        TestOfficer officer;
        int diplomats;
        Duty duty;
    } cases[] = {
        {{.war = 90}, 0, Duty::kMilitary},       {{.politics = 60, .charm = 90}, 0, Duty::kPersonnel},
        {{.intelligence = 90}, 0, Duty::kPlots}, {{.politics = 90}, 0, Duty::kDiplomacy},
        {{.politics = 90}, 1, Duty::kPersonnel}, {{.war = 69, .politics = 30}, 0, Duty::kDomestic},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(ChooseComputerDuty(world.AddOfficer(rear, each.officer), each.diplomats), each.duty);
    }
}

TEST_F(DomesticPhase, OutsideJanuaryOnlyTheIdleGetANewDuty) {
    AdvanceMonth();
    // Both are fighters who would suit the military, so only their present duties can explain the
    // different results. `kSpecial` counts as idle here.
    const OfficerId farmer = world.AddOfficer(rear, {.war = 90, .duties = Duty::kDomestic});
    const OfficerId idler = world.AddOfficer(rear, {.war = 90, .duties = Duty::kSpecial});
    StrategicScratch scratch = Evaluate();
    AssignComputerGovernorAndDuties(scratch, rear);
    EXPECT_EQ(GetOfficerDuty(farmer), Office::kDomestic);
    EXPECT_EQ(GetOfficerDuty(idler), Office::kMilitary);
}

TEST_F(DomesticPhase, ReinforcesACityInDangerAndKeepsThreeAtHome) {
    world.AddForce({3});
    AddVeterans(east, 40);
    // With the ruler that makes eight in city 1. Three stay and five go to city 2, all for a
    // single command.
    AddVeterans(rear, 7);
    StrategicScratch scratch = Evaluate();
    MoveComputerOfficers(scratch, rear);
    EXPECT_EQ(CountServing(rear), 3);
    EXPECT_EQ(CountServing(front), 5);
    EXPECT_EQ(GetForceCommandsLeft(force), 9);
    world.ExpectConsistent();
}

TEST_F(DomesticPhase, SettlesOneEmptyCityInATurn) {
    AddVeterans(rear, 6);
    AddVeterans(front, 6);
    // One scratch serves both calls, as in a real turn. City 2 borders the empty cities 3 and 5,
    // and the first settlement must keep the second call from taking another.
    StrategicScratch scratch = Evaluate();
    MoveComputerOfficers(scratch, rear);
    MoveComputerOfficers(scratch, front);
    EXPECT_EQ(CollectForceCities(CityFilter::kOwn, force), Cities({1, 2, 3}));
    world.ExpectConsistent();
}

TEST_F(DomesticPhase, ConscriptsOnlyWhenPoorAndLoved) {
    const struct {
        int gold, loyalty;
        // Conscription needs less than 8000 gold and a loyalty of at least 40. At 8000 gold, or at
        // a loyalty of 39, soldiers are raised for pay instead; with 4000 gold and a loyalty of 39
        // neither way is open.
        bool raises, conscripts;
    } cases[] = {{7999, 40, true, true}, {8000, 40, true, false}, {7999, 39, true, false}, {4000, 39, false, false}};
    const OfficerId sergeant = world.AddOfficer(rear);
    const GameRecords start = Game();
    for (const auto& each : cases) {
        Game() = start;
        SetForceGold(force, each.gold);
        SetCityLoyalty(rear, each.loyalty);
        StrategicScratch scratch = Evaluate();
        RaiseComputerSoldiers(scratch, rear);
        EXPECT_EQ(HasOfficerActed(sergeant), each.raises) << each.gold;
        // Conscription is recognised by the loyalty it costs; paid soldiers leave the city's
        // loyalty as it was.
        EXPECT_EQ(GetCityLoyalty(rear) < each.loyalty, each.conscripts) << each.gold;
    }
}

TEST_F(DomesticPhase, SpareSoldiersGoToTheFrontAndThereToTheBestCommanders) {
    world.AddForce({3});
    const OfficerId clerk = world.AddOfficer(front, {.war = 20, .soldiers = 7000});
    const OfficerId hero = world.AddOfficer(front, {.war = 95});
    // Leaves the ruler room for exactly 1000 more. Of the 5000 in reserve, 1000 are therefore kept
    // for him and 4000 can go to the front.
    AddOfficerSoldiers(ruler, GetSoldierCapacity(ruler) - 1000, kMaxTraining, kMaxMorale);
    SetCityReserve(rear, 1000 + 4000);

    StrategicScratch scratch = Evaluate();
    RaiseComputerSoldiers(scratch, rear);
    EXPECT_EQ(GetCityReserve(front), 4000);
    EXPECT_EQ(GetCityReserve(rear), 1000);
    DistributeComputerReserve(front);
    EXPECT_EQ(GetOfficerSoldiers(hero), GetSoldierCapacity(hero));
    // The front has 7000 + 4000 = 11000 soldiers to share. The hero is filled first, although the
    // clerk held the 7000, and the clerk gets what is left.
    EXPECT_EQ(GetOfficerSoldiers(clerk), 11000 - GetSoldierCapacity(hero));
    EXPECT_EQ(GetCityReserve(front), 0);
}

/// Without any threat, the room noted in a city that was seen to earlier in the turn still takes in a surplus.
TEST_F(DomesticPhase, SpareSoldiersFillTheRoomOfCitiesSeenEarlier) {
    world.AddOfficer(rear, {.duties = Duty::kDomestic});
    const int room = GetFreeSoldierCapacity(rear);
    ASSERT_GT(room, 0);
    SetCityReserve(front, room + 100000);

    StrategicScratch scratch = Evaluate();
    // City 1 has no reserve to send, but this call notes its free room in the scratch. The call
    // for city 2 then reads the note and sends that many, which is why the order of the two calls
    // matters.
    RaiseComputerSoldiers(scratch, rear);
    EXPECT_EQ(scratch.Of(rear).free_capacity, room);
    EXPECT_EQ(GetCityReserve(rear), 0);
    RaiseComputerSoldiers(scratch, front);
    EXPECT_EQ(GetCityReserve(rear), room);
    EXPECT_EQ(GetCityReserve(front), 100000);

    // Without commands nothing can be done in the city, and the room noted for it stays at 0.
    SetForceCommandsLeft(force, 0);
    scratch = Evaluate();
    RaiseComputerSoldiers(scratch, rear);
    EXPECT_EQ(scratch.Of(rear).free_capacity, 0);
}

TEST_F(DomesticPhase, RecruitsTheAblestFreeOfficerOfHisLand) {
    const OfficerId recruiter = world.AddOfficer(rear, {.politics = 100, .charm = 100});
    const OfficerId plain = world.AddFreeOfficer(rear);
    const OfficerId able = world.AddFreeOfficer(front, {.war = 80});
    // Both men could be won in this month, so the result shows whom the computer prefers and not
    // who happened to agree.
    ASSERT_TRUE(FindMonthWhen([&] { return RecruitFreeTest(recruiter, plain) && RecruitFreeTest(recruiter, able); }));

    // Both men are free and serve no player, so this narrower scope must leave the recruiter
    // unused for the call after it.
    RecruitComputerOfficers(Evaluate(), rear, RecruitScope::kPlayersOfficers);
    EXPECT_FALSE(HasOfficerActed(recruiter));
    RecruitComputerOfficers(Evaluate(), rear, RecruitScope::kEverybody);
    EXPECT_EQ(GetOfficerForce(able), force);
    EXPECT_TRUE(IsOfficerFree(plain));
}

TEST_F(DomesticPhase, APlayerIsToldWhenHisOfficerIsLuredAway) {
    // Makes the victim's force a human player, which is why the approach and the loss are shown on
    // the screen.
    SetForcePlayer(world.AddForce({3}, {.name = "劉備"_big5}));
    const OfficerId malcontent = world.AddOfficer(east, {.name = "孟達"_big5, .war = 90, .loyalty = 10});
    const OfficerId recruiter = world.AddOfficer(front, {.politics = 100, .charm = 100});
    SetForceAdvisor(force, world.AddOfficer(rear, {.intelligence = 100, .portrait = cast::kZhugeLiang}));
    // The 750 is the gold the computer will offer, as the last check confirms; with another sum
    // the month found here might not be a lucky one.
    ASSERT_TRUE(FindMonthWhen([&] { return RecruitEnemyOfficerTest(recruiter, malcontent, 750); }));

    // The pictures and the click must be queued first, as they play while the recruiting runs.
    DuringPause([&] { SaveFrame("officer_approached"); });
    input.Then([&] { SaveFrame("officer_lured"); });
    ClickButton("確認"_big5);
    RecruitComputerOfficers(Evaluate(), front, RecruitScope::kPlayersOfficers);
    EXPECT_TRUE(input.IsScriptDone());
    EXPECT_EQ(GetOfficerForce(malcontent), force);
    EXPECT_EQ(GetForceGold(force), 10000 - 750);
}

TEST_F(DomesticPhase, StirsUpARiotInTheTargetOfAPostponedAttack) {
    world.AddForce({3});
    SetCityLoyalty(east, 20);
    const OfficerId plotter = world.AddOfficer(front, {.intelligence = 100, .duties = Duty::kPlots});
    ASSERT_TRUE(FindMonthWhen([&] { return InciteRiotTest(plotter, east); }));

    StrategicScratch scratch = Evaluate();
    // Sets by hand what the evaluation would have to decide, then runs the whole phase, so the
    // riot must come from the target noted here.
    scratch.attack_postponed = true;
    scratch.target = east;
    RunComputerDomesticPhase(scratch);
    EXPECT_TRUE(IsCityUnrestCausedBy(east, force));
}

TEST_F(DomesticPhase, SendsAnObscureFighterFromAfarAsAgent) {
    world.AddForce({3});
    world.AddOfficer(front);
    const OfficerId neighbour = world.AddOfficer(front, {.war = 80, .loyalty = 100});
    const OfficerId famous = world.AddOfficer(rear, {.war = 92, .loyalty = 100});
    const OfficerId obscure = world.AddOfficer(rear, {.war = 80, .loyalty = 100});

    // A month in which the two unsuitable men would succeed and the right one would fail. Since
    // nothing changes, the computer neither falls back on the others nor wastes a command on a
    // failure.
    ASSERT_TRUE(FindMonthWhen(
        [&] { return !AgentPlantSucceeds(obscure) && AgentPlantSucceeds(famous) && AgentPlantSucceeds(neighbour); }));
    const GameRecords start = Game();
    PlantComputerAgents(Evaluate(), east);
    EXPECT_EQ(Game(), start) << "the others are known, or would be missed";

    // Now the man it wants would succeed, and the same call sends him to city 3 for one command.
    ASSERT_TRUE(FindMonthWhen([&] { return AgentPlantSucceeds(obscure); }));
    PlantComputerAgents(Evaluate(), east);
    EXPECT_TRUE(IsPlantedAgentOf(obscure, force));
    EXPECT_EQ(GetOfficerCity(obscure), east);
    EXPECT_EQ(GetForceCommandsLeft(force), 9);
}

TEST_F(DomesticPhase, OnlyTheDeepestHatredBringsSabotageAndMilderHatredRumours) {
    const ForceId enemy = world.AddForce({3});
    SetCityLoyalty(east, 20);
    const OfficerId plotter = world.AddOfficer(front, {.war = 100, .intelligence = 100, .duties = Duty::kPlots});
    // Both plots would work in this month, so a missing one is due to the hatred and not to a
    // failed attempt.
    ASSERT_TRUE(FindMonthWhen([&] {
        return SabotageDefenceTest(plotter, east) != SabotageResult::kFoiled && SpreadRumoursDegree(plotter, east) > 0;
    }));
    const StrategicScratch scratch = Evaluate();
    const GameRecords start = Game();
    const int defence = GetCityDefence(east);

    const struct {
        int hostility;
        bool rumours, sabotage;
    } cases[] = {{50, false, false}, {89, true, false}, {100, true, true}};
    for (const auto& each : cases) {
        int rumours = 0;
        int sabotage = 0;
        // Whether and how the computer plots is drawn from the seed, so one run proves little.
        // Over 3000 seeds each permitted plot must occur at least once and a forbidden one not at
        // all.
        for (std::uint32_t seed = 0; seed < 3000; ++seed) {
            Game() = start;
            SetForceHostility(force, enemy, each.hostility);
            SetRandomSeed(seed);
            RunComputerPlotsAgainstCity(scratch, front);
            // Sabotage shows in a lower defence. If the plotter has acted but the defence stands,
            // the run is counted as rumours.
            if (GetCityDefence(east) < defence) {
                ++sabotage;
            } else if (HasOfficerActed(plotter)) {
                ++rumours;
            }
        }
        EXPECT_EQ(rumours > 0, each.rumours) << each.hostility;
        EXPECT_EQ(sabotage > 0, each.sabotage) << each.hostility;
    }
}

TEST_F(DomesticPhase, SearchesOnlyWhereHisBestSearcherWouldFindSomebody) {
    world.AddOfficer(rear, {.politics = 60});
    const OfficerId searcher = world.AddOfficer(rear, {.politics = 95});
    const OfficerId hidden = world.AddHiddenOfficer(front);

    // The better searcher would find nobody in this month. The records must stay untouched, so the
    // computer looks at the outcome before it spends a command.
    ASSERT_TRUE(FindMonthWhen([&] { return IsNoOfficer(SearchCityChance(front, searcher)); }));
    const GameRecords start = Game();
    SearchComputerCity(Evaluate(), rear);
    EXPECT_EQ(Game(), start);

    // With the hidden officer within reach, the same call spends one command and sends the man
    // with politics 95, not the one with 60.
    ASSERT_TRUE(FindMonthWhen([&] { return SearchCityChance(front, searcher) == hidden; }));
    SearchComputerCity(Evaluate(), rear);
    EXPECT_FALSE(IsOfficerUndiscovered(hidden));
    EXPECT_TRUE(HasOfficerActed(searcher));
    EXPECT_EQ(GetForceCommandsLeft(force), 9);
}

TEST_F(DomesticPhase, TheBestFighterDrillsTroopsThatNeedIt) {
    AddVeterans(rear, 1);
    // `AddVeterans` returns nothing, so the man it added is fetched as the last in the city's
    // list.
    const OfficerId veteran = CollectCityOfficers(OfficerFilter::kServing, rear).back();
    const GameRecords start = Game();
    TrainComputerTroops(Evaluate(), rear);
    EXPECT_EQ(Game(), start) << "all are trained";

    const OfficerId recruit = world.AddOfficer(rear, {.war = 60, .soldiers = 1000});
    TrainComputerTroops(Evaluate(), rear);
    // The veteran has nothing to learn himself but leads the drill, as his war of 90 beats the
    // recruit's 60.
    EXPECT_TRUE(HasOfficerActed(veteran));
    EXPECT_FALSE(HasOfficerActed(recruit));
    EXPECT_GT(GetOfficerTraining(recruit), 50);
}

TEST_F(DomesticPhase, FeedsASullenPeople) {
    world.AddOfficer(rear);
    SetCityLoyalty(rear, 20);
    GiveComputerRelief(Evaluate(), rear);
    // At 20 the people are not yet sullen enough for relief, so nothing is given.
    EXPECT_EQ(GetCityLoyalty(rear), 20);

    SetCityLoyalty(rear, 10);
    GiveComputerRelief(Evaluate(), rear);
    // Relief adds 1000 / 60 = 16, from 10 to 26, and takes 2500 from the provisions.
    EXPECT_EQ(GetCityLoyalty(rear), 10 + 1000 / 60);
    EXPECT_EQ(GetForceProvisions(force), 50000 - 2500);
}

TEST_F(DomesticPhase, TreasuresGoToThoseWhoFavourThemAndGoldToAWaveringGovernor) {
    const OfficerId governor = world.AddOfficer(front, {.loyalty = 50});
    const OfficerId guan_yu = world.AddOfficer(rear, {.war = 30, .portrait = cast::kGuanYu});
    // Three treasures are at hand, but only the horse has somebody who favours it; the sword and
    // the seal must stay with the ruler.
    for (ItemId treasure : {item::kRedHare, item::kHeavenSword, item::kImperialSeal}) GiveItem(treasure, ruler);

    RewardComputerOfficers(Evaluate());
    EXPECT_EQ(GetItemOwner(item::kRedHare), guan_yu);
    EXPECT_EQ(GetItemOwner(item::kHeavenSword), ruler);
    EXPECT_EQ(GetItemOwner(item::kImperialSeal), ruler);
    EXPECT_GT(GetOfficerLoyalty(governor), 50);
    // A single reward of 100 gold, for the governor whose loyalty is 50; the treasure costs
    // nothing.
    EXPECT_EQ(GetForceGold(force), 10000 - 100);
}

}  // namespace
}  // namespace tessaral
