// A recipe names the piece or dye in every slot of one portrait. It comes from the sitter's own line, if he has one,
// and from the rules that fit his description.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "tools/data/portraits/sitters.h"

namespace tessaral::tools {

struct Choice {
    std::string name;
    SourcePlace place;
};

struct Recipe {
    std::map<std::string, Choice, std::less<>> choices;

    /// A slot that nothing has filled holds "none".
    const Choice& Of(std::string_view slot) const;
};

class RecipeBook {
public:
    /// `rules` is an array of tables, `lines` a table of the sitters' own lines by name.
    RecipeBook(const Field& rules, const Field& lines, const std::vector<Sitter>& sitters);

    bool HasOwnLine(const Sitter& sitter) const { return lines_.contains(sitter.name); }

    /// Always the same for the same portrait and attempt; another attempt draws afresh from every pool.
    Recipe Draw(const Sitter& sitter, int attempt) const;

private:
    struct Pool {
        std::vector<std::string> names;
        SourcePlace place;
    };
    using Pools = std::map<std::string, Pool>;

    struct Rule {
        /// Every condition must hold, by any one of its phrases.
        std::vector<std::vector<std::string>> conditions;
        Pools pools;
    };

    static void AddPool(const std::string& slot, std::vector<std::string> names, const Field& source, Pools& pools);

    std::vector<Rule> rules_;
    std::map<std::string, Pools> lines_;
};

}  // namespace tessaral::tools
