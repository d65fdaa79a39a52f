// Alliances, borders and favours between two forces. Nothing holds between kNoForce and anybody.
#pragma once

#include "core/records/ids.h"

namespace tessaral {

constexpr int kMaxAllianceMonths = 63;

int GetAllianceMonths(ForceId a, ForceId b);
inline bool AreForcesAllied(ForceId a, ForceId b) { return GetAllianceMonths(a, b) != 0; }
/// Both ways; 0 months ends it.
void SetAlliance(ForceId a, ForceId b, int months);
/// Gives the months left.
int DecrementAllianceMonths(ForceId a, ForceId b);

bool DoForcesShareBorder(ForceId a, ForceId b);

/// The one-way mark that `giver` has aided `receiver` and may ask the same in return.
bool HasRelationFlag(ForceId giver, ForceId receiver);
void SetRelationFlag(ForceId giver, ForceId receiver);
void ClearRelationFlag(ForceId giver, ForceId receiver);

}  // namespace tessaral
