// What names mean at a place in a script, and which of the interpreter's variables are in use there.
#pragma once

#include <bitset>
#include <map>
#include <string>

#include "tools/data/messages/builtins.h"
#include "tools/data/messages/code.h"
#include "tools/data/messages/syntax.h"

namespace tessaral::tools::messages {

/// A compiled expression. The byte code has no brackets, so its form decides where it may stand.
struct Value {
    enum class Form {
        kLiteral,   ///< `number` is its value.
        kVariable,  ///< `number` is its code.
        kPath,      ///< A variable with suffixes, which may take another.
        kOperand,   ///< Any other single operand.
        kSum,       ///< Arithmetic: more may follow it, but it cannot be a right-hand side.
        kGreedy,    ///< A function whose last argument would swallow any arithmetic after it.
        kLater,     ///< Filled in by the formatter; `number` is its place among the values.
    };

    static Value Literal(Type type, int value);
    static Value Variable(Type type, int variable, int width = kAnyNumberWidth);

    Type type = Type::kNumber;
    Form form = Form::kOperand;
    Code code;
    int width = kAnyNumberWidth;
    int number = 0;
};

std::string Describe(Type type);

/// An inner scope is a copy, so leaving it frees whatever it took.
struct Scope {
    /// Takes the first free variable that can hold the type; running out is a `SourceError`.
    int Allocate(Type type, Location where);

    std::map<std::string, Value> names;
    std::map<int, Value> persons;  ///< Those already looked up, by portrait number.
    std::bitset<byte_code::kLocalsEnd> used;
};

}  // namespace tessaral::tools::messages
