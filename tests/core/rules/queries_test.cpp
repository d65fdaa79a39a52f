/*
 * Checks the filters that collect officers, cities and forces, then the helpers that pick from or
 * sort an officer list. The fixture sets three forces around city 2 and gives that city officers
 * who differ in war, duties and status, so that each filter has something to leave out. Expected
 * lists are compared in order, which makes the order of collection part of what is tested.
 */
#include <gtest/gtest.h>

#include "core/rules/queries.h"
#include "core/rules/relations.h"
#include "core/rules/rosters.h"
#include "framework/base/random.h"
#include "tests/support/core/test_world.h"

namespace tessaral {
namespace {

struct QueriesTest : testing::Test {
    TestWorld world;
    const CityId city{2};
    // City 2 comes first because the ruler is placed there, and the officer tests expect to find
    // him among its officers.
    const ForceId west = world.AddForce({2, 1, 6});
    const ForceId middle = world.AddForce({3});
    const ForceId east = world.AddForce({4});
    const OfficerId ruler = GetForceRuler(west);
    const OfficerId wanderer = world.AddFreeOfficer(city);
    const OfficerId plotter = world.AddOfficer(city, {.war = 30, .duties = Duty::kPlots});
    const OfficerId soldier = world.AddOfficer(city, {.war = 90, .duties = Duty::kMilitary});
};

TEST_F(QueriesTest, OfficerFilters) {
    SetOfficerActed(plotter);
    SetOfficerGeneralRank(soldier, RankId{9});
    const OfficerId hermit = world.AddHiddenOfficer(city);
    // Combined filters such as kGovernors | kGenerals form a union: ruler enters by his post and
    // soldier by his rank. The hidden officer appears under kInPlay but not under kFree.
    const std::pair<OfficerFilter, OfficerList> cases[] = {
        {OfficerFilter::kServing, {ruler, plotter, soldier}},
        {OfficerFilter::kAvailable, {ruler, soldier}},
        {OfficerFilter::kVassals, {plotter, soldier}},
        {OfficerFilter::kNonGovernors, {plotter, soldier}},
        {OfficerFilter::kGovernors | OfficerFilter::kGenerals, {ruler, soldier}},
        {OfficerFilter::kFree, {wanderer}},
        {OfficerFilter::kInPlay, {ruler, plotter, soldier, wanderer, hermit}},
    };
    for (const auto& [filter, expected] : cases)
        EXPECT_EQ(CollectCityOfficers(filter, city), expected) << ToNumber(filter);

    EXPECT_EQ(CollectForceOfficers(OfficerFilter::kVassals, west, Duty::kPlots), OfficerList{plotter});
    EXPECT_EQ(CollectCityOfficers(OfficerFilter::kInPlay, kNoCity), OfficerList{});
    RemoveOfficerFromPlay(soldier);
    EXPECT_EQ(CollectAllOfficers(OfficerFilter::kGenerals), OfficerList{}) << "a dead man keeps his rank";
}

TEST_F(QueriesTest, CityAndForceFilters) {
    using enum CityFilter;
    EXPECT_EQ(CollectCities(kOwn, city), Cities({1, 2, 6}));
    // City 6 belongs to west too, but its road to city 2 runs through unowned city 5, so it is not
    // connected.
    EXPECT_EQ(CollectCities(kConnected, city), Cities({1, 2}));
    // kAdjacent narrows while the two owner flags widen: of neighbours 1, 3 and 5, city 1 drops
    // out as west's own.
    EXPECT_EQ(CollectCities(kAdjacent | kForeign | kUnowned, city), Cities({3, 5}));
    EXPECT_EQ(CollectCities(kOwn | kForeign, CityId{5}), Cities({})) << "an unowned city has neither";
    EXPECT_EQ(CollectForceCities(kAttackable, middle), Cities({2, 4}));
    // Five cities have an owner here, so 47 shows that kAnyOwner takes in unowned cities as well.
    EXPECT_EQ(CollectForceCities(kOwn | kAnyOwner, middle).size(), 47U);

    SetAlliance(west, east, 6);
    EXPECT_EQ(CollectForces(ForceFilter::kAllied, west), ForceList{east});
    EXPECT_EQ(CollectForces(ForceFilter::kNotAllied | ForceFilter::kBordering, west), ForceList{middle});
    EXPECT_EQ(CollectAllForces(ForceFilter::kDestroyed).front(), ForceId{4});
}

TEST_F(QueriesTest, PicksSkipKeyZeroAndTossForTiesBetweenTheKeysOwnDraws) {
    const OfficerList officers = {ruler, plotter, soldier};
    EXPECT_EQ(PickHighest(officers, GetOfficerWar), soldier);
    // Subtracting 30 gives plotter key 0, which is skipped, so the lowest remaining key is
    // ruler's.
    EXPECT_EQ(PickLowest(officers, [&](OfficerId o) { return GetOfficerWar(o) - 30; }), ruler);
    EXPECT_EQ(PickLowest(officers, GetOfficerFame), kNoOfficer);

    for (unsigned seed = 1; seed <= 8; ++seed) {
        SetRandomSeed(seed);
        OfficerId expected;
        for (OfficerId officer : officers) {
            NextRandom();
            // The first officer has no rival to tie with, so no toss may be drawn for him; the
            // short circuit keeps the replayed sequence in step with PickHighest.
            if (officer == ruler || ChancePercent(50)) expected = officer;
        }
        SetRandomSeed(seed);
        // The comparison makes every key 1 while still using up one draw per officer, so key draws
        // and tie tosses interleave.
        EXPECT_EQ(PickHighest(officers, [](OfficerId) { return NextRandom() >= 0; }), expected);
    }
}

TEST_F(QueriesTest, SortsAreStableAndTheirKeysUnsigned) {
    OfficerList officers = {plotter, wanderer, ruler, soldier};
    SortOfficersByAttribute(officers, OfficerAttribute::kWar);
    EXPECT_EQ(officers, (OfficerList{soldier, wanderer, ruler, plotter}));
    // Plotter's key is 30 - 50 = -20, which as an unsigned number is the largest and puts him
    // first.
    SortOfficersByKey(officers, [](OfficerId o) { return GetOfficerWar(o) - 50; });
    EXPECT_EQ(officers.front(), plotter);
}

TEST_F(QueriesTest, NamesCollateByTheirFirstDifferingByte) {
    GetOfficerProfile(ruler).name = "\xA4\x40";
    GetOfficerProfile(wanderer).name = "\xA7\x40\xA4\x40";
    GetOfficerProfile(plotter).name = "\xA7\x40";
    GetOfficerProfile(soldier).name = "\xB0\x40";
    OfficerList officers = {ruler, wanderer, plotter, soldier};
    SortOfficersByName(officers);
    // Higher bytes come first, B0 then A7 then A4, but plotter's name, a prefix of wanderer's,
    // goes ahead of the longer one.
    EXPECT_EQ(officers, (OfficerList{soldier, plotter, wanderer, ruler}));
}

}  // namespace
}  // namespace tessaral
