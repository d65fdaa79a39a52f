/*
 * Checks the ground rules under a battle: how battlefields are stored, what defence the terrain
 * gives, how units are listed, how wounded soldiers are counted and when special attacks open. The
 * codec test works on plain data, while the others use the battle fixture and its small world of
 * cities and forces.
 */
#include "battle/rules/abilities.h"
#include "core/records/items.h"
#include "core/rules/territory.h"
#include "tests/support/battle/battle_test.h"

namespace tessaral {
namespace {

using FieldTest = BattleTest;

TEST(BattlefieldCodec, EntriesAreGroupedByKindAndReadBack) {
    std::vector<Battlefield> fields(2, MakeTestBattlefield());
    // The second field is made different from the first, so that mixing up their entries would
    // show.
    fields[1].tiles.At(2, 49, 47) = 7;
    fields[1].terrain[{24, 0}] = Terrain::kMarsh;
    auto entries = EncodeBattlefields(fields);
    // Two fields of three kinds make six entries: the tiles of both, then the zones and the
    // terrain. The second field therefore owns entries 1, 3 and 5.
    ASSERT_EQ(entries.size(), 6U);
    // In layers of 50 by 48 the tile lies at 2 * 2400 + 49 * 48 + 47 = 7199, the last byte of
    // three layers.
    EXPECT_EQ(entries[1].at(7199), 7);
    entries[5][24] |= 0xF0;  // Only the low four bits count.
    EXPECT_EQ(DecodeBattlefield(entries[1], entries[3], entries[5]), fields[1]);
    // An entry of another kind in place of the tiles gives no battlefield at all.
    EXPECT_FALSE(DecodeBattlefield(entries[3], entries[3], entries[5]));
}

TEST_F(FieldTest, ACastleIsAsStrongAsItsCityAndHalfSoForShips) {
    const OfficerId unit = AddUnit(Side::kDefender, kWestCastle);
    SetCityDefence(kBattleCity, 999);
    EXPECT_EQ(GetUnitTerrainDefence(unit), 25);
    FormUp(unit, Formation::kNaval);
    // Half of 25, rounded down.
    EXPECT_EQ(GetUnitTerrainDefence(unit), 12);
    EXPECT_EQ(GetTerrainDefence(unit, {5, 5}), 1);
}

TEST_F(FieldTest, ListsRunBySideWithTheRulerFirst) {
    // Added before the attackers' own units, yet listed after them, so the order follows the sides
    // and not the time of joining.
    const OfficerId partner = AddUnit(Side::kAttackerPartner, {1, 5});
    const OfficerId general = AddUnit(Side::kAttacker, {2, 5});
    // A unit without a cell counts among its side's units but is missing from lists of the map and
    // has no neighbours.
    const OfficerId marching = AddUnit(Side::kAttacker, kNoCell);
    const OfficerId ruler = AddRuler(Side::kAttacker, {3, 5});
    EXPECT_EQ(ListUnitsOnMap(Side::kDefender, Relation::kEnemies), (OfficerList{ruler, general, partner}));
    EXPECT_EQ(GetSideUnits(Side::kAttacker), (OfficerList{ruler, general, marching}));
    EXPECT_EQ(ListSelfAndAdjacentFriends(general), (OfficerList{general, ruler, partner}));
    EXPECT_TRUE(ListAdjacentUnits(marching, Relation::kEveryone).empty());
}

TEST_F(FieldTest, LossesSpareTheWounded) {
    const OfficerId unit = AddUnit(Side::kDefender, {5, 5}, {.soldiers = 1000});
    AddUnitWounded(unit, 800);
    // Of 1000 soldiers 800 are wounded, so just 200 can fall; the loss of 500 stops there and 800
    // remain.
    EXPECT_EQ(TakeSoldierLoss(unit, 500), 800);
    AddUnitWounded(unit, 800);
    // Nobody is left unhurt, so another 800 wounded cannot push the number above the 800 soldiers
    // there are.
    EXPECT_EQ(GetUnitWounded(unit), 800);
}

TEST_F(FieldTest, SpecialAttacksOpenWithTheWallsInTheHardestFictionalGame) {
    SetForceReputation(defender, 1000);
    for (const CityId city : {CityId{1}, CityId{5}, CityId{6}, CityId{8}, CityId{9}}) world.GiveCity(city, defender);
    for (const CityId city : AllCities()) SetCityLoyalty(city, 100);
    GiveItem(item::kImperialSeal, GetForceRuler(defender));
    for (const CityId city : {CityId{17}, CityId{18}, CityId{20}, CityId{21}}) world.GiveCity(city, defender);
    ASSERT_GE(GetForcePrestige(defender), 900);
    SetCityDefence(kBattleCity, 820);
    SetOptionFlag(Option::kFictionalMode);

    SetSpecialAttackFlags(kBattleCity);
    // Prestige, walls and the fictional mode are already in place, so the difficulty alone keeps
    // the attacks closed.
    EXPECT_EQ(Battle().special_attacks, (std::array{false, false, false, false}));
    SetDifficulty(kDifficultyHard);
    SetSpecialAttackFlags(kBattleCity);
    EXPECT_EQ(Battle().special_attacks, (std::array{false, true, false, false}));
}

}  // namespace
}  // namespace tessaral
