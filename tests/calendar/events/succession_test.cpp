/*
 * Removes a ruler in different circumstances and checks who takes his place: a child, a player's
 * choice, a usurper, a protecting force or nobody. The fixture gives the force to the computer by
 * making a bystander the player, and single tests hand it over where a player must decide. Helpers
 * add relatives and a protector, and saved records let several variants start alike.
 */
#include "calendar/succession/succession.h"
#include "calendar/succession/intervention.h"
#include "calendar/upheaval.h"
#include "core/records/city.h"
#include "core/records/force.h"
#include "core/records/game_state.h"
#include "core/records/items.h"
#include "core/records/officer.h"
#include "core/rules/rosters.h"
#include "core/world/cast.h"
#include "tests/support/calendar/event_test.h"

namespace tessaral {
namespace {

class SuccessionTest : public EventTest {
protected:
    // The ruler's birth value of 40 makes him 61, old enough to be the father of the children used
    // here. Clan 7 makes the two men kin, and the relative's portrait is what turns a kinsman into
    // a child. Repeated calls write the same values to the ruler again.
    OfficerId AddKinsman(int age, bool child) {
        const OfficerId officer = world.AddOfficer(CityId{2});
        SetOfficerClan(ruler, 7);
        SetOfficerClan(officer, 7);
        SetOfficerBirthValue(ruler, 40);
        SetOfficerBirthValue(officer, 101 - age);
        if (child) SetOfficerRelative(officer, GetOfficerPortrait(ruler));
        return officer;
    }

    // The values sit exactly on the limits: prestige 400 for the weak force, 600 for the protector
    // and hostility 30. One point in the wrong direction rules the protector out.
    ForceId AddProtector() {
        const ForceId protector = world.AddForce({20, 21, 22});
        SetPrestige(force, 400);
        SetPrestige(protector, 600);
        SetForceHostility(force, protector, 30);
        return protector;
    }

    const ForceId force = world.AddForce({1, 2});
    const OfficerId ruler = GetForceRuler(force);
    const ForceId bystander = world.AddPlayerForce({40});
};

TEST_F(SuccessionTest, TheEldestChildInheritsBeforeKinAndAbleStrangers) {
    world.AddOfficer(CityId{2}, {.war = 100, .intelligence = 100, .politics = 100, .charm = 100});
    // At 55 he is the oldest of the family but no child, so he must lose to the son of 25, as must
    // the stranger with 100 in every ability set.
    AddKinsman(55, false);
    AddKinsman(20, true);
    const OfficerId eldest = AddKinsman(25, true);
    // The heir holds the advisor's post so that the test can see it fall vacant when he becomes
    // ruler.
    SetForceAdvisor(force, eldest);
    GiveItem(item::kRedHare, ruler);

    RemoveOfficerFromPlay(ruler);

    EXPECT_EQ(GetForceRuler(force), eldest);
    EXPECT_EQ(GetCityOfficerHead(CityId{2}), eldest);
    EXPECT_EQ(GetItemOwner(item::kRedHare), eldest);
    EXPECT_EQ(GetForceAdvisor(force), kNoOfficer);
    world.ExpectConsistent();
}

TEST_F(SuccessionTest, APlayerChoosesHisHeir) {
    SetForcePlayer(force);
    AddKinsman(25, true);
    // A child of 25 is available, yet this stranger succeeds, because the usual order of
    // inheritance does not bind a player.
    const OfficerId stranger = world.AddOfficer(CityId{1});
    RemoveOfficerFromPlay(ruler);
    EXPECT_EQ(GetForceRuler(force), stranger);
}

TEST_F(SuccessionTest, AnExecutedRulerWithoutOfficersLeavesNothingBehind) {
    GiveItem(item::kRedHare, ruler);
    RemoveOfficerFromCity(CityId{1}, ruler);
    // With the ruler already out of the city list and without a city, the announcement alone has
    // to dissolve the force, free city 2 and release his horse.
    SetOfficerCity(ruler, kNoCity);

    AnnounceRulerDeath(ruler);

    EXPECT_TRUE(IsForceDestroyed(force));
    EXPECT_TRUE(IsCityUnowned(CityId{2}));
    EXPECT_EQ(GetItemOwner(item::kRedHare), kNoOfficer);
}

TEST_F(SuccessionTest, LuBuUsurpsOnlyTheForceThatHeServes) {
    const OfficerId son = AddKinsman(25, true);
    const OfficerId lu_bu = world.AddFreeOfficer(CityId{1}, {.portrait = cast::kLuBu});
    SetEventBit(kScriptedUpheavalBit);
    RemoveOfficerFromPlay(ruler);
    EXPECT_EQ(GetForceRuler(force), son);

    // An ordinary heir is at hand again, so when Lu Bu takes over it is because he has been hired
    // in the meantime.
    AddKinsman(20, false);
    HireFreeOfficer(lu_bu, CityId{1});
    RemoveOfficerFromPlay(son);
    EXPECT_EQ(GetForceRuler(force), lu_bu);
}

TEST_F(SuccessionTest, AProtectorMustMeetEveryCondition) {
    const OfficerId heir = world.AddOfficer(CityId{1});
    world.AddOfficer(CityId{2});
    const ForceId protector = AddProtector();
    const GameRecords fit = Game();
    EXPECT_EQ(FindInterveningForce(force, heir), protector);

    const std::function<void()> flaws[] = {
        [&] { SetPrestige(force, 399); },
        [&] { SetPrestige(protector, 599); },
        [&] { SetForceHostility(force, protector, 31); },
        [&] { SetOfficerCompatibility(ruler, GetOfficerCompatibility(GetForceRuler(protector)) + 26); },
        [&] { world.GiveCity(CityId{3}, force); },
    };
    // Restoring the fit state first means that each flaw is tested alone. Two cities are still
    // acceptable, for example, but a third is enough to prevent the intervention.
    for (const auto& flaw : flaws) {
        ReplaceGame(fit);
        flaw();
        EXPECT_EQ(FindInterveningForce(force, heir), kNoForce) << &flaw - flaws;
    }
}

TEST_F(SuccessionTest, APlayerGainsHonourByDecliningBeforeHeAccepts) {
    world.AddOfficer(CityId{1});
    world.AddOfficer(CityId{2});
    const ForceId protector = AddProtector();
    SetForcePlayer(protector);
    const GameRecords before = Game();
    const int reputation = GetForceReputation(protector);

    // The first pass accepts at once and loses 20 reputation, the second refuses once and gains
    // 10, the third refuses twice and gains 20.
    for (int refusals = 0; const int change : {-20, 10, 20}) {
        ReplaceGame(before);
        log.answers.assign(refusals++, false);
        ASSERT_TRUE(SomeSeed([&] { RemoveOfficerFromPlay(ruler); }, [&] { return IsForceDestroyed(force); }));
        EXPECT_EQ(GetForceReputation(protector), reputation + change);
        EXPECT_EQ(GetCityOwner(CityId{2}), protector);
        world.ExpectConsistent();
    }

    ReplaceGame(before);
    // A third refusal ends the matter, and the force lives on under an heir of its own.
    log.answers.assign(3, false);
    RemoveOfficerFromPlay(ruler);
    EXPECT_FALSE(IsForceDestroyed(force));
}

}  // namespace
}  // namespace tessaral
