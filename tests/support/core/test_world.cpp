/*
 * Fills the program's one running game with a made-up state, by way of the game's own accessors
 * and rules. The constructor comes first because it replaces the whole game, so a second
 * `TestWorld` wipes out what the first one built. The object itself holds no data: the ids that
 * its methods return refer to the shared records. People are made in two stages: `CreateOfficer`
 * fills a slot, then its caller places him as a ruler, a serving officer, a free one or a hidden
 * one.
 */
#include "tests/support/core/test_world.h"

#include <gtest/gtest.h>

#include "core/files/consistency.h"
#include "core/records/invasion.h"
#include "core/records/turn.h"
#include "core/rules/force_life.h"
#include "core/rules/network.h"
#include "core/rules/queries.h"
#include "core/rules/rosters.h"
#include "core/rules/territory.h"
#include "framework/base/random.h"

namespace tessaral {
namespace {

constexpr int kYear = 200;
constexpr int kAge = 30;
/// The editor's faces begin after this one.
constexpr int kLastFixedPortrait = 507;

void FurnishCity(CityId city) {
    CityProfile& profile = GetCityProfile(city);
    profile.name = "C" + std::to_string(city.number());
    profile.max_development = profile.max_commerce = 900;
    profile.seasonal_colours = true;
    GetCityRecord(city) = {
        .population = 2500, .defence = 400, .development = 300, .commerce = 300, .flood_control = 50, .loyalty = 60};
}

// Settles who he is and where; his allegiance is left to the caller, which must install, hire or
// list him afterwards.
OfficerId CreateOfficer(CityId city, const TestOfficer& wanted) {
    const OfficerId officer = FindFreeOfficerSlot();
    // Blanks the slot first; after the settings below, it would wipe them out.
    CopyOfficerFromBuffers(officer, {});
    ResetOfficerExtra(officer);

    OfficerProfile& profile = GetOfficerProfile(officer);
    profile.name = wanted.name.empty() ? "O" + std::to_string(officer.number()) : std::string(wanted.name);
    // Officer 1 gets portrait 508 and officer 2 gets 509, so that no two share a face by default.
    profile.portrait = wanted.portrait != kNoPerson ? wanted.portrait : PersonId{kLastFixedPortrait + officer.number()};
    // The year of birth counts as his first: 200 + 1 - 30 gives 171, stored less the base year.
    profile.birth_value = kYear + 1 - kAge - kStoredYearBase;
    profile.skill_row = kSkillRowCount - 1;  // The slowest: he learns nothing by accident.
    profile.honour = profile.ambition = 8;
    profile.calm = profile.valour = 4;
    SetOfficerKnownFormation(officer, Formation::kBasket);

    SetOfficerLifespan(officer, kMaxLifespan);
    SetOfficerWar(officer, wanted.war);
    SetOfficerIntelligence(officer, wanted.intelligence);
    SetOfficerPolitics(officer, wanted.politics);
    SetOfficerCharm(officer, wanted.charm);
    AddOfficerSoldiers(officer, wanted.soldiers, 50, 50);
    SetOfficerLoyalty(officer, wanted.loyalty);
    SetOfficerFame(officer, wanted.fame);
    SetOfficerDuty(officer, wanted.duties);
    SetOfficerCity(officer, city);
    return officer;
}

}  // namespace

TestWorld::TestWorld() {
    ReplaceGame({});
    SetYear(kYear);
    ClearOptionFlag(Option::kNewGame);
    SetFictionWord(Fiction::kNone);
    SetRandomSeed(1);
    SetMonthlySeed(0x12345679);
    SetBattleCity(kNoCity);
    for (CityId city : AllCities()) FurnishCity(city);
    // A colour for each force, equal to its index, so no two forces share one.
    for (ForceId force : AllForces()) Game().calendar.force_colours[force.index()] = force.index();
}

// Needs at least one city, as the first is read unchecked, and a force that counts as destroyed:
// `at(0)` throws when none is left.
ForceId TestWorld::AddForce(std::initializer_list<int> cities, const TestOfficer& ruler) {
    const ForceId force = CollectAllForces(ForceFilter::kDestroyed).at(0);
    const CityId capital{*cities.begin()};
    InstallNewRuler(force, CreateOfficer(capital, ruler));
    SetForceReputation(force, 500);
    SetForceGold(force, 10000);
    SetForceProvisions(force, 50000);
    SetForceCommandsLeft(force, 10);
    for (CityId city : Cities(cities)) GiveCity(city, force);
    // Waits until the loop has made the capital the force's own.
    InsertOfficerIntoCity(capital, GetForceRuler(force));
    return force;
}

ForceId TestWorld::AddPlayerForce(std::initializer_list<int> cities, const TestOfficer& ruler) {
    const ForceId force = AddForce(cities, ruler);
    SetForcePlayer(force);
    BeginTurnOf(force);
    return force;
}

// The old owner must be read and his chain cut before the owner changes; the network is rebuilt
// last, from the new ownership.
void TestWorld::GiveCity(CityId city, ForceId force) {
    RemoveCityFromForceChain(GetCityOwner(city), city);
    AppendCityToForceChain(force, city);
    SetCityOwner(city, force);
    RebuildCityNetwork();
}

void TestWorld::BeginTurnOf(ForceId force) {
    SetCurrentForce(force);
    SetCurrentRuler(GetForceRuler(force));
}

// In an unowned city the test is marked as failed, but the officer is still created and hired.
OfficerId TestWorld::AddOfficer(CityId city, const TestOfficer& officer) {
    EXPECT_FALSE(IsCityUnowned(city)) << "nobody to serve in city " << city.number();
    const OfficerId added = CreateOfficer(city, officer);
    HireFreeOfficer(added, city);
    return added;
}

OfficerId TestWorld::AddFreeOfficer(CityId city, const TestOfficer& officer) {
    const OfficerId added = CreateOfficer(city, officer);
    AddFreeOfficerToCity(city, added);
    return added;
}

OfficerId TestWorld::AddHiddenOfficer(CityId city, const TestOfficer& officer) {
    const OfficerId added = CreateOfficer(city, officer);
    AddHiddenOfficerToCity(city, added);
    return added;
}

// Comparing with an empty list makes a failure print the inconsistencies themselves.
void TestWorld::ExpectConsistent() const { EXPECT_EQ(FindInconsistencies(Game()), std::vector<std::string>{}); }

CityList Cities(std::initializer_list<int> numbers) {
    CityList cities;
    for (int number : numbers) cities.emplace_back(number);
    return cities;
}

}  // namespace tessaral
