// What the tools' command lines have in common: `--help` prints the usage and does nothing else, and a word that the
// tool does not take prints the usage as an error, before the tool writes or plays anything.
#pragma once

#include <charconv>
#include <cstddef>
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace tessaral::tools {

inline constexpr int kBadUsage = 2;
inline constexpr std::size_t kAnyCount = std::numeric_limits<std::size_t>::max();

/// False unless the whole text is a number within the limits.
template <typename Number>
bool ParseNumber(std::string_view text, Number least, Number most, Number& number) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() && number >= least && number <= most;
}

/// Options are read wherever they stand; the other words are the tool's arguments, in order. A word that begins with
/// '-' and is no option of the tool is refused.
class CommandLine {
public:
    /// The usage is printed as it is, so it ends with a newline.
    CommandLine(int argc, char** argv, std::string usage);

    /// `NAME VALUE`; `take` is false for a value that it refuses.
    void AddOption(std::string_view name, std::function<bool(std::string_view)> take);
    /// `NAME NUMBER`, with the number from `least` to `most`.
    template <typename Number>
    void AddNumber(std::string_view name, Number least, Number most, Number& number) {
        AddOption(name,
                  [least, most, &number](std::string_view value) { return ParseNumber(value, least, most, number); });
    }
    /// `NAME` alone, which sets `flag`.
    void AddFlag(std::string_view name, bool& flag);

    /// True when the tool should go on: there was no `--help`, every option was right, and there are from `least` to
    /// `most` arguments. Otherwise the usage has been printed, and the program ends with `Status()`.
    bool Read(std::size_t least, std::size_t most);
    int Status() const { return status_; }
    const std::vector<std::string>& Arguments() const { return arguments_; }

    /// For an argument that the tool's own checks refuse: prints the usage as an error, and gives the status to end
    /// with.
    int Refuse();

private:
    bool ReadOption(std::size_t& next);

    std::vector<std::string_view> words_;
    std::string usage_;
    std::map<std::string, std::function<bool(std::string_view)>, std::less<>> options_;
    std::map<std::string, std::reference_wrapper<bool>, std::less<>> flags_;
    std::vector<std::string> arguments_;
    int status_ = 0;
};

}  // namespace tessaral::tools
