// data/world/scenarios/: from who is where to the records of a whole game.
#pragma once

#include <vector>

#include "core/records/game_records.h"
#include "tools/data/world/cities.h"
#include "tools/data/world/persons.h"

namespace tessaral::tools {

struct World {
    std::vector<City> cities;
    std::vector<Person> persons;
};

struct Scenario {
    GameRecords records;
    std::vector<OfficerData> standby;  ///< In the order of their debuts.
};

/// Reads the cities and persons from the world's folder.
World ReadWorld(const std::filesystem::path& folder);

/// Sets the scenario up with the game's own rules, so it replaces the game being played.
Scenario BuildScenario(const World& world, int number, const Field& source);

}  // namespace tessaral::tools
