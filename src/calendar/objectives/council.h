// Who sits in a player's January council, and what each member stands for.
#pragma once

#include <array>
#include <optional>

#include "calendar/objectives/objective_text.h"
#include "core/records/officer_record.h"
#include "ui/scenes/scenes.h"

namespace tessaral {

inline constexpr int kRulerSlot = 0;
inline constexpr int kAdviserSlot = 1;
/// The six offices follow, in their order.
inline constexpr int kFirstOfficeSlot = 2;

constexpr Office OfficeOfSlot(int slot) { return static_cast<Office>(slot - kFirstOfficeSlot); }
constexpr int SlotOfOffice(Office office) { return kFirstOfficeSlot + ToNumber(office); }

struct CouncilSeat {
    /// None for a vacant office. One officer may hold several.
    OfficerId member;
    ForceObjective objective;
    std::optional<ObjectiveMessage> text;
    /// The slot whose member he speaks of: the one that he backs, when he has no proposal of his own.
    int referred_slot = kRulerSlot;

    bool IsFilled() const { return !IsNoOfficer(member); }
    bool HasProposal() const { return objective.kind != ObjectiveKind::kNone; }
};

using Council = std::array<CouncilSeat, kCouncilSlots>;

/// Nothing without an adviser within reach of the ruler, or with too few offices filled.
std::optional<Council> PickAdvisors(ForceId force);

/// Every office makes its proposal, or else backs another's.
void GatherProposals(ForceId force, Council& council);

/// The seat whose proposal the member of this office stands for.
const CouncilSeat& FindSupportedProposal(const Council& council, int slot);

}  // namespace tessaral
