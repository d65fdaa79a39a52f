/*
 * Reads the rules and the sitters' own lines, and draws recipes from them. A recipe starts with
 * the sitter's own settings; then the rules are tried in order, and those that fit his description
 * or the choices made so far fill further slots. The draw uses a hash of portrait, attempt and
 * slot in place of a random generator, so it can be repeated.
 */
#include "tools/data/portraits/recipe.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <sstream>

namespace tessaral::tools {
namespace {

constexpr std::string_view kSlots[] = {
    "view",  "spacing",   "length",   "ground",   "face",      "ears",      "eyes",     "brows",     "nose",
    "mouth", "lines",     "mark",     "hair",     "beard",     "moustache", "hat",      "ornament",  "dress",
    "prop",  "flesh_dye", "iris_dye", "hair_dye", "cloth_dye", "robe_dye",  "trim_dye", "metal_dye", "ground_dye"};

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::istringstream stream(text);
    // An empty part at the end is dropped: "hat=" gives one part, and so fails the test for
    // slot=choice in the constructor.
    for (std::string part; std::getline(stream, part, separator);) parts.push_back(part);
    return parts;
}

/// FNV-1a, which unlike std::hash is the same under every compiler. Its low bits are poorly mixed.
std::size_t Hash(const std::string& text) {
    std::uint32_t hash = 2166136261U;
    for (const char letter : text) hash = (hash ^ static_cast<unsigned char>(letter)) * 16777619U;
    // The low 12 bits are dropped because the result is used modulo small pool sizes, which would
    // depend on them most. 20 bits remain.
    return hash >> 12;
}

/// The text between blanks, without its punctuation, so that whole words can be searched for.
std::string AsWords(std::string text) {
    std::replace_if(
        text.begin(), text.end(), [](char letter) { return letter == ',' || letter == ':'; }, ' ');
    // The blanks at both ends let the first and last words be found too. A comma followed by a
    // blank becomes two blanks, so a phrase of several words cannot match across a comma.
    return ' ' + text + ' ';
}

/// A phrase is either words of the description or, as "hat=turban", a choice already made.
bool Holds(const std::string& phrase, const std::string& words, const Recipe& recipe) {
    // "hat=none" also holds while no hat has been chosen. For words, the blanks around the phrase
    // keep "man" from matching "woman".
    const std::size_t equals = phrase.find('=');
    if (equals != std::string::npos) return recipe.Of(phrase.substr(0, equals)).name == phrase.substr(equals + 1);
    return words.find(' ' + phrase + ' ') != std::string::npos;
}

}  // namespace

const Choice& Recipe::Of(std::string_view slot) const {
    // The fallback is static because a reference to it is returned.
    static const Choice kNone{"none", {}};
    const auto choice = choices.find(slot);
    return choice == choices.end() ? kNone : choice->second;
}

RecipeBook::RecipeBook(const Field& rules, const Field& lines, const std::vector<Sitter>& sitters) {
    for (const Field& source : rules.Items()) {
        Rule& rule = rules_.emplace_back();
        for (const Field& condition : source.ItemsOf("when")) rule.conditions.push_back(Split(condition.Text(), '|'));
        for (const auto& [slot, pool] : source.Entries()) {
            if (slot != "when") AddPool(slot, pool.Words(), pool, rule.pools);
        }
    }
    for (const auto& entry : lines.Entries()) {
        const Field& line = entry.second;
        const auto is_his = [&entry](const Sitter& sitter) { return sitter.name == entry.first; };
        // A misspelt name would otherwise leave the line unused without notice.
        if (std::none_of(sitters.begin(), sitters.end(), is_his)) line.Fail("nobody is called " + entry.first);
        for (const std::string& setting : line.Words()) {
            const std::vector<std::string> sides = Split(setting, '=');
            if (sides.size() != 2) line.Fail("write slot=choice in place of " + setting);
            AddPool(sides[0], {sides[1]}, line, lines_[entry.first]);
        }
    }
}

void RecipeBook::AddPool(const std::string& slot, std::vector<std::string> names, const Field& source, Pools& pools) {
    if (std::find(std::begin(kSlots), std::end(kSlots), slot) == std::end(kSlots)) {
        source.Fail("there is no slot called " + slot);
    }
    if (names.empty()) source.Fail("there is nothing to choose from");
    // Assigning replaces an earlier pool, so when a line sets the same slot twice the last setting
    // counts.
    pools[slot] = {std::move(names), source.place()};
}

Recipe RecipeBook::Draw(const Sitter& sitter, int attempt) const {
    // For portrait 12 at attempt 0 the hat is drawn from the hash of "12 0 hat". The blanks keep
    // portrait 1 at attempt 12 apart from portrait 11 at attempt 2.
    const std::string seed = std::to_string(sitter.portrait) + ' ' + std::to_string(attempt) + ' ';
    const std::string words = AsWords(sitter.description);
    const Pools own = HasOwnLine(sitter) ? lines_.at(sitter.name) : Pools{};

    Recipe recipe;
    // Own settings go in first so that the rules' conditions can see them.
    for (const auto& [slot, pool] : own) recipe.choices[slot] = {pool.names.front(), pool.place};
    const auto is_met = [&](const std::vector<std::string>& phrases) {
        return std::any_of(phrases.begin(), phrases.end(),
                           [&](const std::string& phrase) { return Holds(phrase, words, recipe); });
    };
    for (const Rule& rule : rules_) {
        // The order of the rules matters: a condition sees only choices made by earlier rules, and
        // a later rule overwrites a slot that an earlier one filled. A rule without conditions
        // always applies, which suits it for defaults at the top.
        if (!std::all_of(rule.conditions.begin(), rule.conditions.end(), is_met)) continue;
        for (const auto& [slot, pool] : rule.pools) {
            // A sitter's own setting is never overwritten, whatever the attempt.
            if (own.contains(slot)) continue;
            recipe.choices[slot] = {pool.names[Hash(seed + slot) % pool.names.size()], pool.place};
        }
    }
    return recipe;
}

}  // namespace tessaral::tools
