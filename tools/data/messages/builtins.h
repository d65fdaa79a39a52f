// The attributes and functions that expressions may name, and the byte code behind each.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "tools/data/messages/syntax.h"

namespace tessaral::tools::messages {

/// The most bytes that a printed number takes, unless more is known of it.
inline constexpr int kAnyNumberWidth = 5;

struct Builtin {
    enum class Encoding {
        kSuffix,      ///< The code follows the only argument.
        kLastSuffix,  ///< The same, but no further suffix may follow.
        kFunction,    ///< The code comes first. Officers, cities and forces are passed in variables.
    };

    std::string_view name;
    std::vector<Type> arguments;
    Type result = Type::kNumber;
    Encoding encoding = Encoding::kFunction;
    int code = 0;
    int width = kAnyNumberWidth;
};

/// A name may occur for several types of first argument.
std::span<const Builtin> Builtins();

}  // namespace tessaral::tools::messages
