/*
 * Plays the diplomacy commands from the first list to their effect on the records, and then the
 * opposite case, in which the player answers a foreign envoy. Clicks, typed numbers and pictures
 * are queued first; `Propose` then starts the command, whose windows use them up in that order. A
 * script must therefore follow the exact order of the screens, and a proposal that is refused at
 * once needs no clicks. The fixtures build on each other: the joint operation tests add an
 * alliance, more cities and a treasure to the basic neighbours.
 */
#include "core/records/items.h"
#include "core/rules/relations.h"
#include "strategy/commands/negotiation.h"
#include "tests/support/strategy/command_test.h"

namespace tessaral {
namespace {

// Row numbers do not follow the order in which the forces are created: `friends` is added before
// `foes`, yet stands below them in the list.
constexpr int kFoesRow = 0;
constexpr int kFriendsRow = 1;

/// The player's neighbours are a friend in cities 5 to 7 and a weak foe in city 4.
class DiplomacyCommand : public CommandTest {
protected:
    DiplomacyCommand() {
        SetForceHostility(friends, force, 0);
        SetForceAdvisor(friends, world.AddOfficer(CityId{5}, {.name = "周瑜"_big5}));
    }

    bool Propose(ProposalKind kind) { return Give(CommandGroup::kDiplomacy, ToNumber(kind)); }

    // The first menu row makes gold the gift; only then is the amount asked for.
    void EnterGold(int gold) {
        ClickMenuRow(0);
        EnterNumber(gold);
    }

