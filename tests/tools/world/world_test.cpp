// The world as the game loads it, and what the compiler says about faulty sources.
#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "core/files/scenarios.h"
#include "core/records/city.h"
#include "core/records/force.h"
#include "core/records/game_state.h"
#include "core/records/officer.h"
#include "core/rules/economy.h"
#include "core/rules/standing.h"
#include "core/script/format_message.h"
#include "core/world/cast.h"
#include "framework/text/big5.h"
#include "platform/headless/temporary_folder.h"
#include "tests/support/built_game.h"
#include "tests/support/headless_test.h"
#include "tools/data/common/files.h"
#include "tools/data/world/scenario.h"

namespace tessaral::tools {
namespace {

using testing::HasSubstr;

std::filesystem::path WorldFolder() { return DataSourceFolder() + "/world"; }

// The parameter is the scenario number. The load is asserted in SetUp, so a scenario that fails to
// load ends there and the test body does not run.
class BuiltScenarioTest : public HeadlessTest, public testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        UseBuiltGame();
        ASSERT_TRUE(LoadScenario(GetParam()).ok());
    }
};

TEST_P(BuiltScenarioTest, EveryForceCanActAndPayItsWay) {
    // The season is fixed so that incomes and harvests are measured in the same one, whatever
    // season the scenario starts in.
    Game().calendar.season = Season::kSpring;
    for (const ForceId force : IdRange(ForceId{1}, GetRulerCount())) {
        const OfficerId ruler = GetForceRuler(force);
        SCOPED_TRACE(ToUtf8(GetOfficerName(ruler)));
        EXPECT_EQ(GetOfficerRecord(ruler).duties, Duty::kOfRuler);

        Duty offices = Duty::kNone;
        std::set<RankId> ranks;
        for (const OfficerId officer : AllOfficers()) {
            const OfficerRecord& record = GetOfficerRecord(officer);
            if (record.force != force) continue;
            // The ruler is left out because his duties are checked above. The duties of the others
            // are joined, so several officers may share the work.
            if (officer != ruler) offices |= record.duties;
            EXPECT_LE(record.soldiers, GetSoldierCapacity(officer));
            // The insertion reports false for a rank that another officer of this force already
            // holds. Many may be without rank, so that case is let through first and does not
            // enter the set.
            EXPECT_TRUE(IsNoRank(record.rank) || ranks.insert(record.rank).second);
        }
        // The offices are filled completely or not at all; a force with just some of them filled
        // fails.
        EXPECT_TRUE(offices == Duty::kAny || offices == Duty::kNone);

        int gold = 0;
        int provisions = 0;
        for (const CityId city : AllCities()) {
            if (GetCityOwner(city) != force) continue;
            gold += GetCityGoldIncome(city) - GetCityGoldUpkeep(city);
            provisions += GetCityHarvest(city) - GetCityFoodUpkeep(city);
        }
        // The sums run over the whole force, so one city may lose money or food if the others make
        // up for it.
        EXPECT_GT(gold, 0);
        EXPECT_GT(provisions, 0);
    }
}

TEST_P(BuiltScenarioTest, NobodyAppearsTwiceAndDebutsComeInOrder) {
    const auto standby = ReadStandbyOfficers(GetParam());
    ASSERT_TRUE(standby);
    ASSERT_EQ(standby->size(), GetStandbyOfficerCount());
    std::set<PersonId> persons;
    for (const OfficerId officer : IdRange(OfficerId{1}, GetScenarioOfficerCount())) {
        persons.insert(GetOfficerPortrait(officer));
    }
    for (const OfficerData& officer : *standby) persons.insert(officer.profile.portrait);
    // The portrait stands for the person. The sizes agree only if nobody is repeated among the
    // active officers, among those on standby or between the two groups.
    EXPECT_EQ(persons.size(), GetScenarioOfficerCount() + standby->size());

    const auto& debuts = Game().calendar.debut_years;
    // Entries past the standby count are not compared. Once the order holds, the first entry is
    // the earliest, so testing it against the current year covers the others.
    EXPECT_TRUE(std::is_sorted(debuts.begin(), debuts.begin() + standby->size()));
    EXPECT_GT(debuts.front() + kStoredYearBase, GetYear());
}

// Range leaves out its end, hence the + 1.
INSTANTIATE_TEST_SUITE_P(All, BuiltScenarioTest, testing::Range(1, kScenarioCount + 1));

