// Builds the little worlds that rule tests play in, a line for each force, city and officer:
//
//     TestWorld world;
//     const ForceId north = world.AddForce({1, 2, 3});  // its ruler sits in city 1
//     const ForceId south = world.AddPlayerForce({4});
//     const OfficerId general = world.AddOfficer(CityId{3}, {.war = 95, .soldiers = 8000});
//
// Anything else is set with the ordinary accessors. Nothing here draws a random number.
#pragma once

#include <initializer_list>
#include <ostream>
#include <string_view>

#include "core/records/city.h"
#include "core/records/force.h"
#include "core/records/game_state.h"
#include "core/records/officer.h"

namespace tessaral {

/// An officer of 30, middling in every way unless told otherwise.
struct TestOfficer {
    std::string_view name = {};  ///< Big5; "O" and his number when empty.
    int war = 50;
    int intelligence = 50;
    int politics = 50;
    int charm = 50;
    int soldiers = 0;  ///< With training and morale 50.
    int loyalty = 90;
    int fame = 0;
    Duty duties = Duty::kAny;
    /// Unless given, one that no rule or event singles out.
    PersonId portrait = kNoPerson;
};

class TestWorld {
public:
    /// Replaces the running game with a historical one in January 200, with fixed seeds. All 47 cities are there,
    /// unowned and alike, named "C" and their number.
    TestWorld();

    /// The next free force, with reputation 500, 10,000 gold, 50,000 provisions, 10 commands and hostility 40 to and
    /// from all. Its ruler is its only officer, in the first of its cities.
    ForceId AddForce(std::initializer_list<int> cities, const TestOfficer& ruler = {});
    /// The same for a player, whose turn it becomes.
    ForceId AddPlayerForce(std::initializer_list<int> cities, const TestOfficer& ruler = {});
    /// Leaves the people's loyalty as it is.
    void GiveCity(CityId city, ForceId force);
    void BeginTurnOf(ForceId force);

    /// An ordinary officer of the city's owner; the first in a city governs it.
    OfficerId AddOfficer(CityId city, const TestOfficer& officer = {});
    OfficerId AddFreeOfficer(CityId city, const TestOfficer& officer = {});
    OfficerId AddHiddenOfficer(CityId city, const TestOfficer& officer = {});

    /// Fails the test, saying why, when the records no longer pass the consistency check.
    void ExpectConsistent() const;
};

/// Lists to compare with: `EXPECT_EQ(CollectCities(...), Cities({2, 3}))`.
CityList Cities(std::initializer_list<int> numbers);

/// Lets GoogleTest print ids as numbers.
template <typename Tag, int First, int Count, int None>
void PrintTo(Id<Tag, First, Count, None> id, std::ostream* out) {
    *out << id.number();
}

}  // namespace tessaral
