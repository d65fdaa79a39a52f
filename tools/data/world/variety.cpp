/*
 * Searches a scenario's records for officers, a treasure and a city that pass set tests, then
 * pools the skills that its officers can learn and looks for each skill in the pool. The records
 * are only read, and each miss goes to the source's Fail.
 */
#include "tools/data/world/variety.h"

#include <algorithm>

#include "framework/text/big5.h"

namespace tessaral::tools {

namespace {

constexpr int kStrongDefence = 800;
constexpr int kUnswayableLoyalty = 90;

template <typename Table, typename Test>
bool AnyOf(const Table& table, Test test) {
    return std::any_of(table.begin(), table.end(), test);
}

}  // namespace

void CheckVariety(const Scenario& scenario, const Field& source) {
    const GameRecords& game = scenario.records;
    const auto need = [&source](bool found, const std::string& what) {
        if (!found) source.Fail("a scenario needs " + what);
    };
    const auto has_status = [&game](OfficerStatus status) {
        return AnyOf(game.officers, [status](const OfficerRecord& officer) { return officer.status == status; });
    };
    // An officer who serves no force does not count, however low his number. In a force, 89 passes
    // and 90 does not.
    const auto can_be_swayed = [](const OfficerRecord& officer) {
        return !IsNoForce(officer.force) && officer.loyalty < kUnswayableLoyalty;
    };
    need(has_status(OfficerStatus::kFree), "a free officer");
    need(has_status(OfficerStatus::kUndiscovered), "an undiscovered officer");
    need(AnyOf(game.officers, can_be_swayed), "an officer whose loyalty can be shaken");
    need(AnyOf(game.item_owners, IsNoOfficer), "a treasure without an owner");
    need(AnyOf(game.cities, [](const CityRecord& city) { return city.defence >= kStrongDefence; }), "a strong city");

    // One bit a skill, so that one pass over the officers answers for every skill.
    SkillSet skills = 0;
    const auto gather = [&skills](const OfficerProfile& profile) {
        for (const Skill skill : profile.learnable_skills) skills |= GetSkillMask(skill);
    };
    // Only the first scenario_officer_count profiles count here; officers on standby carry theirs
    // in their own data.
    for (int index = 0; index < game.calendar.scenario_officer_count; ++index) gather(game.officer_profiles[index]);
    for (const OfficerData& officer : scenario.standby) gather(officer.profile);
    for (int number = 0; number < kSkillCount; ++number) {
        const auto skill = static_cast<Skill>(number);
        need((skills & GetSkillMask(skill)) != 0, "somebody who learns " + ToUtf8(GetSkillName(skill)));
    }
}

}  // namespace tessaral::tools
