// How a step of the data compiler fails: with the file, the line and the reason, in the form that editors jump to.
#pragma once

#include <stdexcept>
#include <string>

namespace tessaral::tools {

struct SourcePlace {
    std::string file;
    int line = 0;  ///< 0 when the fault belongs to no line.

    std::string Describe() const { return line != 0 ? file + ':' + std::to_string(line) : file; }
};

class DataError : public std::runtime_error {
public:
    DataError(const SourcePlace& place, const std::string& reason)
        : std::runtime_error(place.Describe() + (place.file.empty() ? "error: " : ": error: ") + reason) {}
};

}  // namespace tessaral::tools
