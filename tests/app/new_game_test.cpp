/*
 * Checks how a new game is set up from a scenario, registered officers, founded forces and the
 * fictional mode. Some tests call the rules directly on loaded records. Others queue clicks and
 * checks on `input`, which are played only when RunGame or RunRulerChoice runs at the end, so
 * locals that the steps capture must live until then. Registered officers have to be written
 * before the scenario is chosen or loaded.
 */
#include "app/opening/new_game.h"

#include <bit>
#include <set>

#include "app/opening/fictional_mode.h"
#include "app/opening/ruler_screen.h"
#include "core/files/consistency.h"
#include "core/files/scenarios.h"
#include "core/records/items.h"
#include "core/rules/officer_generation.h"
#include "core/rules/queries.h"
#include "core/rules/standing.h"
#include "core/rules/territory.h"
#include "framework/text/big5.h"
#include "tests/support/app/game_test.h"
#include "tests/support/core/test_world.h"
#include "ui/screen/screen_layout.h"
#include "ui/tables/table_window.h"

namespace tessaral {
namespace {

constexpr int kFullScenario = 2;
// The full scenario uses forces 1 to 18, so the first force founded in it gets number 19.
constexpr ForceId kFirstFree{19};

OfficerId Registered(int index) { return OfficerId{kFirstRegisteredOfficer.number() + index}; }

class NewGame : public GameTest {
protected:
    /// Each is wiser than the one before.
    static void Register(std::initializer_list<int> ages) {
        // The index picks the register slot, counted from 0, and adds to the intelligence: 60, 61,
        // 62 and so on. The choice of an advisor below rests on that order.
        for (int index = 0; const int age : ages) {
            // The year of birth counts as age one, so an age of 30 in kOpeningYear gives a birth
            // 29 years earlier, stored as a distance from kStoredYearBase.
            CopyOfficerFromBuffers(
                Registered(index),
                {.record =
                     {.war = 85, .intelligence = static_cast<std::uint8_t>(60 + index), .politics = 50, .charm = 50},
                 .profile = {.name = std::string("新將"_big5) + std::string(FullWidthDigit(index)),
                             .birth_value = static_cast<std::uint8_t>(kOpeningYear - kStoredYearBase + 1 - age),
                             .portrait = PersonId{600},
                             .ambition = 10,
                             .calm = 3,
                             .valour = 5}});
            ++index;
        }
        ASSERT_TRUE(WriteRegisteredOfficers().ok());
    }

    static void Load() {
        ASSERT_TRUE(LoadScenario(kFullScenario).ok());
        ASSERT_TRUE(PrepareRegisteredOfficers().ok());
    }

    // Needs at least one city without an owner. Once a force has been founded in the city
    // returned, the next call gives another one.
    static CityId EmptyCity() { return CollectAllCitiesKeyed(CityFilter::kAll, IsCityUnowned).front(); }
    static void ExpectConsistent() { EXPECT_EQ(FindInconsistencies(Game()), std::vector<std::string>{}); }

    void ClickTableRow(int row) { ClickInWindow({40, 114 + kTableRowHeight * row}); }
    // The city is taken by reference and read when the step runs, because a test may fill it in
    // during an earlier step. The caller's variable must therefore outlive the run.
    void ClickCity(const CityId& city) {
        input.Then([this, &city] { ClickInWindow(GetCityMapPoint(city) + Point{18, 46}); });
    }

