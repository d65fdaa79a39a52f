// Who sits for each portrait, described in the words that the rules of data/portraits/rules.toml ask about.
#pragma once

#include <string>
#include <vector>

#include "tools/data/world/field.h"
#include "tools/data/world/persons.h"

namespace tessaral::tools {

struct Sitter {
    int portrait = 0;
    std::string name;
    /// Such as "general: white plume, man, prime, fierce".
    std::string description;
    SourcePlace place;
};

/// One sitter for every portrait, in order: the persons, then the groups of `extras`.
std::vector<Sitter> ListSitters(const std::vector<Person>& persons, const Field& extras);

}  // namespace tessaral::tools
