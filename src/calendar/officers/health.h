// Officers fall ill, are cured, and regain their vigour.
#pragma once

#include "core/records/ids.h"

namespace tessaral {

/// The quarterly step: up to ten of those past forty are at risk.
void RunOfficerIllness();
void MakeOfficerIll(OfficerId officer);

/// Hua Tuo and the owners of the two books of medicine cure those who serve in their cities.
void RunHealers();
/// A month's recovery from his ailment and, once that is gone, from his labours.
void UpdateOfficerVigour(OfficerId officer);

}  // namespace tessaral