    PlayerChoice choice;
};

TEST_F(NewGame, ANewForceStartsWithMeansThatFollowItsRuler) {
    Register({30, 20, 20, 14, 40});
    Load();
    const CityId base = EmptyCity();
    // Five are registered, but the one aged 14 is not offered.
    EXPECT_EQ(PlayerChoice::ListCandidates().size(), 4);
    const ForceId force = choice.FoundForce(Registered(0), base);
    choice.SetFollowers(force, {Registered(1), Registered(2)});
    // The ruler and his two followers are taken, which leaves only the officer aged 40.
    EXPECT_EQ(PlayerChoice::ListCandidates(), OfficerList{Registered(4)});
    SetUpNewGame(choice.NewForces());

    ExpectConsistent();
    // Eighteen rulers and the new one make 19, the same as the new force's number.
    EXPECT_EQ(GetRulerCount(), kFirstFree.number());
    EXPECT_EQ(GetForceCapital(kFirstFree), base);
    // Of the two followers this one has the higher intelligence, 62 against 61.
    EXPECT_EQ(GetForceAdvisor(force), Registered(2));
    // The sums come to 4800 gold, 16500 provisions and 20000 soldiers, with 4000 soldiers for each
    // of the two followers. The ruler's morale is 10 + 108 / 3 = 46.
    EXPECT_EQ(GetForceGold(force), (6 + 3 + 15) * 200);
    EXPECT_EQ(GetForceProvisions(force), (8 + 5 + 20) * 500);
    EXPECT_EQ(GetForceTotalSoldiers(force), 12000 + 2 * 4000);
    EXPECT_EQ(GetOfficerMorale(Registered(0)), 10 + 2 * 54 / 3);
    EXPECT_TRUE(IsOfficerOnStandby(Registered(3)));
    // Only slots 0 to 4 were registered; an unused slot counts as dead.
    EXPECT_TRUE(IsOfficerDead(Registered(5)));
    EXPECT_EQ(GetFictionWord(), Fiction::kNone);
}

TEST_F(NewGame, ADissolvedForceLeavesNothingBehindAndEightPlayersAreTheMost) {
    Register({30, 30, 30});
    Load();
    const CityId base = EmptyCity();
    const ForceId first = choice.FoundForce(Registered(0), base);
    choice.SetFollowers(first, {Registered(1)});
    const ForceId second = choice.FoundForce(Registered(2), EmptyCity());
    // Toggling a founded force dissolves it: its city is free again, and its number is the next to
    // be given out.
    choice.Toggle(first);
    EXPECT_TRUE(IsCityUnowned(base));
    EXPECT_EQ(PlayerChoice::FindFreeForce(), first);
    // Nine forces are asked for, one more than may be played, so the count has to stop at the
    // limit.
    for (int number = 1; number <= 9; ++number) choice.Toggle(ForceId{number});
    EXPECT_EQ(choice.PlayerCount(), kMaxPlayers);

    // With this flag off, the two officers of the dissolved force are expected to be dead, while
    // the ruler of the second force stays in the game.
    ClearStateFlag(StateFlag::kRegisteredOfficers);
    SetUpNewGame(choice.NewForces());
    ExpectConsistent();
    EXPECT_TRUE(IsOfficerDead(Registered(0)) && IsOfficerDead(Registered(1)));
    EXPECT_EQ(GetOfficerForce(Registered(2)), second);
}

TEST_F(NewGame, TheScreenFoundsForcesByButtonAndOnTheMap) {
    Register({30, 30, 30, 30});
    CityId city;
    ChooseScenario(kFullScenario);
    // The cities can be asked for only once the scenario has been loaded, so this is a step of the
    // script.
    input.Then([&] { city = EmptyCity(); });

    ClickForce(ForceId{21});
    Look("new_ruler");
    ClickTableRow(0);
    Look("new_base");
    // Giving up at the choice of a base must leave the chosen ruler among the candidates.
    RightClick();
    input.Then([] { EXPECT_EQ(PlayerChoice::ListCandidates().size(), 4) << "no base, no force"; });

    // The button of force 21 is clicked, but the force founded takes the first free number, 19, as
    // the check below shows.
    ClickForce(ForceId{21});
    ClickTableRow(0);
    ClickTableRow(1);
    ClickButton("可"_big5);
    ClickTableRow(0);
    ClickControl(kOkButtonId);
    input.Then([] { EXPECT_TRUE(IsPlayerForce(kFirstFree) && !IsPlayerForce(ForceId{21})); });
    Look("new_force");
    input.Then([] { EXPECT_EQ(ColourAt(GetPlayArea().Position() + Point{405, 40}), colour::kWhite) << "no buttons"; });

    // Founding on the map gives the next number, 20. This needs `city` to be still empty after the
    // first force took its base. A second click on the city dissolves the force again.
    ClickCity(city);
    ClickTableRow(0);
    ClickButton("否"_big5);
    input.Then([&] { EXPECT_EQ(GetCityOwner(city), ForceId{20}); });
    ClickCity(city);
    input.Then([&] { EXPECT_TRUE(IsCityUnowned(city)); });

    AcceptRulersAndSettings();
    AwaitPlayersTurn();
    input.Then([] { ExpectConsistent(); });
    CloseWindow();
    EXPECT_EQ(RunGame(), kExitSuccess);
}

TEST_F(NewGame, TheBannerComesWithTheFirstCityAndStays) {
    const auto banner_colour = [] { return ColourAt(GetPlayArea().Position() + Point{148, 50}); };
    const CityId city{1};
    ChooseScenario(kFullScenario);
    input.Then([&] { EXPECT_NE(banner_colour(), colour::kBlack); });
    ClickCity(city);
    Bytes with_banner;
    // One pixel shows that the banner has come. The copy of the whole screen serves to show that
    // the next click changes nothing.
    input.Then([&] {
        EXPECT_EQ(banner_colour(), colour::kBlack);
        with_banner = ScreenPixels();
    });
    ClickInWindow({360, 200});
    input.Then([&] { EXPECT_EQ(ScreenPixels(), with_banner); });
    CloseWindow();
    EXPECT_EQ(RunGame(), kExitSuccess);
}

TEST_F(NewGame, AScenarioOfFewForcesStillFillsTheGridWithDisabledButtons) {
    constexpr int kThreeForces = 7;
    ChooseScenario(kThreeForces);
    Bytes before;
    input.Then([&] {
        std::vector<bool> enabled;
        // The window has other children too; only text buttons with ids from kFirstForceButton on
        // are counted.
        for (const Element* child : FrontWindow().Children()) {
            const auto* button = dynamic_cast<const TextButton*>(child);
            if (button != nullptr && button->Id() >= kFirstForceButton) enabled.push_back(button->IsEnabled());
        }
        std::vector<bool> expected(kForceCount, false);
        // The three forces of the scenario and the kMaxNewForces after them can be clicked, and
        // the rest of the grid is disabled.
        std::fill_n(expected.begin(), 3 + kMaxNewForces, true);
        EXPECT_EQ(enabled, expected);
        before = ScreenPixels();
    });
    // The last button is a disabled one, so the screen must stay as it was, pixel for pixel.
    ClickForce(ForceId{kForceCount});
    input.Then([&] { EXPECT_EQ(ScreenPixels(), before); });
    Look("rulers_of_three");
    CloseWindow();
    EXPECT_EQ(RunGame(), kExitSuccess);
}

TEST_F(NewGame, NoRulerCanBeAddedWhenEveryForceIsInUse) {
    Register({30});
    Load();
    // Gives each free force a ruler, the officer of the same number, and raises the count to
    // match, so that no number is left for a new force.
    for (int number = kFirstFree.number(); number <= kForceCount; ++number) {
        SetForceRuler(ForceId{number}, OfficerId{number});
    }
    SetRulerCount(kForceCount);
    const CityId city = EmptyCity();
    // The click on an empty city brings a message instead of a new force; it is closed with 確認,
    // and then the choice of rulers is cancelled.
    ClickCity(city);
    ClickButton("確認"_big5);
    ClickControl(kCancelRulersButton);
    EXPECT_FALSE(RunRulerChoice(choice, "-"));
    EXPECT_EQ(GetForceRuler(ForceId{kForceCount}), OfficerId{kForceCount});
}

TEST_F(NewGame, TheFictionalModeDrawsOnlyWhatIsSwitchedOnAndLeavesASoundGame) {
    Load();
    // A copy, since ApplyFictionalMode changes the records in place.
    const GameRecords history = Game();
    SetOptionFlag(Option::kFictionalMode);
    SetFictionWord(Fiction::kTreasures | Fiction::kHostility);
    ApplyFictionalMode();
    // Profiles are not among the things switched on here, so they must be untouched, while the
    // treasures must have moved.
    EXPECT_EQ(Game().officer_profiles, history.officer_profiles);
    EXPECT_NE(Game().item_owners, history.item_owners);

    SetFictionWord(Fiction::kAll);
    ApplyFictionalMode();
    ExpectConsistent();
    for (const OfficerId officer : CollectAllOfficers(OfficerFilter::kInPlay)) {
        const auto& skills = GetOfficerProfile(officer).learnable_skills;
        // A set drops repeats, so a full count means that no skill was drawn twice for this
        // officer.
        const std::set<Skill> distinct(skills.begin(), skills.end());
        EXPECT_EQ(distinct.size(), kLearnableSkillCount);
        EXPECT_FALSE(IsGiftedOfficer(officer) && distinct.contains(Skill::kTactician));
        EXPECT_EQ(GetOfficerClan(officer), 0);
    }
}

TEST(FictionalMode, TreasuresThatNobodyCanTakeStayOwnerless) {
    TestWorld world;
    const OfficerId only = GetForceRuler(world.AddForce({1}));
    SetOptionFlag(Option::kFictionalMode);
    SetFictionWord(Fiction::kTreasures);
    ApplyFictionalMode();
    // The mask leaves the weapons, and a single bit means that the only officer was given one of
    // them and no more.
    EXPECT_EQ(std::popcount(GetOfficerItemSet(only) & kWeaponItems), 1);
}

TEST(NewOfficerSkills, AreKnownAsFarAsHisExperienceGoes) {
    TestWorld world;
    const OfficerId officer = world.AddFreeOfficer(CityId{1});
    AssignNewOfficerSkills(officer, 90, 50);
    // The skills have been assigned, but without experience none of them is known yet.
    EXPECT_EQ(GetOfficerSkillSet(officer), 0);

    SetOfficerSkillRow(officer, 2);
    // Enough for the whole row: all kLearnableSkillCount skills must now be known.
    SetOfficerExperience(officer, 50000);
    LearnStartingSkills(officer);
    EXPECT_EQ(std::popcount(GetOfficerSkillSet(officer)), kLearnableSkillCount);
}

}  // namespace
}  // namespace tessaral
