// A player who answers every question of a battle at random, but mostly with a cell that is lit or marked.
#pragma once

#include <algorithm>
#include <iterator>
#include <random>
#include <vector>

#include "battle/presenter/presenter.h"
#include "battle/state/field.h"

namespace tessaral {

class RandomPlayer : public BattleInput, public BattleDialogs {
public:
    explicit RandomPlayer(int seed) : dice_(seed) {}

    int Roll(std::size_t n) { return static_cast<int>(dice_() % n); }

    std::optional<int> PickFromListMenu(std::span<const std::string_view> rows) override {
        // Mostly the last row, which in the commander's menu ends the orders, so that battles last.
        return Roll(8) == 0 ? Roll(rows.size()) : static_cast<int>(rows.size()) - 1;
    }
    IconOrCell WaitForIconMenuChoice(std::span<const BattleIcon> icons) override {
        return Roll(2) == 0 ? IconOrCell{.icon = Roll(icons.size())} : IconOrCell{.cell = PickMapCell("")};
    }
    std::optional<int> PickFromIconMenu(std::span<const BattleIcon> icons, Cancelling) override {
        return Roll(icons.size());
    }
    std::optional<Cell> PickMapCell(std::string_view) override {
        const auto kinds = {IsCellDeployable, IsCellInSkillRange, IsCellMarked, IsCellInMoveRange, IsCellOccupied};
        for (const auto is_of_kind : kinds) {
            std::vector<Cell> cells;
            std::copy_if(kAllCells.begin(), kAllCells.end(), std::back_inserter(cells), is_of_kind);
            if (!cells.empty() && Roll(is_of_kind == IsCellOccupied ? 30 : 3) != 0) return cells[Roll(cells.size())];
        }
        return std::nullopt;
    }
    std::optional<Facing> PickDirection(OfficerId) override { return kAllFacings[Roll(kAllFacings.size())]; }
    bool WasInterruptRequested() override { return true; }
    bool AskYesNo(std::string_view) override { return Roll(4) != 0; }
    OfficerList SelectGarrison(std::string_view, std::span<const OfficerId> army) override {
        return {army.begin(), army.begin() + Roll(army.size())};
    }

private:
    std::mt19937 dice_;
};

}  // namespace tessaral
