#include "tools/monkey/battle_aim.h"

#include <algorithm>
#include <iterator>

#include "battle/presenter/help_topics.h"
#include "battle/state/field.h"
#include "battle/state/unit_lists.h"
#include "battle/state/units.h"
#include "battle/view/battle_map_view.h"
#include "ui/screen/screen_layout.h"

namespace tessaral::tools {
namespace {

constexpr int kListMenuTopics[] = {battle_help::kCommanderMenu, battle_help::kDelegate, battle_help::kWithdraw};

// How many clicks go to the map rather than to the window.
constexpr int kOrderOnMapPercent = 70;
constexpr int kPromptOnMapPercent = 92;
constexpr int kMenuOnMapPercent = 30;

/// The best of so many cells is taken for a move.
constexpr int kMoveCandidates = 6;
constexpr int kLongestScroll = 5;
constexpr Point kWindowHandle{6, 6};

bool HoldsReadyUnit(Cell cell) {
    const OfficerId unit = GetUnitAtCell(cell);
    return !IsNoOfficer(unit) && GetUnitSide(unit) == GetCurrentSide() && IsUnitReady(unit);
}

struct Lure {
    bool (*is_at)(Cell);
    int percent;
};

/// In the order in which they are considered.
constexpr Lure kLures[] = {{IsCellDeployable, 95},  {IsCellMarked, 85},   {IsCellInSkillRange, 85},
                           {IsCellInMoveRange, 85}, {HoldsReadyUnit, 90}, {IsCellOccupied, 40}};

int DistanceToEnemy(Cell cell) {
    int distance = kMapCells;
    for (const OfficerId enemy : ListUnitsOnMap(GetCurrentSide(), Relation::kEnemies)) {
        distance = std::min(distance, CellDistance(cell, GetUnitPosition(enemy)));
    }
    return distance;
}

Cell ChooseMove(const std::vector<Cell>& cells, Dice& dice) {
    Cell best = dice.Among(cells);
    for (int tried = 1; tried < kMoveCandidates; ++tried) {
        const Cell other = dice.Among(cells);
        if (DistanceToEnemy(other) < DistanceToEnemy(best)) best = other;
    }
    return best;
}

std::optional<Cell> ChooseCell(Dice& dice) {
    for (const Lure& lure : kLures) {
        std::vector<Cell> cells;
        std::copy_if(kAllCells.begin(), kAllCells.end(), std::back_inserter(cells), lure.is_at);
        if (cells.empty() || !dice.Chance(lure.percent)) continue;
        return lure.is_at == IsCellInMoveRange ? ChooseMove(cells, dice) : dice.Among(cells);
    }
    return std::nullopt;
}

/// Prompts and list menus have no controls; of the windows that have, only a unit's icons leave the map open.
bool WantsCell(const View& window, Dice& dice) {
    if (GetHelpContext() == battle_help::kUnitMenu) return dice.Chance(kOrderOnMapPercent);
    const bool is_menu = std::ranges::count(kListMenuTopics, GetHelpContext()) > 0;
    return window.Children().empty() && dice.Chance(is_menu ? kMenuOnMapPercent : kPromptOnMapPercent);
}

}  // namespace

std::optional<Gesture> AimAtBattlefield(const View& window, Dice& dice) {
    if (!WantsCell(window, dice)) return std::nullopt;
    const Rect screen = InsetRect(GetGameArea(), 1);
    const std::optional<Cell> cell = ChooseCell(dice);
    if (!cell) return RightClick(dice.Inside(screen));

    const BattleMapView& map = GetBattleMapView();
    const Point middle = map.CellScreenRect(*cell).Position() + kCellSize / 2;
    const Point point = MaxPoint(screen.Position(), MinPoint(middle, {screen.Right() - 1, screen.Bottom() - 1}));
    if (RectContainsPoint(point, window.ScreenRect()))
        return Drag(window.Origin() + kWindowHandle, dice.Inside(screen));
    // Held at the edge, the button scrolls the map.
    return map.IsCellInView(*cell) ? Click(point) : Hold(point, 1 + dice.Below(kLongestScroll));
}

}  // namespace tessaral::tools
