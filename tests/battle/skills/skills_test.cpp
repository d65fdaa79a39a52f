#include "battle/rules/damage.h"
#include "battle/rules/fire.h"
#include "battle/rules/weather.h"
#include "battle/skills/area_skills.h"
#include "battle/skills/divination.h"
#include "battle/skills/feats.h"
#include "battle/skills/support.h"
#include "battle/skills/tricks.h"
#include "battle/skills/weather_skills.h"
#include "framework/text/big5.h"
#include "tests/support/battle/battle_test.h"

namespace tessaral {
namespace {

class SkillTest : public BattleTest {
protected:
    const OfficerId caster = AddUnit(Side::kAttacker, {5, 6}, {.intelligence = 90, .soldiers = 5000});
    const OfficerId target = AddUnit(Side::kDefender, {5, 5});
};

TEST_F(SkillTest, ChancesOfTheTricks) {
    EXPECT_EQ(FireChance(caster, target), 42);
    EXPECT_EQ(ConfusionChance(caster, target), 111);
    EXPECT_EQ(InfightingChance(caster, target), 50);
    EXPECT_EQ(AmbushChance(caster, target), 101);
    AddOfficerSkill(target, Skill::kComposure);
    EXPECT_EQ(ConfusionChance(caster, target), 55);

    MarkUnitWary(target, Trick::kConfusion);
    EXPECT_EQ(ConfusionChance(caster, target), 0);
    MakePlayer(Side::kDefender);
    EXPECT_EQ(ConfusionChance(caster, target), 55);
}

TEST_F(SkillTest, FireNeedsDryGroundThatCanBurn) {
    AddOfficerSkill(caster, Skill::kFireAttack);
    SetTerrainAt({4, 6}, Terrain::kMarsh);
    SetTerrainAt({6, 6}, static_cast<Terrain>(12));
    SetUnitStuck(target);
    player.Answer({Cell{4, 6}, Cell{6, 6}, Cell{5, 5}});
    EXPECT_TRUE(UseFireAttack(caster));
    EXPECT_EQ(GetUnitWounded(target), 333);
    EXPECT_FALSE(IgniteCell(caster, {6, 6}));
    SetWeather(Weather::kRain);
    EXPECT_FALSE(CanUseFireAttack(caster));
}

TEST_F(SkillTest, ACounterPlotTurnsATrickOnItsCaster) {
    AddOfficerSkill(target, Skill::kCounterPlot);
    while (!IsSkillTurnedBack(target)) SetBattleDay(GetBattleDay() + 1);
    ConfuseTarget(caster, target);
    EXPECT_TRUE(IsUnitConfused(caster));
    EXPECT_FALSE(IsUnitConfused(target));
    FireAttackOnCell(caster, {5, 5});
    EXPECT_TRUE(IsUnitCellBurning(caster));
}

TEST_F(SkillTest, InfightingHurtsTheTargetAndItsNeighbour) {
    EXPECT_TRUE(ListInfightingTargets(caster).empty());
    const OfficerId neighbour = AddUnit(Side::kDefender, {4, 5});
    SetUnitConfused(target);
    TryInfighting(caster, target);
    EXPECT_LT(GetUnitFightingSoldiers(neighbour), 5000);
    EXPECT_EQ(GetOfficerMorale(neighbour), 40);
    EXPECT_EQ(GetOfficerExperience(caster), 200);
}

TEST_F(SkillTest, SupportSkillsReachTheCasterAndHisNeighbours) {
    const OfficerId near = AddUnit(Side::kAttacker, {4, 6});
    const OfficerId far = AddUnit(Side::kAttacker, {20, 20});
    for (const OfficerId unit : {caster, near, far}) SetUnitWounded(unit, 500);
    player.Answer({kNo, kYes, kYes});
    EXPECT_FALSE(UseHeal(caster));
    EXPECT_TRUE(UseHeal(caster));
    EXPECT_TRUE(UseInspire(caster));
    EXPECT_EQ(GetUnitWounded(near), 0);
    EXPECT_EQ(GetOfficerMorale(near), 65);
    EXPECT_EQ(GetUnitWounded(far), 500);
    EXPECT_EQ(GetUnitStamina(caster), 100 - 35 - 25);
    EXPECT_EQ(GetOfficerExperience(caster), 150 + 3 * 75);
}

TEST_F(SkillTest, ChangingTheWeatherToADownpourPutsFiresOut) {
    SetCellBurning({9, 9}, true);
    while (!IsRaining()) ApplyWeatherChange(caster, Weather::kHeavyRain);
    EXPECT_FALSE(IsCellBurning({9, 9}));
}

TEST_F(SkillTest, AWaterAttackSparesTheWaterGodsFavourite) {
    const OfficerId swimmer = AddUnit(Side::kDefender, {5, 2});
    const OfficerId weak = AddUnit(Side::kDefender, {6, 5}, {.soldiers = 1000});
    AddUnit(Side::kDefender, {5, 1});
    for (const Cell cell : {Cell{5, 1}, Cell{5, 2}, Cell{6, 5}}) SetTerrainAt(cell, Terrain::kWater);
    AddOfficerSkill(swimmer, Skill::kWaterGod);
    ASSERT_EQ(ListAreaSkillTargets(AreaSkill::kWaterAttack, caster), (OfficerList{swimmer, weak}));
    player.Answer({kYes});
    EXPECT_TRUE(UseAreaSkill(AreaSkill::kWaterAttack, caster));
    EXPECT_EQ(GetUnitFightingSoldiers(swimmer), 5000);
    EXPECT_EQ(GetSidePrisoners(Side::kAttacker), OfficerList{weak});
    EXPECT_EQ(player.effects, (std::vector{GroupEffect::kSparedByWaterGod, GroupEffect::kWater}));
}

TEST_F(SkillTest, AnIllusionAlwaysFoolsAUnitInFlames) {
    SetCellBurning({5, 5}, true);
    CastAreaSkillWithSpeech(AreaSkill::kIllusion, caster, {target});
    EXPECT_NEAR(GetOfficerSoldiers(target), 2500, 500);
    EXPECT_TRUE(IsUnitConfused(target));
    EXPECT_EQ(GetUnitStamina(caster), 40);
}

TEST_F(SkillTest, ARousedEnemyLookingAwayTurnsToAnswerAndBack) {
    // Both face north, so the target, north of the caster, has its back to him.
    Rouse(caster);
    EXPECT_EQ(GetUnitFacing(target), Facing::kNorth);
    const int answered = 5000 - GetUnitFightingSoldiers(caster);
    const auto answer = [&] {
        return ComputeUnitLoss(target, caster, GetUnitFightingSoldiers(target), 5000, kMeleeBlow);
    };
    const int looking_away = answer();
    SetUnitFacing(target, Facing::kSouth);
    EXPECT_EQ(answered, answer());
    EXPECT_GT(answered, looking_away);
}

TEST_F(SkillTest, ACasterWhoFallsToTheAnswersGainsNothing) {
    SetOfficerSoldiers(caster, 10);
    Rouse(caster);
    EXPECT_EQ(GetSidePrisoners(Side::kDefender), OfficerList{caster});
    EXPECT_EQ(GetOfficerExperience(caster), 0);
}

TEST_F(SkillTest, AVolleyNeverCapturesAFriend) {
    const OfficerId bystander = AddUnit(Side::kAttacker, {4, 6}, {.soldiers = 1});
    SetOfficerTraining(caster, 0);
    MakePlayer(Side::kAttacker);
    for (; HasFightingSoldiers(bystander); SetBattleDay(GetBattleDay() + 1))
        CastVolley(caster, ListVolleyTargets(caster));
    EXPECT_TRUE(IsUnitOnMap(bystander));
}

TEST_F(SkillTest, AnOmenThatCannotApplyForecastsTheWeatherTruly) {
    Battle().next_weather.reset();
    Divine(caster, Omen::kFlood);
    ChangeWeather();
    EXPECT_TRUE(player.Saw("「" + ToUtf8(GetWeatherName(GetWeather())) + "」"));
    EXPECT_EQ(GetOfficerExperience(caster), 300);
}

TEST_F(SkillTest, InsightRaisesOnlyAnAbilityBelowItsCap) {
    const OfficerId comrade =
        AddUnit(Side::kAttacker, {9, 9}, {.war = 99, .intelligence = 89, .politics = 79, .charm = 98});
    Divine(caster, Omen::kInsight);
    Divine(caster, Omen::kInsight);
    EXPECT_EQ(GetOfficerCharm(comrade), 99);
    EXPECT_EQ(GetOfficerIntelligence(comrade), 89);
    EXPECT_TRUE(player.Saw("明日天氣"));
}

}  // namespace
}  // namespace tessaral
