#include "tools/data/world/career.h"

#include <algorithm>

#include "core/world/cast.h"

namespace tessaral::tools {

namespace {

constexpr int kFirstOldAge = 35;
constexpr int kYearsPerLifespanClass = 6;
/// Whoever starts a scenario is safe from old age this long, if a lifespan class allows it.
constexpr int kYearsOfGrace = 2;
/// Each year beyond his class's limit adds 3% a quarter to the chance of death.
constexpr int kMostYearsOverdue = 3;
/// A hermit's age is never shown, and the oldest of them must last through many scenarios.
constexpr int kOldestHermit = 55;
constexpr int kUnattachedLoyalty = 50;

int GetOldAge(int lifespan) { return kFirstOldAge + kYearsPerLifespanClass * lifespan; }

void GiveTimeToLive(const Person& person, int year, OfficerData& officer) {
    int age = year - person.born + 1;
    if (person.id() >= cast::kHuaTuo && age > kOldestHermit) {
        officer.profile.birth_value += age - kOldestHermit;
        age = kOldestHermit;
    }
    auto& lifespan = officer.record.lifespan;
    while (lifespan < kMaxLifespan && GetOldAge(lifespan) < age + kYearsOfGrace) ++lifespan;
    if (age > GetOldAge(lifespan) + kMostYearsOverdue) {
        throw DataError(person.place, person.name + " would die of old age at once in " + std::to_string(year));
    }
}

void LearnSkills(OfficerData& officer) {
    auto& [record, profile] = officer;
    while (record.skill_count < kLearnableSkillCount &&
           record.experience >= GetSkillThreshold(profile.skill_row, record.skill_count)) {
        record.skills |= GetSkillMask(profile.learnable_skills[record.skill_count++]);
    }
}

}  // namespace

OfficerData MakeOfficer(const Person& person, int year) {
    OfficerData officer = person.officer;
    OfficerRecord& record = officer.record;
    const int years_served = year - person.debut;
    // A name takes thirty years to reach its full size.
    const int percent_of_name = std::min(100, 10 + 3 * years_served);
    record.fame = person.renown * person.renown * percent_of_name;
    record.experience = 3000 + 1000 * person.renown + 300 * years_served;
    record.status = OfficerStatus::kUndiscovered;
    record.duties = Duty::kSpecial;
    record.loyalty = kUnattachedLoyalty;
    LearnSkills(officer);
    GiveTimeToLive(person, year, officer);
    return officer;
}

}  // namespace tessaral::tools