    const ForceId friends = world.AddForce({5, 6, 7}, {.name = "孫權"_big5});
    const ForceId foes = world.AddForce({4}, {.name = "孔融"_big5, .war = 1});
    const OfficerId envoy = world.AddOfficer(capital, {.name = "孫乾"_big5, .politics = 100});
};

TEST_F(DiplomacyCommand, AnAllianceIsBoughtWithGold) {
    ClickRow(kFriendsRow);
    EnterNumber(24);
    ClickRow(0);
    ClickButton("可"_big5);
    RightClick();  // Back to the question.
    ClickButton("可"_big5);
    EnterGold(3000);
    Look("alliance_panel");
    ClickOk();
    EXPECT_TRUE(Propose(ProposalKind::kAlliance));
    EXPECT_EQ(GetAllianceMonths(force, friends), 24);
    // The gift reaches the other treasury: 10000 + 3000.
    EXPECT_EQ(GetForceGold(friends), 13000);
}

/// The foes also hold city 11, beside the player's city 12; the friend, an ally, could attack either of their cities.
class JointOperationCommand : public DiplomacyCommand {
protected:
    JointOperationCommand() {
        world.GiveCity(CityId{11}, foes);
        world.GiveCity(CityId{12}, force);
        SetAlliance(force, friends, 12);
        world.AddOfficer(CityId{7}, {.soldiers = 5000});
        // Gives the ruler something to part with: the tests pick menu row 2 and then this item,
        // which is why the gift kind ends as `kItem`.
        GiveItem(item::kSpikedMace, ruler);
    }
};

TEST_F(JointOperationCommand, KeepsItsCityWhenTheChangeIsCancelled) {
    ClickRow(0);
    ClickRow(0);
    ClickRow(0);
    ClickButton("可"_big5);
    ClickMenuRow(2);
    ClickMenuRow(0);
    Look("joint_operation_panel");
    ClickButton("對象城市"_big5);
    // The foes hold cities 4 and 11, so this row leaves the city 4 chosen before. The right click
    // that follows gives the change up, and the panel must still hold city 4.
    ClickRow(1);
    RightClick();
    ClickOk();
    EXPECT_TRUE(Propose(ProposalKind::kJointOperation));
    EXPECT_EQ(GetJointOpTarget(force), CityId{4});
    EXPECT_EQ(GetForceGiftKind(force), GiftKind::kItem);
}

TEST_F(JointOperationCommand, ReplacesAnEarlierOneOnlyWhenThePlayerSaysSo) {
    // Differs from what the script later asks for in both city and months, so that an old record
    // cannot be mistaken for a new one.
    const JointOperation promised{friends, CityId{11}, foes, 2};
    GetForceRecord(force).joint_operation = promised;

    ClickRow(0);
    Look("replace_joint_operation");
    ClickButton("否"_big5);
    EXPECT_FALSE(Propose(ProposalKind::kJointOperation));
    EXPECT_EQ(GetForceRecord(force).joint_operation, promised);
    EXPECT_EQ(GetForceCommandsLeft(force), 10);

    // The same command once more, now with consent to drop the earlier promise.
    ClickRow(0);
    ClickButton("可"_big5);
    ClickRow(0);
    ClickRow(0);
    ClickButton("可"_big5);
    ClickMenuRow(2);
    ClickMenuRow(0);
    ClickButton("對象城市"_big5);
    ClickRow(0);  // Asked no more once the panel is up.
    ClickRow(0);
    ClickOk();
    EXPECT_TRUE(Propose(ProposalKind::kJointOperation));
    EXPECT_EQ(GetJointOpTarget(force), CityId{4});
    // Three months instead of the 2 in `promised`, so the record was replaced as a whole.
    EXPECT_EQ(GetJointOpMonths(force), 3);
}

TEST_F(DiplomacyCommand, ATrifleIsSentBack) {
    ClickRow(kFriendsRow);
    ClickRow(0);
    EnterGold(100);
    Look("goodwill_panel");
    ClickOk();
    EXPECT_TRUE(Propose(ProposalKind::kGoodwill));
    // The command is carried out, yet the 100 gold are back and the feeling is unchanged.
    EXPECT_EQ(GetForceGold(force), 10000);
    EXPECT_EQ(GetForceHostility(force, friends), 50);
}

TEST_F(DiplomacyCommand, ACorneredRulerSurrenders) {
    world.GiveCity(CityId{11}, friends);
    ClickRow(kFoesRow);
    ClickRow(0);
    Look("surrender_panel");
    ClickOk();
    EXPECT_TRUE(Propose(ProposalKind::kSurrender));
    // City 4 was all the foes had, so the consistency check below meets a force that has just lost
    // its last city.
    EXPECT_EQ(GetCityOwner(CityId{4}), force);
    world.ExpectConsistent();
}

TEST_F(DiplomacyCommand, OnlyAnAllyDevelopsWeaponsOrGivesAid) {
    // Nothing is queued yet, so both must be refused before any window asks for input.
    EXPECT_FALSE(Propose(ProposalKind::kJointDevelopment));
    EXPECT_FALSE(Propose(ProposalKind::kAid));
    SetAlliance(force, friends, 12);
    SetForceGold(friends, 30000);

    ClickRow(0);
    Look("weapon_menu");
    ClickMenuRow(1);
    ClickRow(0);
    Look("development_panel");
    ClickOk();
    EXPECT_TRUE(Propose(ProposalKind::kJointDevelopment));
    EXPECT_EQ(GetForceDevWeapon(friends), Weapon::kArmour);

    // Frees the envoy, so that the next refusal comes from the development already under way and
    // not from a man who has acted.
    ClearOfficerActed(envoy);
    EXPECT_FALSE(Propose(ProposalKind::kJointDevelopment));
    ClickRow(0);
    ClickRow(0);
    ClickOk();
    EXPECT_TRUE(Propose(ProposalKind::kAid));
    EXPECT_TRUE(HasRelationFlag(friends, force));
}

TEST_F(DiplomacyCommand, ThePlayerHearsCounselAndAnswersAnEnvoy) {
    const DiplomacyProposal proposal{
        .target = force, .envoy = GetForceRuler(foes), .gift = {.provisions = 9000}, .months = 6};
    const Bytes before = ScreenPixels();
    // Queues the clicks before the negotiation starts, since the audience runs inside
    // `NegotiateAlliance`. Row 2 refuses; row 3 hears counsel and comes back to the menu, where
    // row 0 accepts.
    const auto answer = [&](std::initializer_list<int> rows) {
        ClickButton("確認"_big5);
        Look("audience_menu");
        for (int row : rows) ClickMenuRow(row);
        return NegotiateAlliance(foes, proposal);
    };
    EXPECT_FALSE(answer({2}));
    EXPECT_EQ(GetForceHostility(foes, force), 100);
    EXPECT_TRUE(answer({3, 0}));
    // The gift of 9000 on top of 50000.
    EXPECT_EQ(GetForceProvisions(force), 59000);
    EXPECT_EQ(ScreenPixels(), before);
}

}  // namespace
}  // namespace tessaral
