/*
 * Follows a text along all paths at once, as a map from stage (line and count of values shown) to
 * the greatest columns and bytes reached there. Adding grows every stage and checks it against the
 * room, while a line break or a shown value shifts all stages to new keys. Merging joins two sets
 * of stages; once the paths have ended, additions do nothing until a merge brings some back. The
 * line wrapper works apart from this, on plain Big5 text.
 */
#include "tools/data/messages/extent.h"

#include <algorithm>

#include "core/script/byte_code.h"
#include "framework/text/big5.h"

namespace tessaral::tools::messages {
namespace {

std::string_view FirstCharacter(std::string_view big5) {
    return big5.substr(0, static_cast<unsigned char>(big5.front()) < 0x80 ? 1 : 2);
}

// Steps by whole characters, since a search by bytes could match across the halves of two
// neighbours. Each mark must be two bytes long.
bool IsOneOf(std::string_view character, std::string_view marks) {
    for (; !marks.empty(); marks.remove_prefix(2)) {
        if (FirstCharacter(marks) == character) return true;
    }
    return false;
}

/// A character with the marks that must stay on its line.
std::string_view FirstUnbreakable(std::string_view big5) {
    std::size_t size = 0;
    std::string_view last;
    // The piece grows while its last character opens a bracket or the next one is a closing mark,
    // so 「甲」 is one piece of six bytes. A line break ends it, but one right after an opening mark
    // is taken in.
    do {
        last = FirstCharacter(big5.substr(size));
        size += last.size();
    } while (
        size < big5.size() && last != "\n" &&
        (IsOneOf(last, "「『（《"_big5) || IsOneOf(FirstCharacter(big5.substr(size)), "，。、；：！？」』）》"_big5)));
    return big5.substr(0, size);
}

}  // namespace

void Extent::AddText(std::string_view big5, Location where) {
    while (true) {
        const std::string_view line = big5.substr(0, big5.find('\n'));
        Add(static_cast<int>(line.size()), static_cast<int>(line.size()), where);
        if (line.size() == big5.size()) return;
        // A line break costs a byte of output but no column.
        Add(0, 1, where);
        MoveOn(1, 0);
        big5.remove_prefix(line.size() + 1);
    }
}

void Extent::Add(int columns, int bytes, Location where) {
    for (auto& [stage, size] : paths_) {
        size.columns += columns;
        size.bytes += bytes;
        // A room of zero sets no limit. Only something with width fails, so a text may end with a
        // line break after its last line.
        if (room_.lines > 0 && columns > 0 && stage.line >= room_.lines) {
            throw SourceError(where, "the text has more than the " + std::to_string(room_.lines) + " lines that fit");
        }
        if (room_.columns > 0 && size.columns > room_.columns) {
            throw SourceError(where, "line " + std::to_string(stage.line + 1) + " of the text can reach " +
                                         std::to_string(size.columns) + " bytes, where " +
                                         std::to_string(room_.columns) + " fit");
        }
        if (size.bytes > static_cast<int>(byte_code::kOutputLimit)) {
            throw SourceError(where, "the text can be longer than 254 bytes");
        }
    }
}

void Extent::CountValue(int index, Location where) {
    // Merged paths may have shown different counts; that fails only here, when a further value is
    // shown.
    for (const auto& [stage, size] : paths_) {
        if (stage.values_shown != index) {
            throw SourceError(where, "numbers and texts must be shown in their declared order, each once");
        }
    }
    MoveOn(0, 1);
}

void Extent::MoveOn(int lines, int values) {
    // Every key shifts by the same amount, so no two stages can fall together and overwrite each
    // other.
    for (const auto& [stage, size] : std::exchange(paths_, {})) {
        paths_[{stage.line + lines, stage.values_shown + values}] = {lines > 0 ? 0 : size.columns, size.bytes};
    }
}

void Extent::Merge(const Extent& other) {
    for (const auto& [stage, size] : other.paths_) {
        // A stage new to this side starts at zero and so takes the other's size. The two maxima
        // may stem from different paths, which can only overstate the reach.
        Size& own = paths_[stage];
        own = {std::max(own.columns, size.columns), std::max(own.bytes, size.bytes)};
    }
}

std::string WrapLines(std::string_view big5, int columns) {
    std::string wrapped;
    std::size_t line_start = 0;
    while (!big5.empty()) {
        const std::string_view piece = FirstUnbreakable(big5);
        // With 4 columns, 甲乙， splits into 甲 and 乙，: 2 + 4 bytes exceed 4, so the break goes before
        // 乙 and the comma keeps its neighbour.
        if (piece != "\n" && wrapped.size() - line_start + piece.size() > static_cast<std::size_t>(columns)) {
            wrapped += '\n';
            line_start = wrapped.size();
        }
        wrapped += piece;
        // Tests the last byte, not the whole piece, because a line break can follow an opening
        // mark within one piece.
        if (wrapped.back() == '\n') line_start = wrapped.size();
        big5.remove_prefix(piece.size());
    }
    return wrapped;
}

}  // namespace tessaral::tools::messages
