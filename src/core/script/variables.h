// The variables of message scripts. They keep their values from one run to the next.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/records/ids.h"

namespace tessaral {

using ScriptWord = std::uint16_t;

/// The inputs of one run. Variables beyond the end of a list keep their values.
struct MessageParameters {
    std::vector<OfficerId> officers;
    std::vector<CityId> cities;
    std::vector<ForceId> forces;
    std::vector<std::string> texts;
    std::vector<ScriptWord> numbers;
    std::vector<ScriptWord (*)()> callbacks;
};

struct ScriptVariables {
    void Take(const MessageParameters& parameters);
    /// Only officers, cities, forces and locals can be assigned; any other code has no effect.
    void Assign(int code, ScriptWord value);

    /// Each gives none for a code that is not a variable of its kind.
    OfficerId Officer(int code) const;
    CityId City(int code) const;
    ForceId Force(int code) const;

    std::array<OfficerId, 19> officers;
    std::array<CityId, 10> cities;
    std::array<ForceId, 10> forces;
    std::array<ScriptWord, 5> numbers{};
    std::array<std::string, 5> texts;
    std::array<ScriptWord (*)(), 5> callbacks{};
    std::array<ScriptWord, 10> locals{};  ///< The first holds a script's result.
};

/// The variable that `code` names in a row whose first has the code `first`, or null.
template <typename Row>
auto* FindVariable(Row& row, int first, int code) {
    return code >= first && code - first < std::ssize(row) ? &row[code - first] : nullptr;
}

}  // namespace tessaral