using BiographyTest = HeadlessTest;

TEST_F(BiographyTest, EverybodyHasHisOwn) {
    UseBuiltGame();
    LoadResidentMessageSection();
    std::set<std::string> lives;
    for (int person = 0; person < kPersonCount; ++person) {
        // Messages run in blocks of 50 from each thousand: person 0 has 1000, person 49 has 1049
        // and person 50 has 2000.
        const std::string life = RunMessage((person / 50 + 1) * 1000 + person % 50, {});
        EXPECT_TRUE(!life.empty() && lives.insert(life).second) << "person " << person;
    }
}

TEST(WorldTest, AJanuaryStartStoresTheWinterBefore) {
    const auto source = Field::ReadFile(WorldFolder() / "scenarios/2.toml");
    const CalendarRecord calendar = BuildScenario(ReadWorld(WorldFolder()), 2, source).records.calendar;
    EXPECT_EQ(calendar.year, 189);
    EXPECT_EQ(calendar.month, 12);
    EXPECT_EQ(calendar.season, Season::kWinter);
}

TEST(WorldTest, AClanTakesInChildrenAndRelatedLines) {
    const World world = ReadWorld(WorldFolder());
    const auto profile = [&world](PersonId person) { return world.persons[person.index()].officer.profile; };
    EXPECT_EQ(profile(cast::kCaoRui).relative, cast::kCaoPi);
    // Two people with clan 0 would also compare equal, so the next line proves a shared clan only
    // if this one holds.
    EXPECT_NE(profile(cast::kCaoCao).clan, 0);
    EXPECT_EQ(profile(cast::kCaoRui).clan, profile(cast::kCaoCao).clan);
    EXPECT_EQ(profile(cast::kSunJing).clan, profile(cast::kSunQuan).clan);
    EXPECT_NE(profile(cast::kLiuBei).clan, profile(cast::kLiuBiao).clan);
}

TEST(WorldTest, AFaultIsToldWithItsFileAndLine) {
    // Each row swaps the first match of right for wrong in one file, and reason is a part of the
    // message expected for it.
    const struct {
        std::string file, right, wrong, reason;
    } faults[] = {
        {"cities.toml", "roads = [\"北平\"]", "roads = [\"南皮\"]", "roads from here lead to 北平"},
        {"cities.toml", "map = [576, 52]", "map = [690, 40]", "overlaps that of 襄平"},
        {"persons/shu.toml", "id = 1,", "id = 35,", "this id is taken at"},
        {"persons/shu.toml", "style = \"雲長\"", "style = \"云长\"", "Big5 lacks"},
        {"persons/shu.toml", "parent = \"關羽\"", "parent = \"姜維\"", "too young"},
        {"persons/shu.toml", "renown", "renoun", "unknown key"},
        {"scenarios/1.toml", "劉備 關羽", "劉備 曹操", "曹操 is placed twice"},
        {"scenarios/1.toml", "劉備 關羽", "劉備 姜維", "姜維 is active only from"},
        {"scenarios/1.toml", "\"朱雋\" = \"右\"", "\"朱雋\" = \"左\"", "holds this rank already"},
    };
    for (const auto& fault : faults) {
        SCOPED_TRACE(fault.wrong);
        const platform::TemporaryFolder temporary;
        const std::filesystem::path folder = temporary.Path();
        // A new copy for each fault keeps the faults apart and leaves the sources unchanged.
        std::filesystem::copy(WorldFolder(), folder, std::filesystem::copy_options::recursive);
        std::string text = ReadTextFile(folder / fault.file);
        const auto at = text.find(fault.right);
        ASSERT_NE(at, std::string::npos);
        // The replacement changes nothing before the fault, so the newlines counted below are
        // still the right ones. With none before it, the line is 1.
        WriteTextFileIfChanged(folder / fault.file, text.replace(at, fault.right.size(), fault.wrong));
        const auto line = 1 + std::count(text.begin(), text.begin() + at, '\n');

        // Reading and building run in the same call, so the fault may be found at either stage.
        EXPECT_THAT([&] { BuildScenario(ReadWorld(folder), 1, Field::ReadFile(folder / "scenarios/1.toml")); },
                    testing::ThrowsMessage<DataError>(testing::AllOf(
                        HasSubstr(fault.file + ':' + std::to_string(line) + ':'), HasSubstr(fault.reason))));
    }
}

}  // namespace
}  // namespace tessaral::tools
