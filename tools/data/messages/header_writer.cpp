/*
 * Turns the parsed messages, ranges and names of one source file into the text of a C++ header.
 * Parameters are first reduced to a signature, which becomes the template arguments of each
 * constant, so a caller's arguments are part of the constant's type. A range gets one signature
 * that covers all its messages, which are looked up in the catalogue by number.
 */
#include "tools/data/messages/header_writer.h"

#include <algorithm>

namespace tessaral::tools::messages {
namespace {

/// What a caller must pass.
struct Signature {
    int officers = 0;
    int cities = 0;
    std::string values;  ///< Their C++ types, each after a comma.

    // One officer, no city and one number value give "<1, 0, int>". The values bring their own
    // leading commas, so an empty list needs no special case.
    std::string TemplateArguments() const {
        return "<" + std::to_string(officers) + ", " + std::to_string(cities) + values + ">";
    }
};

// Officers and cities are only counted, while values keep their declared order. Parameters of
// other types do not show in the signature.
Signature SignatureOf(const MessageDefinition& message) {
    Signature signature;
    for (const Parameter& parameter : message.parameters) {
        if (parameter.type == Type::kOfficer) ++signature.officers;
        if (parameter.type == Type::kCity) ++signature.cities;
        if (parameter.type == Type::kNumberValue) signature.values += ", int";
        if (parameter.type == Type::kTextValue) signature.values += ", std::string_view";
    }
    return signature;
}

/// The least that satisfies every message of the range.
Signature SignatureOf(const RangeDefinition& range, const Catalogue& catalogue) {
    // An empty range would skip the loop below and be written with a count of zero or less.
    if (range.last < range.first) throw SourceError(range.where, "the range is empty");
    Signature all;
    for (int number = range.first; number <= range.last; ++number) {
        const MessageDefinition* message = catalogue.FindMessage(number);
        if (!message) throw SourceError(range.where, "message " + std::to_string(number) + " of the range is missing");
        const Signature one = SignatureOf(*message);
        // The value lists must be prefixes of one another, and the longest is kept: ", int"
        // followed by ", int, int" gives the latter. After ", int", a message with ",
        // std::string_view" matches neither way and fails.
        if (one.values.starts_with(all.values)) all.values = one.values;
        if (!all.values.starts_with(one.values)) {
            throw SourceError(range.where,
                              "message " + std::to_string(number) + " takes other values than those before");
        }
        // Officers and cities take the maximum, so messages of a range may differ in how many they
        // use.
        all.officers = std::max(all.officers, one.officers);
        all.cities = std::max(all.cities, one.cities);
    }
    return all;
}

// The message must have a number, which is read unchecked here; the caller filters out those
// without.
std::string Declaration(const MessageDefinition& message) {
    std::string text = "inline constexpr Message" + SignatureOf(message).TemplateArguments() + " k" + message.name +
                       "{" + std::to_string(*message.number) + "};  // " + message.kind.name;
    for (const Parameter& parameter : message.parameters) text += " " + parameter.name;
    return text + "\n";
}

}  // namespace

std::string WriteHeader(const ParsedFile& file, const Catalogue& catalogue) {
    std::string header =
        "// Generated from the file of this name in data/messages/.\n#pragma once\n\n"
        "#include \"core/script/message.h\"\n\nnamespace tessaral::msg {\n\n";
    for (const MessageDefinition& message : file.messages) {
        // A message without a number or a name gets no constant, as there is nothing to refer to
        // it by.
        if (message.number && !message.name.empty()) header += Declaration(message);
    }
    for (const RangeDefinition& range : file.ranges) {
        // The second figure is a count, not the last number: messages 10 to 12 are written as {10,
        // 3}.
        header += "inline constexpr MessageRange" + SignatureOf(range, catalogue).TemplateArguments() + " k" +
                  range.name + "{" + std::to_string(range.first) + ", " + std::to_string(range.last - range.first + 1) +
                  "};\n";
    }
    for (const NameDefinition& name : file.names) {
        // Only events and pictures are passed on to the code. Each constant reopens its namespace,
        // so the two types may come in mixed order.
        if (name.type != Type::kEvent && name.type != Type::kPicture) continue;
        header += std::string("namespace ") + (name.type == Type::kEvent ? "event" : "picture") +
                  " { inline constexpr int k" + name.name + " = " + std::to_string(name.value) + "; }\n";
    }
    return header + "\n}  // namespace tessaral::msg\n";
}

}  // namespace tessaral::tools::messages
