// data/world/persons/ and schools.toml: the one table of persons that serves all scenarios.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "core/records/officer_record.h"
#include "tools/data/world/cities.h"

namespace tessaral::tools {

constexpr int kPersonCount = 500;
constexpr int kMaxRenown = 9;
constexpr int kFirstYear = kStoredYearBase;
constexpr int kLastYear = kStoredYearBase + 255;

struct Person {
    SourcePlace place;
    std::string name;  ///< UTF-8
    int born = 0;
    int debut = 0;
    int died = 0;
    int renown = 0;
    std::string look;  ///< What his portrait is derived from.
    /// All that does not depend on the year. His city is his home.
    OfficerData officer;

    PersonId id() const { return officer.profile.portrait; }
};

/// Reads them from the world's folder, in the order of their numbers.
std::vector<Person> ReadPersons(const std::filesystem::path& folder, const std::vector<City>& cities);

const Person& FindPerson(const std::vector<Person>& persons, const std::string& name, const Field& where);

}  // namespace tessaral::tools
