// Setting cells on fire, and what fire does each morning.
#pragma once

#include <optional>

#include "battle/state/battle_state.h"

namespace tessaral {

/// How readily the ground burns; nothing for water, marsh and obstacles.
std::optional<int> CellBurnValue(Cell cell);
bool IsCellBurnable(Cell cell);
bool IsUnitCellBurnable(OfficerId officer);

/// The percentage with which the caster sets fire to the cell under the target.
int FireChance(OfficerId caster, OfficerId target);
bool RollFireAttack(OfficerId caster, OfficerId target);

/// An empty cell that can burn always catches; a unit on it may prevent that. True when it caught.
bool IgniteCell(OfficerId caster, Cell cell);
void SetCellFireAndRedraw(Cell cell, bool burning);

void PutOutFiresByRain();
/// Rain puts fires out, the wind drives them on, and they burn the units and the depot in them.
void RunFireStep();

}  // namespace tessaral
