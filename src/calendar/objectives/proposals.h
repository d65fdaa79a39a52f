// What each office would have the force aim at this year, given how things stand.
#pragma once

#include <optional>

#include "calendar/objectives/objective_text.h"
#include "core/records/officer_record.h"

namespace tessaral {

struct ObjectiveProposal {
    ForceObjective objective;
    ObjectiveMessage text;
};

/// Nothing when the office sees no need. Not for Office::kRuler.
std::optional<ObjectiveProposal> ProposeObjective(Office office, ForceId force, OfficerId proposer);

}  // namespace tessaral
