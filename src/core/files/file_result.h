// How the reading or writing of one of the game's own files went.
#pragma once

#include <string>
#include <string_view>

namespace tessaral {

enum class FileFault { kNone, kUnreadable, kDamaged, kUnwritable, kUnsoundGame };

struct [[nodiscard]] FileResult {
    FileFault fault = FileFault::kNone;
    std::string_view file;

    bool ok() const { return fault == FileFault::kNone; }
    /// For an error box: a Big5 sentence that names the file.
    std::string Describe() const;
};

}  // namespace tessaral
