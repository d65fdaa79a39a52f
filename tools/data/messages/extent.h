// Follows how far a text can have grown at a place in a script, over every path that leads there.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "tools/data/messages/syntax.h"

namespace tessaral::tools::messages {

/// Outgrowing the room is a `SourceError`.
class Extent {
public:
    explicit Extent(Room room) : room_(room), paths_{{{}, {}}} {}

    void AddText(std::string_view big5, Location where);
    /// Something without line breaks, so many columns wide on screen and so many bytes long in the output.
    void Add(int columns, int bytes, Location where);
    /// The formatter takes values in their order, so each path must show them so.
    void CountValue(int index, Location where);

    void Merge(const Extent& other);
    void EndPaths() { paths_.clear(); }
    bool IsReachable() const { return !paths_.empty(); }

private:
    struct Stage {
        int line = 0;
        int values_shown = 0;
        auto operator<=>(const Stage&) const = default;
    };
    struct Size {
        int columns = 0;
        int bytes = 0;
    };

    void MoveOn(int lines, int values);

    Room room_;
    std::map<Stage, Size> paths_;  ///< The greatest size among the paths that are at the same stage.
};

/// Breaks the lines that are too long, never just before a closing punctuation mark or after an opening one.
std::string WrapLines(std::string_view big5, int columns);

}  // namespace tessaral::tools::messages
