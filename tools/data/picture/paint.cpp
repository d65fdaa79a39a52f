/*
 * Reads paint expressions into small repeating tiles. ParsePaint and Mix call each other: an
 * expression is split at a separator outside brackets, both halves are parsed in turn, and the
 * pattern decides for each pixel which half shows. Text that is no pattern goes to the caller's
 * names, which ends the recursion.
 */
#include "tools/data/picture/paint.h"

#include <numeric>
#include <string>

namespace tessaral::tools {
namespace {

/// Every pattern repeats after this many pixels, both ways.
constexpr int kPeriod = 4;

struct Pattern {
    std::string_view name;
    // True where the second paint shows. It must repeat every kPeriod pixels both ways, or the
    // tiles from Mix would show seams.
    bool (*takes_second)(int x, int y);
};

// The weave has to stay first, as the slash form uses kPatterns[0].
constexpr Pattern kPatterns[] = {
    {"weave", [](int x, int y) { return (x + y) % 2 == 1; }},
    {"dots", [](int x, int y) { return y % 2 == 0 && x % 2 == y / 2 % 2; }},
    {"specks", [](int x, int y) { return y % 2 == 0 && x % 4 == y % 4; }},
    {"hatch", [](int x, int y) { return (x + y) % 4 == 0; }},
    {"backhatch", [](int x, int y) { return x % 4 == y % 4; }},
    {"crosshatch", [](int x, int y) { return (x + y) % 4 == 0 || x % 4 == y % 4; }},
    {"rows", [](int, int y) { return y % 2 == 1; }},
    {"columns", [](int x, int) { return x % 2 == 1; }},
};

// Looking for a slash, "red/dots(a/b, c)" gives 3 and "dots(a/b, c)" gives npos.
std::size_t FindOutsideBrackets(std::string_view text, char wanted) {
    int depth = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == wanted && depth == 0) return at;
        if (text[at] == '(') ++depth;
        if (text[at] == ')') --depth;
    }
    return std::string_view::npos;
}

Image Mix(const Pattern& pattern, std::string_view both, std::size_t separator, const PaintNames& names,
          const SourcePlace& source) {
    const Image first = ParsePaint(both.substr(0, separator), names, source);
    const Image second = ParsePaint(both.substr(separator + 1), names, source);
    // The least common multiple lets the pattern and both paints finish whole repeats: widths 4
    // and 6 give 12.
    return MakeImage(std::lcm(kPeriod, std::lcm(first.Width(), second.Width())),
                     std::lcm(kPeriod, std::lcm(first.Height(), second.Height())),
                     [&](int x, int y) { return (pattern.takes_second(x, y) ? second : first).TiledAt(x, y); });
}

}  // namespace

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) + 1 - first);
}

Image ParsePaint(std::string_view text, const PaintNames& names, const SourcePlace& source) {
    text = Trimmed(text);
    // The split is at the first such slash, so a/b/c mixes a with the weave b/c.
    if (const std::size_t slash = FindOutsideBrackets(text, '/'); slash != std::string_view::npos) {
        return Mix(kPatterns[0], text, slash, names, source);
    }
    const std::size_t bracket = text.find('(');
    for (const Pattern& pattern : kPatterns) {
        if (!text.ends_with(')') || text.substr(0, bracket) != pattern.name) continue;
        // A match implies an opening bracket, as no pattern name ends in ')'. In "hatch(red, ink)"
        // it is at 5, which leaves 15 - 5 - 2 = 8 characters.
        const std::string_view both = text.substr(bracket + 1, text.size() - bracket - 2);
        const std::size_t comma = FindOutsideBrackets(both, ',');
        if (comma != std::string_view::npos) return Mix(pattern, both, comma, names, source);
    }
    if (std::optional<Image> named = names(text)) return *std::move(named);
    throw DataError(source, '"' + std::string(text) + "\" is no colour of the palette and no pattern");
}

}  // namespace tessaral::tools
