// Grid files: small pictures written as rows of letters, one for each pixel.
#include <sstream>

#include "tools/data/picture/drawing.h"
#include "tools/data/picture/paint.h"

namespace tessaral::tools {
namespace {

// A dot adds no path at all, whereas '0' becomes a path with the paint "clear".
constexpr char kNothing = '.';

/// Which paint each letter stands for.
using Key = std::map<char, std::string>;

Key StandardKey() {
    return {{'1', "moss"},  {'2', "brown"}, {'3', "ochre"}, {'4', "olive"}, {'5', "navy"}, {'6', "grey"},
            {'7', "sand"},  {'#', "ink"},   {'b', "blue"},  {'r', "red"},   {'t', "tan"},  {'g', "green"},
            {'s', "slate"}, {'k', "skin"},  {'w', "white"}, {'0', "clear"}};
}

// Collects rows until the next "picture" line or the end, and only then turns them into a drawing.
// Finish must be called for the last picture and moves the result out, so a reader serves one
// file.
class GridReader {
public:
    explicit GridReader(const std::string& file) : root_{.tag = "defs", .place = {file, 1}} {}

    void ReadLine(std::string_view line, const SourcePlace& place) {
        constexpr std::string_view kPicture = "picture ";
        constexpr std::string_view kKey = "key ";
        if (line.starts_with(kPicture)) {
            // FinishPicture works on the last child of the root, so it has to run before the new
            // picture is added.
            FinishPicture();
            root_.children.push_back({.tag = "svg",
                                      .attributes = {{"id", std::string(Trimmed(line.substr(kPicture.size())))}},
                                      .place = place});
        } else if (line.starts_with(kKey)) {
            ReadKey(line.substr(kKey.size()), place);
        } else {
            ReadRow(line, place);
        }
    }

    Drawing Finish() {
        FinishPicture();
        return std::move(root_);
    }

private:
    void ReadKey(std::string_view definition, const SourcePlace& place) {
        // The search starts at the second character, so that '=' can itself be a letter: in "= =
        // red" the sign at index 2 divides the definition.
        const std::size_t equals = definition.find('=', 1);
        const std::string_view letter = Trimmed(definition.substr(0, equals));
        if (equals == std::string_view::npos || letter.size() != 1) throw DataError(place, "write: key LETTER = PAINT");
        // A key stays in force for the later pictures of the file and may replace a standard
        // letter.
        key_[letter[0]] = Trimmed(definition.substr(equals + 1));
    }

    void ReadRow(std::string_view row, const SourcePlace& place) {
        if (root_.children.empty()) throw DataError(place, "a row of pixels before the first \"picture NAME\" line");
        if (!rows_.empty() && row.size() != rows_[0].size()) {
            throw DataError(place, "this row has " + std::to_string(row.size()) + " pixels and the first one " +
                                       std::to_string(rows_[0].size()));
        }
        for (const char letter : row) {
            if (letter == kNothing) continue;
            if (!key_.contains(letter)) throw DataError(place, std::string("no key gives the letter ") + letter);
            // `emplace` keeps the paint a letter had at its first use in the picture. If a row
            // uses 'b' as blue and "key b = red" follows, this picture stays blue throughout and
            // the next one gets red.
            used_.emplace(letter, key_[letter]);
        }
        rows_.emplace_back(row);
    }

    void FinishPicture() {
        // Nothing is open at the first "picture" line, or in a file that has only keys.
        if (root_.children.empty()) return;
        Drawing& picture = root_.children.back();
        if (rows_.empty()) throw DataError(picture.place, "the picture has no rows");
        // The letters themselves serve as colour numbers here, so that PathOfPixels can pick out
        // the pixels of one letter.
        const Image letters = MakeImage(static_cast<int>(rows_[0].size()), static_cast<int>(rows_.size()),
                                        [this](int x, int y) { return rows_[y][x]; });
        picture.attributes["width"] = std::to_string(letters.Width());
        picture.attributes["height"] = std::to_string(letters.Height());
        // Without this, a stroke inherited from the place of use would be drawn around the pixels.
        picture.attributes["stroke"] = "none";
        // The paths share no pixel, as each pixel holds one letter, so their order does not
        // matter.
        for (const auto& [letter, paint] : used_) {
            picture.children.push_back({.tag = "path",
                                        .attributes = {{"fill", paint}, {"d", PathOfPixels(letters, letter)}},
                                        .place = picture.place});
        }
        // The next picture starts without rows or used letters, but `key_` is kept.
        rows_.clear();
        used_.clear();
    }

    Drawing root_;
    Key key_ = StandardKey();
    // The picture being read.
    std::vector<std::string> rows_;
    // The letters met so far in this picture, with the paint each had then.
    Key used_;
};

}  // namespace

Drawing ParseGrids(std::string_view text, const std::string& file) {
    GridReader reader(file);
    std::istringstream lines{std::string(text)};
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        // A comment ends the line, and indentation is no part of a row. Blank lines are skipped
        // but counted, so that errors name the right line.
        const std::string_view content = Trimmed(std::string_view(line).substr(0, line.find("//")));
        if (!content.empty()) reader.ReadLine(content, {file, number});
    }
    return reader.Finish();
}

}  // namespace tessaral::tools
