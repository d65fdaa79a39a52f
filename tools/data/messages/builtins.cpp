/*
 * Builds, on the first call, the table of what expressions can name, and hands out a view of it.
 * Rows written by hand give each name its argument types, result type, encoding, code and printed
 * width; the numbered attributes are appended from two arrays, where the position of an entry
 * decides its code. The expression compiler searches the table by name and by the type of the
 * first argument, so `loyalty` can have one row for officers and another for cities.
 */
#include "tools/data/messages/builtins.h"

#include "core/script/byte_code.h"

namespace tessaral::tools::messages {
namespace {

namespace bc = byte_code;
using enum Type;
using enum Builtin::Encoding;

// No code is stored here, since it follows from the place in the array. A new entry in the middle
// would shift the codes of those behind it.
struct Attribute {
    std::string_view name;
    int width;
};

// Both in the order of the attribute numbers.
constexpr Attribute kOfficerAttributes[] = {
    {"status", 1},   {"vigour", 3},      {"loyalty", 3},  {"war", 3},    {"intelligence", 3}, {"politics", 3},
    {"charm", 3},    {"soldiers", 5},    {"training", 3}, {"morale", 3}, {"fame", 5},         {"experience", 5},
    {"honour", 2},   {"ambition", 2},    {"calm", 1},     {"valour", 1}, {"age", 3},          {"portrait", 3},
    {"relative", 5}, {"is_governor", 1}, {"is_woman", 1}, {"is_man", 1}, {"is_emperor", 1},   {"is_marked", 1},
};
// Numbering starts afresh for cities, so one code means different things by owner: `loyalty` is
// kFirstAttribute + 2 for an officer but kFirstAttribute + 1 for a city.
constexpr Attribute kCityAttributes[] = {
    {"population", 5}, {"loyalty", 3},     {"development", 4},      {"flood_control", 3},    {"commerce", 4},
    {"defence", 3},    {"morale", 3},      {"training", 3},         {"has_plague", 1},       {"has_locusts", 1},
    {"has_flood", 1},  {"has_typhoon", 1}, {"has_good_harvest", 1}, {"has_poor_harvest", 1},
};

void AddAttributes(std::vector<Builtin>& builtins, Type owner, std::span<const Attribute> attributes) {
    int suffix = bc::kFirstAttribute;
    for (const Attribute& attribute : attributes) {
        // An attribute gives a number, which has no attributes of its own, so nothing may follow
        // its suffix.
        builtins.push_back({attribute.name, {owner}, kNumber, kLastSuffix, suffix++, attribute.width});
    }
}

// A name without arguments must have a single row, because the look-up reads the first argument
// type when it meets a name again. Rows that share a name must take equally many arguments.
std::vector<Builtin> MakeBuiltins() {
    // A row without a width keeps kAnyNumberWidth. `ruler` can be followed by a further suffix,
    // while `adviser` cannot, so the adviser goes into a variable before his name is read.
    std::vector<Builtin> builtins = {
        {"name", {kOfficer}, kName, kLastSuffix, bc::kName, 8},
        {"style", {kOfficer}, kName, kLastSuffix, bc::kSecondName, 10},
        {"city", {kOfficer}, kCity, kSuffix, bc::kOfficerCity},
        {"force", {kOfficer}, kForce, kSuffix, bc::kOfficerForce},
        {"name", {kCity}, kName, kLastSuffix, bc::kName, 4},
        {"owner", {kCity}, kForce, kSuffix, bc::kCityOwner},
        {"ruler", {kForce}, kOfficer, kSuffix, bc::kForceRuler},
        {"adviser", {kForce}, kOfficer, kLastSuffix, bc::kForceAdviser},
        {"gold_hundreds", {kForce}, kNumber, kLastSuffix, bc::kForceGold},
        {"food_hundreds", {kForce}, kNumber, kLastSuffix, bc::kForceProvisions},
        {"prestige", {kForce}, kNumber, kLastSuffix, bc::kForcePrestige, 4},
        {"cities", {kForce}, kNumber, kLastSuffix, bc::kForceCityCount, 2},

        {"outcome", {}, kNumber, kFunction, bc::kResult},
        {"scenario", {}, kNumber, kFunction, bc::kScenario, 2},
        {"year", {}, kNumber, kFunction, bc::kYear, 3},
        {"season", {}, kNumber, kFunction, bc::kSeason, 1},
        {"month", {}, kNumber, kFunction, bc::kMonth, 2},
        {"attacker_hundreds", {}, kNumber, kFunction, bc::kAttackerHundreds},
        {"defender_hundreds", {}, kNumber, kFunction, bc::kDefenderHundreds},
        {"chance", {kNumber}, kNumber, kFunction, bc::kChance},
        {"random", {kNumber}, kNumber, kFunction, bc::kRandom},
        {"turn_random", {kNumber}, kNumber, kFunction, bc::kTurnRandom},
        {"person", {kNumber}, kOfficer, kFunction, bc::kPerson},
        {"happened", {kEvent}, kNumber, kFunction, bc::kEventBit},
        {"distance", {kOfficer, kOfficer}, kNumber, kFunction, bc::kDistance, 2},
        {"related", {kOfficer, kOfficer}, kNumber, kFunction, bc::kRelated},
        {"same_relative", {kOfficer, kOfficer}, kNumber, kFunction, bc::kSameRelative},
        {"same_clan", {kOfficer, kOfficer}, kNumber, kFunction, bc::kSameClan},
        {"main_enemy", {kOfficer, kOfficer}, kNumber, kFunction, bc::kMainEnemy},
        {"hostility", {kOfficer, kOfficer}, kNumber, kFunction, bc::kHostility, 3},
        {"allied", {kOfficer, kOfficer}, kNumber, kFunction, bc::kAllied},
        {"force_thousands", {kOfficer}, kNumber, kFunction, bc::kForceThousands},
        {"is_agent", {kOfficer}, kNumber, kFunction, bc::kIsAgent},
        {"owns", {kOfficer, kItem}, kNumber, kFunction, bc::kOwnsItem},
        {"connected", {kCity, kCity}, kNumber, kFunction, bc::kConnected},
        {"adjacent", {kCity, kCity}, kNumber, kFunction, bc::kAdjacent},
        {"is_player", {kForce}, kNumber, kFunction, bc::kIsPlayer},
    };
    AddAttributes(builtins, kOfficer, kOfficerAttributes);
    AddAttributes(builtins, kCity, kCityAttributes);
    return builtins;
}

}  // namespace

std::span<const Builtin> Builtins() {
    // Built once and never changed afterwards, so pointers to its rows stay valid while
    // expressions are compiled.
    static const std::vector<Builtin> builtins = MakeBuiltins();
    return builtins;
}

}  // namespace tessaral::tools::messages
