/*
 * Builds the values that expressions yield and hands out variables to hold them. Each type draws
 * on its own span of variable codes, with all types lacking one sharing the local variables.
 */
#include "tools/data/messages/scope.h"

#include <utility>

namespace tessaral::tools::messages {
namespace {

namespace bc = byte_code;

/// The first code and the one after the last.
std::pair<int, int> VariablesFor(Type type) {
    switch (type) {
        case Type::kOfficer: return {bc::kFirstOfficer, bc::kFirstCity};
        case Type::kCity: return {bc::kFirstCity, bc::kSuffixCity};
        case Type::kForce: return {bc::kFirstForce, bc::kSuffixForce};
        // Starts one past `kResult`, so that variable is never handed out.
        default: return {bc::kResult + 1, bc::kLocalsEnd};
    }
}

}  // namespace

Value Value::Literal(Type type, int value) {
    // The width is the length of the number as printed, so 120 takes 3.
    return {type, Form::kLiteral, Code::Literal(value), static_cast<int>(std::to_string(value).size()), value};
}

Value Value::Variable(Type type, int variable, int width) {
    // Here the last field holds the variable's code, not its content, and the caller must supply
    // the width.
    return {type, Form::kVariable, {bc::kVariable, variable}, width, variable};
}

// The wording includes the article, so that it fits into the middle of an error message.
std::string Describe(Type type) {
    switch (type) {
        case Type::kNumber: return "a number";
        case Type::kOfficer:
        case Type::kPerson: return "an officer";
        case Type::kCity: return "a city";
        case Type::kForce: return "a force";
        case Type::kItem: return "an item";
        case Type::kMusic: return "a piece of music";
        case Type::kPicture: return "a picture";
        case Type::kEvent: return "an event";
        case Type::kName: return "a name";
        case Type::kNone: return "none";
        case Type::kNumberValue: return "a number parameter, which can only be shown";
        case Type::kTextValue: return "a text parameter, which can only be shown";
    }
    return {};
}

int Scope::Allocate(Type type, Location where) {
    const auto [first, end] = VariablesFor(type);
    // Takes the lowest free variable and marks it used; nothing here gives it back. Running out is
    // an error in the source, reported at the place given.
    for (int variable = first; variable < end; ++variable) {
        if (used[variable]) continue;
        used[variable] = true;
        return variable;
    }
    throw SourceError(where, "no variable is left for " + Describe(type) + "; split the statement or use fewer lets");
}

}  // namespace tessaral::tools::messages
