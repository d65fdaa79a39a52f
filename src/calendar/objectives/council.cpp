/*
 * Chooses who sits in the council and what each office puts forward. PickAdvisors seats the ruler,
 * the adviser and the best officer found for each office; GatherProposals then asks the filled
 * offices and lets those without an idea back another. FindSupportedProposal follows that link, so
 * it is meaningful only after GatherProposals.
 */
#include "calendar/objectives/council.h"

#include <vector>

#include "calendar/objectives/proposals.h"
#include "core/records/force.h"
#include "core/rules/network.h"
#include "core/rules/queries.h"
#include "framework/base/random.h"
#include "messages/calendar/objectives.h"

namespace tessaral {
namespace {

constexpr int kQuorum = 4;

/// He is weighed by the office under which he is listed, whichever he stands for.
int MeritInOwnOffice(OfficerId officer) {
    switch (GetOfficerDuty(officer)) {
        case Office::kMilitary: return GetOfficerWar(officer) + GetOfficerFame(officer) / 100;
        case Office::kPersonnel:
        case Office::kDiplomacy: return GetOfficerLoyalty(officer) + GetOfficerPolitics(officer);
        case Office::kDomestic:
            return GetOfficerCharm(officer) + GetOfficerPolitics(officer) + GetOfficerIntelligence(officer) +
                   GetOfficerWar(officer);
        case Office::kPlots: return GetOfficerLoyalty(officer) * 2;
        // Other duties have no measure, so merit is a lot from 1 to 100, drawn anew at every call.
        default: return RandomBelow(100) + 1;
    }
}

OfficerId PickOfficeHolder(ForceId force, Office office, CityId court) {
    OfficerId best;
    int best_score = 0;
    for (OfficerId officer : CollectForceOfficers(OfficerFilter::kVassals, force, GetOfficeDuty(office))) {
        // The adviser already has a seat of his own, and an officer whose city is not connected to
        // the ruler's cannot attend.
        if (IsOfficerForceAdvisor(officer) || !IsConnectedOwnCity(court, GetOfficerCity(officer))) continue;
        const int merit = MeritInOwnOffice(officer);
        // The lot of 0 to 9 only breaks ties: merit 80 scores 800 to 809, merit 79 at most 799.
        // With no candidate the office stays vacant.
        if (const int score = merit * 10 + RandomBelow(10); score > best_score) {
            best = officer;
            best_score = score;
        }
    }
    return best;
}

void SupportOtherProposal(Council& council, int slot) {
    std::vector<int> proposals;
    for (int other = kFirstOfficeSlot; other < kCouncilSlots; ++other) {
        if (council[other].HasProposal()) proposals.push_back(other);
    }
    CouncilSeat& seat = council[slot];
    if (proposals.empty()) {
        // With no proposal in any office the seat points at itself, so the link still leads to a
        // filled seat.
        seat.referred_slot = slot;
        seat.text = msg::kProposerHasNothing;
    } else {
        // Only seats with a proposal are in the list, so a single step along the link is enough to
        // reach one.
        seat.referred_slot = RandomEntry(proposals);
        seat.text = msg::kProposerBacksAnother;
    }
}

}  // namespace

std::optional<Council> PickAdvisors(ForceId force) {
    const OfficerId ruler = GetForceRuler(force);
    const OfficerId advisor = GetForceAdvisor(force);
    const CityId court = GetOfficerCity(ruler);
    if (IsNoOfficer(advisor) || !IsConnectedOwnCity(court, GetOfficerCity(advisor))) return std::nullopt;

    Council council;
    council[kRulerSlot].member = ruler;
    council[kAdviserSlot].member = advisor;
    int filled = 0;
    for (int slot = kFirstOfficeSlot; slot < kCouncilSlots; ++slot) {
        council[slot].member = PickOfficeHolder(force, OfficeOfSlot(slot), court);
        if (council[slot].IsFilled()) ++filled;
    }
    // Seats are counted, not officers: one man in two offices counts twice toward the four.
    if (filled < kQuorum) return std::nullopt;
    return council;
}

void GatherProposals(ForceId force, Council& council) {
    for (int slot = kFirstOfficeSlot; slot < kCouncilSlots; ++slot) {
        CouncilSeat& seat = council[slot];
        if (!seat.IsFilled()) continue;
        if (const auto proposal = ProposeObjective(OfficeOfSlot(slot), force, seat.member)) {
            seat.objective = proposal->objective;
            seat.text = proposal->text;
        }
    }
    // This needs a pass of its own, because a member may back the proposal of a later slot.
    for (int slot = kFirstOfficeSlot; slot < kCouncilSlots; ++slot) {
        if (council[slot].IsFilled() && !council[slot].HasProposal()) SupportOtherProposal(council, slot);
    }
}

const CouncilSeat& FindSupportedProposal(const Council& council, int slot) {
    return council[council[slot].HasProposal() ? slot : council[slot].referred_slot];
}

}  // namespace tessaral
