// The questions that the player answers on the battle map. This class itself cancels them all; the view overrides it.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "battle/presenter/icons.h"
#include "battle/state/grid.h"
#include "core/records/ids.h"

namespace tessaral {

/// Whether the right button may end a question without an answer.
enum class Cancelling { kAllowed, kRefused };

/// An icon's place in the menu, or a cell of the map; neither when the menu was cancelled.
struct IconOrCell {
    std::optional<int> icon;
    std::optional<Cell> cell;
};

class BattleInput {
public:
    virtual ~BattleInput() = default;

    /// The chosen row; nothing for a cancel or a click on the map.
    virtual std::optional<int> PickFromListMenu(std::span<const std::string_view> /*rows*/) { return std::nullopt; }

    /// An icon menu that a click on the map answers too.
    virtual IconOrCell WaitForIconMenuChoice(std::span<const BattleIcon> /*icons*/) { return {}; }
    /// An icon menu that ignores the map.
    virtual std::optional<int> PickFromIconMenu(std::span<const BattleIcon> /*icons*/, Cancelling /*cancelling*/) {
        return std::nullopt;
    }

    virtual std::optional<Cell> PickMapCell(std::string_view /*prompt*/) { return std::nullopt; }
    virtual std::optional<Facing> PickDirection(OfficerId /*officer*/) { return std::nullopt; }

    /// Looks for a queued Esc or both mouse buttons for a short fixed time. When it sees one, it waits until the
    /// buttons are up.
    virtual bool WasInterruptRequested() { return false; }
};

}  // namespace tessaral
