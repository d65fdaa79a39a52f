// Whose turn it is, and the order in which the forces move this month.
#pragma once

#include "core/records/ids.h"

namespace tessaral {

/// The acting force and its ruler; none outside the month of turns. Neither is saved.
ForceId CurrentForce();
OfficerId CurrentRuler();
void SetCurrentForce(ForceId force);
void SetCurrentRuler(OfficerId ruler);

/// Puts the existing forces in a random order, and notes each one's soldiers.
void BuildForceTurnOrder();
void SetTurnIndex(int index);
void AdvanceTurnIndex();
/// The force at the turn index; kNoForce ends the month.
ForceId GetTurnForce();

}  // namespace tessaral
