/*
 * Records each definition under its name or number together with its place in the sources, and
 * refuses a second one that clashes, naming the place of the first. Names imported from C++
 * headers are picked out with regular expressions and pass through the same checks as names
 * written in the sources. Since a body may refer to a definition in another file, the adding has
 * to be finished before the look-ups begin.
 */
#include "tools/data/messages/catalogue.h"

#include <regex>

#include "core/script/byte_code.h"

namespace tessaral::tools::messages {
namespace {

// The error text in Add spells out the highest bit, 79, and has to change along with this.
constexpr int kEventBitCount = 80;

[[noreturn]] void FailDuplicate(const std::string& what, Location where, Location first) {
    throw SourceError(where, what + " is already defined at " + first.ToText());
}

template <typename Map, typename Key>
typename Map::mapped_type FindOrNull(const Map& map, const Key& key) {
    const auto found = map.find(key);
    return found == map.end() ? nullptr : found->second;
}

/// What stands between the braces of the enumeration; empty if the code has none of this name.
std::string Enumerators(const std::string& code, const std::string& type) {
    std::smatch opening;
    // The part before the brace admits an underlying type but no semicolon, so a forward
    // declaration is passed over. The word boundary keeps a longer type name with the same
    // beginning from matching.
    if (!std::regex_search(code, opening, std::regex("enum (class )?" + type + "\\b[^{;]*\\{"))) return {};
    const std::string rest = opening.suffix();
    return rest.substr(0, rest.find('}'));
}

}  // namespace

void Catalogue::ClaimConstant(const std::string& name, Location where) {
    // An emplace leaves an existing entry alone, so on a clash `first` still holds the earlier
    // place.
    const auto [first, is_new] = constants_.emplace(name, where);
    if (!is_new) FailDuplicate(Quoted(name), where, first->second);
}

void Catalogue::Add(const MessageDefinition& message) {
    if (!message.name.empty()) {
        ClaimConstant(message.name, message.where);
        messages_by_name_[message.name] = &message;
    }
    // A message without a number can be found by name only.
    if (!message.number) return;
    if (*message.number >= byte_code::kSectionCount * byte_code::kMessagesPerSection) {
        throw SourceError(message.where, "a message number is at most 51999");
    }
    const auto [first, is_new] = messages_by_number_.emplace(*message.number, &message);
    if (!is_new) FailDuplicate("number " + std::to_string(*message.number), message.where, first->second->where);
}

void Catalogue::Add(const RangeDefinition& range) { ClaimConstant(range.name, range.where); }

void Catalogue::Add(const Shorthand& shorthand) {
    // Shorthands are kept apart from constants, so one may share its name with a message.
    const auto [first, is_new] = shorthands_.emplace(shorthand.name, &shorthand);
    if (!is_new) FailDuplicate(Quoted(shorthand.name), shorthand.where, first->second->where);
}

void Catalogue::Add(const NameDefinition& name) {
    // The type is part of the key, so an officer and a city may share a name. Outside events, a
    // repeat with the same value passes.
    const auto [first, is_new] = names_.emplace(std::pair(name.name, name.type), name);
    if (!is_new && first->second.value != name.value) FailDuplicate(Quoted(name.name), name.where, first->second.where);
    if (name.type != Type::kEvent) return;
    if (name.value >= kEventBitCount) throw SourceError(name.where, "event bits run from 0 to 79");
    // A bit belongs to one definition: a second one for bit 12 is refused, even under the same
    // name.
    const auto [holder, is_free] = event_bits_.emplace(name.value, name.where);
    if (!is_free) FailDuplicate("event bit " + std::to_string(name.value), name.where, holder->second);
}

void Catalogue::Add(const Import& import, const std::string& header_text) {
    // Comments go first, so that a constant that is commented out is not imported.
    const std::string code = std::regex_replace(header_text, std::regex("//.*"), "");
    const std::size_t names_before = names_.size();
    const auto add_all = [&](const std::string& text, const std::string& pattern) {
        const std::regex name_and_value(pattern);
        int value = -1;
        for (std::sregex_iterator match(text.begin(), text.end(), name_and_value), end; match != end; ++match) {
            // An enumerator without a number follows the one before: `kA, kB = 5, kC` gives A 0, B
            // 5 and C 6.
            value = (*match)[2].matched ? std::stoi((*match)[2]) : value + 1;
            Add(NameDefinition{import.where, import.type, (*match)[1], value});
        }
    };
    // The lazy `\w*?` skips a type name, as in `= Type{12}`, yet leaves both digits of `= 12` to
    // the number.
    add_all(code, "\\b" + import.cpp_type + R"( k(\w+)(?: = \w*?)?[{(]?(\d+)[})]?;)");
    add_all(Enumerators(code, import.cpp_type), R"((?:^|,)\s*k(\w+)(?: = (\d+))?\s*(?=,|$))");
    if (names_.size() == names_before) {
        throw SourceError(import.where, import.header + " has no constants of type " + import.cpp_type);
    }
}

const MessageDefinition* Catalogue::FindMessage(const std::string& name) const {
    return FindOrNull(messages_by_name_, name);
}

const MessageDefinition* Catalogue::FindMessage(int number) const { return FindOrNull(messages_by_number_, number); }

const Shorthand* Catalogue::FindShorthand(const std::string& name) const { return FindOrNull(shorthands_, name); }

const NameDefinition* Catalogue::FindName(const std::string& name, Type wanted) const {
    // With a city wanted, a city comes before an officer of the same name. With a force wanted and
    // none so named, the officer is found, and his force can be reached from him.
    for (const Type type : {wanted, Type::kPerson, Type::kOfficer, Type::kCity, Type::kNumber, Type::kItem,
                            Type::kEvent, Type::kMusic, Type::kPicture}) {
        if (const auto found = names_.find({name, type}); found != names_.end()) return &found->second;
    }
    return nullptr;
}

}  // namespace tessaral::tools::messages
