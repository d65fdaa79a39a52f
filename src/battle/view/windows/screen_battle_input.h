// The battle's questions as four small windows over the map: a list menu, an icon menu, a prompt for a click on the
// map, and the direction picker.
#pragma once

#include "battle/presenter/input.h"
#include "ui/windows/movable_window.h"

namespace tessaral {

/// The control id of the first icon, and of the picker's north; the others follow.
inline constexpr int kFirstBattleChoiceId = 512;

class ScreenBattleInput final : public BattleInput {
public:
    std::optional<int> PickFromListMenu(std::span<const std::string_view> rows) override;
    IconOrCell WaitForIconMenuChoice(std::span<const BattleIcon> icons) override;
    std::optional<int> PickFromIconMenu(std::span<const BattleIcon> icons, Cancelling cancelling) override;
    std::optional<Cell> PickMapCell(std::string_view prompt) override;
    std::optional<Facing> PickDirection(OfficerId officer) override;
    bool WasInterruptRequested() override;

private:
    RememberedPlace list_place_;
    RememberedPlace icon_place_;
    RememberedPlace prompt_place_;
};

}  // namespace tessaral
