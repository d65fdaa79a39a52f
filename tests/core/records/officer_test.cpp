/*
 * Checks the rules behind an officer's numbers: caps, averages, treasures, kinship, duties and
 * formations. The tests set raw values through the record functions and read them back through
 * getters that add the effects of ailments, items and weapons. Base and effective values therefore
 * differ on purpose, and a treasure moved to another owner takes its effect along.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/records/invasion.h"
#include "core/records/items.h"
#include "core/records/ranks.h"
#include "core/rules/battle_skills.h"
#include "framework/text/big5.h"
#include "tests/support/core/test_world.h"

namespace tessaral {
namespace {

struct OfficerTest : testing::Test {
    TestWorld world;
    const ForceId force = world.AddForce({1});
    const OfficerId officer = world.AddOfficer(CityId{1}, {.name = "趙雲"_big5});
};

TEST_F(OfficerTest, StocksStopAtTheirCapsAndAtZero) {
    SetOfficerFame(officer, 12000);
    // Adding nothing still applies the cap to the excess stored above.
    EXPECT_EQ(AddOfficerFame(officer, 0), 10000);
    EXPECT_EQ(AddOfficerLoyalty(officer, 200), 100);
    EXPECT_EQ(AddOfficerExperience(officer, 65000), 60000);
    EXPECT_EQ(SubOfficerVigour(officer, 300), 0);
    EXPECT_EQ(AddForceGold(force, 2'999'000), 3'000'000);
    EXPECT_EQ(SubForceProvisions(force, 70000), 0);
}

TEST_F(OfficerTest, RecruitsAreAveragedInAndTheLastSoldierTakesTheQualityWithHim) {
    AddOfficerSoldiers(officer, 1000, 40, 100);
    // Quality is weighted by numbers: training (1000 * 40 + 3000 * 80) / 4000 = 70, morale (1000 *
    // 100 + 3000 * 60) / 4000 = 70.
    EXPECT_EQ(AddOfficerSoldiers(officer, 3000, 80, 60), 4000);
    EXPECT_EQ(GetOfficerTraining(officer), 70);
    EXPECT_EQ(GetOfficerMorale(officer), 70);

    // The average is taken over all 40000 before the cap cuts them to 20000: 4000 * 70 / 40000 =
    // 7.
    EXPECT_EQ(AddOfficerSoldiers(officer, 36000, 0, 0), 20000);
    EXPECT_EQ(GetOfficerTraining(officer), 7) << "those turned away still weigh";

    SubOfficerSoldiers(officer, 20000);
    EXPECT_EQ(GetOfficerTraining(officer) + GetOfficerMorale(officer), 0);
}

TEST_F(OfficerTest, AbilitiesCountAilmentsAndTheBestTreasureOfEachKind) {
    SetOfficerWar(officer, 20);
    SetOfficerAilment(officer, 7);
    GiveItem(item::kGreatAxe, officer);
    GiveItem(item::kSkyHalberd, officer);
    // The ailment brings war down from 20 to 1, and of the two weapons only the better one adds
    // its 10.
    EXPECT_EQ(GetOfficerWar(officer), 1 + 10);
    EXPECT_EQ(GetOfficerVigour(officer), 0);
    AddOfficerVigour(officer, 30);
    EXPECT_EQ(DecrementOfficerAilment(officer), 6);
    EXPECT_EQ(GetOfficerVigour(officer), 30) << "getting better takes no vigour";
    SetOfficerAilment(officer, 0);
    EXPECT_EQ(DecrementOfficerAilment(officer), 0);

    GiveItem(item::kArtOfWar, officer);
    GiveItem(item::kMengdeNewBook, officer);
    // The values fit a gap to 100 that shrinks to two thirds, rounded down: 50 leaves 33 and gives
    // 67, 97 leaves 2 and gives 98, 99 leaves 0 and gives 100.
    for (const auto& [base, effective] : {std::pair{50, 67}, {97, 98}, {99, 100}, {100, 100}}) {
        SetOfficerIntelligence(officer, base);
        EXPECT_EQ(GetOfficerIntelligence(officer), effective);
    }
    // The books raise intelligence and leave politics at its base.
    EXPECT_EQ(GetOfficerPolitics(officer), 50);

    GiveItem(item::kImperialSeal, officer);
    EXPECT_EQ(GetOfficerCharm(officer), 100);
}

TEST_F(OfficerTest, TreasuresHaveOneOwnerAndLendHimSkills) {
    const OfficerId ruler = GetForceRuler(force);
    GiveItem(item::kImperialSeal, officer);
    GiveItem(item::kMapOfShu, officer);
    GiveItem(item::kMapOfShu, officer);
    // Giving the map twice lists it once, and with false the seal is left out although he holds
    // it.
    EXPECT_EQ(ListOfficerItems(officer, false), ItemList{item::kMapOfShu});

    TransferAllItems(officer, ruler);
    // The transfer takes the seal as well, so the whole set is empty and not just the listed part.
    EXPECT_EQ(GetOfficerItemSet(officer), 0U);
    world.ExpectConsistent();

    // The lent skill depends on where the battle is: the same owner has it at city 41 and lacks it
    // at 44.
    SetBattleCity(CityId{41});
    EXPECT_TRUE(OfficerHasBattleSkill(ruler, Skill::kRapidAttack));
    SetBattleCity(CityId{44});
    EXPECT_FALSE(OfficerHasBattleSkill(ruler, Skill::kRapidAttack));
    // An ownerless treasure stores no officer as its owner, so a plain comparison would wrongly
    // match here.
    EXPECT_FALSE(DoesOfficerOwnItem(kNoOfficer, item::kRedHare)) << "a lost treasure is not nobody's";
}

TEST_F(OfficerTest, ATreasureLendsExactlyItsSkills) {
    using enum Skill;
    const std::pair<ItemId, std::set<Skill>> cases[] = {
        {item::kArtOfWar, {kComposure, kWaterGod, kCounterPlot}},
        {item::kSixTeachings, {kCounterPlot}},
        {item::kRedHare, {kRapidAttack, kForcedMarch, kMountedArchery}},
        {item::kShadowRunner, {kForcedMarch}},
    };
    for (const auto& [treasure, expected] : cases) {
        GiveItem(treasure, officer);
        std::set<Skill> lent;
        // Asks for all skills, so one lent too many fails just like one missing.
        for (int number = 0; number < kSkillCount; ++number) {
            if (HasItemGrantedSkill(officer, Skill(number))) lent.insert(Skill(number));
        }
        EXPECT_EQ(lent, expected) << treasure.number();
        // Hands the treasure on, so its skills do not mix with those of the next case.
        GiveItem(treasure, GetForceRuler(force));
    }
}

TEST_F(OfficerTest, CompatibilityIsACircle) {
    const OfficerId ruler = GetForceRuler(force);
    // The circle has 150 places: 10 and 86 are 76 apart one way and 74 the other, 75 is the
    // farthest possible, and 150 is the same place as 0.
    for (const auto& [a, b, distance] : {std::tuple{0, 149, 1}, {10, 85, 75}, {10, 86, 74}, {0, 150, 0}}) {
        SetOfficerCompatibility(officer, a);
        SetOfficerCompatibility(ruler, b);
        EXPECT_EQ(GetCompatibilityDistance(officer, ruler), distance);
    }
}

TEST_F(OfficerTest, KinshipLooksFromTheYoungerToTheElderAndEndsInFiction) {
    const OfficerId father = GetForceRuler(force);
    SetOfficerBirthValue(father, 50);
    // The link is stored on the officer alone and names the father's portrait, yet the relation
    // must hold when asked from either side.
    SetOfficerRelative(officer, GetOfficerPortrait(father));
    EXPECT_EQ(GetOfficerAge(father), 51);
    EXPECT_TRUE(AreOfficersRelated(officer, father) && AreOfficersRelated(father, officer));
    EXPECT_FALSE(AreOfficersSameClan(officer, father)) << "clan 0 is no clan";

    SetFictionFlag(Fiction::kBloodRelations);
    EXPECT_FALSE(AreOfficersRelated(officer, father));
}

TEST_F(OfficerTest, NamesAndStrayNumbers) {
    // The four bytes of the name are padded to eight, two spaces on either side.
    EXPECT_EQ(GetOfficerNameCentred(officer), "  趙雲  "_big5);
    EXPECT_EQ(GetOfficerName(kGenericSoldier), "士兵"_big5);
    EXPECT_EQ(GetOfficerPortrait(kGenericEnvoy), PersonId{506});
    EXPECT_EQ(GetRankNameOrNone(RankId{54}), "裨將軍"_big5);
    for (int number : {-1, 0, 409}) EXPECT_EQ(GetOfficerName(OfficerId{number}), "");

    // A number past the end lands on the last officer, 400, while the name lookup above answers
    // with an empty text.
    SetOfficerFame(OfficerId{999}, 7);
    EXPECT_EQ(GetOfficerFame(OfficerId{400}), 7);
    EXPECT_EQ(GetOfficerAttribute(officer, static_cast<OfficerAttribute>(26)), 0);

    const GameRecords before = Game();
    // Writes that involve no force must be dropped without touching any record.
    SetForceRuler(kNoForce, officer);
    SetForceHostility(force, kNoForce, 100);
    EXPECT_EQ(GetForceRuler(kNoForce), kNoOfficer);
    EXPECT_TRUE(Game() == before);
}

TEST_F(OfficerTest, HeIsListedUnderHisLowestDuty) {
    SetOfficerDuty(officer, Duty::kPlots | Duty::kSpecial);
    EXPECT_EQ(GetOfficerDuty(officer), Office::kPlots);
    SetOfficerDuty(officer, Duty::kNone);
    // Without a duty he is listed under special; the ruler has an office of his own.
    EXPECT_EQ(GetOfficerDuty(officer), Office::kSpecial);
    EXPECT_EQ(GetOfficerDuty(GetForceRuler(force)), Office::kRuler);
}

TEST_F(OfficerTest, FormationsAreChosenLearnedAndStrengthenedByWeapons) {
    EXPECT_EQ(GetOfficerFormation(officer), Formation::kBasket);
    EXPECT_EQ(GetFormationFullName(Formation::kAwl), "錐行陣"_big5);
    EXPECT_EQ(GetFormationFullName(Formation::kNaval), "水陣"_big5);

    AddForceWeapon(force, Weapon::kChariot);
    // The chariot adds 7 to this formation's defence of 4. Asked for no force the bare 4 remains,
    // and the serpent formation gains nothing from it.
    EXPECT_EQ(GetFormationRatings(Formation::kArrowhead, officer).defence, 4 + 7);
    EXPECT_EQ(GetFormationRatings(Formation::kArrowhead, kNoForce).defence, 4);
    EXPECT_EQ(GetFormationRatings(Formation::kSerpent, officer).defence, 6);

    const OfficerId teacher = GetForceRuler(force);
    SetOfficerKnownFormation(teacher, Formation::kNaval);
    EXPECT_EQ(PickRandomFormation(officer, teacher, false), Formation::kNaval);
    // With false the teacher can pass on the naval formation; with true it is ruled out and
    // nothing else is left to learn.
    EXPECT_EQ(PickRandomFormation(officer, teacher, true), Formation::kNone);
}

}  // namespace
}  // namespace tessaral
