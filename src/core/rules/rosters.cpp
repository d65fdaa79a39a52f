/*
 * Keeps an officer's list, status, city, force and governor flag in step as he moves. The lists
 * are doubly linked through the officer records, and the city records hold their heads. A move
 * takes him off the old list, changes his status and force, and then enters him in the new one.
 * That order matters, because entering a serving list reads both to decide who stands first, who
 * governs and who gains an unowned city. Changing sides follows the same path and also settles
 * loyalty, duty and soldiers.
 */
#include "core/rules/rosters.h"

#include <algorithm>

#include "core/game_observer.h"
#include "core/records/city.h"
#include "core/records/force.h"
#include "core/records/items.h"
#include "core/records/officer.h"
#include "core/rules/standing.h"
#include "core/rules/territory.h"
#include "framework/base/random.h"

namespace tessaral {
namespace {

bool HasRulerStatus(OfficerId officer) { return GetOfficerStatus(officer) == OfficerStatus::kRuler; }

OfficerStatus StatusOnJoining(OfficerId officer) {
    return IsGiftedOfficer(officer) ? OfficerStatus::kStrategist : OfficerStatus::kOfficer;
}

void ForgetHoldingForce(OfficerId officer) {
    SetOfficerHoldingForce(officer, kNoForce);
    SetOfficerHoldMonths(officer, 0);
}

/// An agent who comes home is wholly loyal; one who moves on to a third force starts his work anew.
void SettleAllegianceOnJoining(OfficerId officer, ForceId force, JoinKind kind) {
    if (IsPlantedAgentOf(officer, force)) {
        SetOfficerLoyalty(officer, kMaxLoyalty);
        ClearPlantedAgent(officer);
        ForgetHoldingForce(officer);
    } else {
        // The new loyalty is worked out from the old one, so nothing may overwrite his loyalty
        // before this.
        SetOfficerLoyalty(officer, ComputeJoinLoyalty(officer, force, kind));
        if (IsPlantedAgent(officer)) SetOfficerHoldMonths(officer, 0);
    }
    if (IsOfficerPledged(officer)) {
        ClearOfficerPledged(officer);
        ForgetHoldingForce(officer);
    }
}

// Keeping 8000 of 9000 soldiers returns 1000. With `kept` at 0 the surplus is all that he leads.
void ReturnSoldiersAbove(int kept, OfficerId officer, CityId city) {
    const int surplus = GetOfficerSoldiers(officer) - kept;
    if (surplus > 0 || kept == 0) ReturnSoldiersToReserve(officer, city, surplus);
}

}  // namespace

void InsertOfficerIntoList(OfficerId officer, OfficerId& head) {
    if (IsNoOfficer(head) || HasRulerStatus(officer)) return PushOfficerOntoList(officer, head);
    OfficerId last = head;
    while (!IsNoOfficer(GetNextOfficerInList(last))) last = GetNextOfficerInList(last);
    GetOfficerRecord(last).next = officer;
    GetOfficerRecord(officer).previous = last;
    // Walks end at kNoOfficer, so a link left over from another list would join the two.
    GetOfficerRecord(officer).next = kNoOfficer;
}

// The old head must learn its new predecessor before `head` is overwritten. `head` refers to the
// owner's own field, so the change is seen there at once.
void PushOfficerOntoList(OfficerId officer, OfficerId& head) {
    if (!IsNoOfficer(head)) GetOfficerRecord(head).previous = officer;
    GetOfficerRecord(officer).previous = kNoOfficer;
    GetOfficerRecord(officer).next = head;
    head = officer;
}

// `link` points at whichever field leads to the current officer, so the head and later places are
// handled alike. Removing B from A, B, C makes A's next C and C's previous A.
void RemoveOfficerFromList(OfficerId officer, OfficerId& head) {
    OfficerId previous;
    for (OfficerId* link = &head; !IsNoOfficer(*link); link = &GetOfficerRecord(previous).next) {
        if (*link == officer) {
            OfficerRecord& record = GetOfficerRecord(officer);
            *link = record.next;
            if (!IsNoOfficer(record.next)) GetOfficerRecord(record.next).previous = previous;
            record.previous = record.next = kNoOfficer;
            return;
        }
        previous = *link;
    }
}

OfficerList ListOfficersFrom(OfficerId head) {
    OfficerList officers;
    for (OfficerId o = head; !IsNoOfficer(o); o = GetNextOfficerInList(o)) officers.push_back(o);
    return officers;
}

void InsertOfficerIntoCity(CityId city, OfficerId officer) {
    SetOfficerCity(officer, city);
    OfficerId& head = GetCityRecord(city).serving_head;
    if (IsNoOfficer(head)) {
        // His force must be set by now, since it is the one that receives the city. An empty list
        // alone does not change the owner.
        if (IsCityUnowned(city)) TransferCity(city, GetOfficerForce(officer));
        SetOfficerGovernor(officer);
    } else if (HasRulerStatus(officer)) {
        ClearOfficerGovernor(head);
        SetOfficerGovernor(officer);
    } else if (IsOfficerGovernor(head)) {
        // The post was filled while he was away, so his old flag goes. If the head has no flag, he
        // keeps his own and is put first below.
        ClearOfficerGovernor(officer);
    }

    // A governor back from a campaign still has his flag, and resumes the post if nobody has taken it.
    if (IsOfficerGovernor(officer)) {
        PushOfficerOntoList(officer, head);
    } else {
        InsertOfficerIntoList(officer, head);
    }
}

// The flag passes to the next in line, so with A, B, C the departure of A makes B governor. If C
// leaves, A is simply flagged again.
void RemoveOfficerFromCity(CityId city, OfficerId officer) {
    UnlinkOfficerFromCity(city, officer);
    const OfficerId head = GetCityOfficerHead(city);
    if (!IsNoOfficer(head)) SetOfficerGovernor(head);
}

void UnlinkOfficerFromCity(CityId city, OfficerId officer) {
    RemoveOfficerFromList(officer, GetCityRecord(city).serving_head);
    ClearOfficerGovernor(officer);
}

void AddFreeOfficerToCity(CityId city, OfficerId officer) {
    // This needs his force, which is cleared further down.
    ResignAsAdvisor(officer);
    ClearOfficerGovernor(officer);
    // The status must change before he is inserted, or a former ruler would still go to the front
    // of the free list.
    SetOfficerStatus(officer, OfficerStatus::kFree);
    InsertOfficerIntoList(officer, GetCityRecord(city).free_head);
    // His recorded city is still the old one here, which is where the soldiers belong. Setting the
    // new city first would send them there instead.
    ReturnSoldiersToReserve(officer, GetOfficerCity(officer), GetOfficerSoldiers(officer));

    ClearOfficerDiscontent(officer);
    if (IsOfficerPledged(officer)) {
        ClearOfficerPledged(officer);
        SetOfficerHoldingForce(officer, kNoForce);
    }
    SetOfficerCity(officer, city);
    SetOfficerGeneralRank(officer, kNoRank);
    SetOfficerForce(officer, kNoForce);
    SetOfficerDuty(officer, Duty::kSpecial);
    SetOfficerVigour(officer, kMaxVigour);
    SetOfficerAilment(officer, 0);
}

void RemoveFreeOfficerFromCity(CityId city, OfficerId officer) {
    RemoveOfficerFromList(officer, GetCityRecord(city).free_head);
}

void AddHiddenOfficerToCity(CityId city, OfficerId officer) {
    SetOfficerStatus(officer, OfficerStatus::kUndiscovered);
    InsertOfficerIntoList(officer, GetCityRecord(city).hidden_head);
}

void RemoveHiddenOfficerFromCity(CityId city, OfficerId officer) {
    RemoveOfficerFromList(officer, GetCityRecord(city).hidden_head);
}

// His force is kept while he trains. The governor flag is not touched here; SendOfficerToTraining
// has already cleared it through RemoveOfficerFromCity.
void AddTraineeToCity(CityId city, OfficerId officer) {
    ResignAsAdvisor(officer);
    SetOfficerStatus(officer, OfficerStatus::kInTraining);
    InsertOfficerIntoList(officer, GetCityRecord(city).trainee_head);
    SetOfficerCity(officer, city);
}

void RemoveTraineeFromCity(CityId city, OfficerId officer) {
    RemoveOfficerFromList(officer, GetCityRecord(city).trainee_head);
}

// The old city is read first, because the Add functions overwrite it. A free officer goes through
// the full reset of AddFreeOfficerToCity again, so moving him also restores his vigour and ends
// his ailment.
void MoveOfficerToCity(OfficerId officer, CityId city) {
    const CityId from = GetOfficerCity(officer);
    if (IsOfficerFree(officer)) {
        RemoveFreeOfficerFromCity(from, officer);
        AddFreeOfficerToCity(city, officer);
    } else if (IsOfficerInTraining(officer)) {
        RemoveTraineeFromCity(from, officer);
        AddTraineeToCity(city, officer);
    } else if (IsOfficerUndiscovered(officer)) {
        RemoveHiddenOfficerFromCity(from, officer);
        // AddHiddenOfficerToCity leaves the city alone, unlike the other Add functions.
        SetOfficerCity(officer, city);
        AddHiddenOfficerToCity(city, officer);
    } else {
        // The governor flag is lost on leaving, so he governs the new city only if he is a ruler
        // or its list is empty or has no flagged head.
        RemoveOfficerFromCity(from, officer);
        InsertOfficerIntoCity(city, officer);
    }
}

void MakeOfficerFree(OfficerId officer, CityId city) {
    RemoveOfficerFromCity(GetOfficerCity(officer), officer);
    AddFreeOfficerToCity(city, officer);
}

void HireFreeOfficer(OfficerId officer, CityId city) {
    RemoveFreeOfficerFromCity(GetOfficerCity(officer), officer);
    // Even a gifted officer starts as an ordinary one here, whereas JoinForce would make him a
    // strategist.
    SetOfficerStatus(officer, OfficerStatus::kOfficer);
    SetOfficerForce(officer, GetCityOwner(city));
    InsertOfficerIntoCity(city, officer);
}

void RevealOfficer(OfficerId officer) {
    RemoveHiddenOfficerFromCity(GetOfficerCity(officer), officer);
    AddFreeOfficerToCity(GetOfficerCity(officer), officer);
}

void SendOfficerToTraining(OfficerId officer, CityId city) {
    RemoveOfficerFromCity(GetOfficerCity(officer), officer);
    AddTraineeToCity(city, officer);
}

void ReturnOfficerFromTraining(OfficerId officer, CityId city) {
    RemoveTraineeFromCity(GetOfficerCity(officer), officer);
    // Status and force come before the insertion, which may hand an unowned city to his force.
    SetOfficerStatus(officer, StatusOnJoining(officer));
    SetOfficerForce(officer, GetCityOwner(city));
    SetOfficerLoyalty(officer, kMaxLoyalty);
    InsertOfficerIntoCity(city, officer);
}

void EndOfficerTraining(OfficerId officer) {
    RemoveTraineeFromCity(GetOfficerCity(officer), officer);
    SetOfficerTrainingMonths(officer, 0);
    AddFreeOfficerToCity(GetOfficerCity(officer), officer);
}

// Someone serving gives up his posts while his force is still known. Anyone in none of the four
// lists only loses his items and is marked dead.
void RemoveOfficerFromPlay(OfficerId officer) {
    const CityId city = GetOfficerCity(officer);
    if (IsOfficerInTraining(officer)) {
        RemoveTraineeFromCity(city, officer);
    } else if (IsOfficerFree(officer)) {
        RemoveFreeOfficerFromCity(city, officer);
    } else if (IsOfficerUndiscovered(officer)) {
        RemoveHiddenOfficerFromCity(city, officer);
    } else if (IsOfficerServing(officer)) {
        ResignAsAdvisor(officer);
        RemoveOfficerFromCity(city, officer);
        if (HasRulerStatus(officer)) {
            // He still has ruler status during this call, but is already off the city's list.
            // Items that he still holds afterwards are dropped below.
            GetGameObserver().OnRulerDied(officer);
        } else {
            TransferAllItems(officer, GetOfficerRuler(officer));
        }
    }
    // What nobody has inherited must not pass to the next person in this slot.
    DropAllItems(officer);
    // A dead officer's slot counts as free in FindFreeOfficerSlot, so this comes last.
    SetOfficerStatus(officer, OfficerStatus::kDead);
}

void ResignAsAdvisor(OfficerId officer) {
    if (IsOfficerForceAdvisor(officer)) SetForceAdvisor(GetOfficerForce(officer), kNoOfficer);
}

// The reserve takes in the soldiers at his present training and morale. The caller must not pass
// more than he leads.
void ReturnSoldiersToReserve(OfficerId officer, CityId city, int soldiers) {
    AddCityReserveWithQuality(city, GetOfficerTraining(officer), GetOfficerMorale(officer), soldiers);
    SubOfficerSoldiers(officer, soldiers);
}

// Distance is measured to the ruler of the new force, and a larger one lowers the result where it
// counts at all. The final cap is needed because the captive's random bonus can exceed his
// deduction: distance 30 and old loyalty 20 take off 5, and a draw of 9 would end 4 above the
// maximum.
int ComputeJoinLoyalty(OfficerId officer, ForceId force, JoinKind kind) {
    const int distance = GetCompatibilityDistance(officer, GetForceRuler(force));
    const int old_loyalty = GetOfficerLoyalty(officer);
    int loyalty = kMaxLoyalty;
    switch (kind) {
        case JoinKind::kFromService:
        // With distance 35 and a draw of 4 he starts 4 + 7 = 11 below the maximum.
        case JoinKind::kFromFreedom: loyalty = kMaxLoyalty - RandomBelow(10) - distance / 5; break;
        // The less loyal he was, the better he serves now: 40 below the maximum gives 89 + 4 = 93.
        case JoinKind::kBattleDefector: loyalty = 89 + WrapU16(kMaxLoyalty - old_loyalty) / 10; break;
        // Halfway between the maximum and his old loyalty less half the distance.
        case JoinKind::kSuccession: loyalty = (old_loyalty - distance / 2 + kMaxLoyalty) / 2; break;
        case JoinKind::kCaptive: loyalty = kMaxLoyalty - (distance + old_loyalty) / 10 + RandomBelow(10); break;
        case JoinKind::kFromNoList: break;
    }
    return std::min(loyalty, kMaxLoyalty);
}

void JoinForce(OfficerId officer, ForceId force, CityId city, JoinKind kind) {
    // Inserting him into the new city overwrites this, and his soldiers are returned to it at the
    // end.
    const CityId former_city = GetOfficerCity(officer);
    if (kind == JoinKind::kFromService) RemoveOfficerFromCity(former_city, officer);
    if (kind == JoinKind::kFromFreedom) RemoveFreeOfficerFromCity(former_city, officer);

    SetOfficerShunnedForce(officer, kNoForce);
    SetOfficerDuty(officer, Duty::kSpecial);
    // The old force must still be recorded here, both for the comparison and for giving up the
    // adviser's post. Rejoining the same force does not use up his action.
    if (GetOfficerForce(officer) != force) {
        SetOfficerActed(officer);
        ResignAsAdvisor(officer);
    }
    SettleAllegianceOnJoining(officer, force, kind);
    // With this flag left on, the insertion could take him for a governor coming back to his post.
    ClearOfficerGovernor(officer);
    SetOfficerGeneralRank(officer, kNoRank);
    SetOfficerStatus(officer, StatusOnJoining(officer));
    ClearOfficerDiscontent(officer);
    SetOfficerForce(officer, force);

    if (kind == JoinKind::kBattleDefector || kind == JoinKind::kCaptive) {
        SetOfficerCity(officer, city);
        // His rank has just been cleared, so the capacity is that of an unranked officer, or the
        // full one if he became a strategist.
        ReturnSoldiersAbove(GetSoldierCapacity(officer), officer, city);
    } else {
        InsertOfficerIntoCity(city, officer);
        // The insertion has just settled whether he governs. A governor keeps what his capacity
        // allows, anyone else nothing, and the rest stay in the city he left.
        ReturnSoldiersAbove(IsOfficerGovernor(officer) ? GetSoldierCapacity(officer) : 0, officer, former_city);
    }
}

void JoinForceInCity(OfficerId officer, CityId city, JoinKind kind) {
    JoinForce(officer, GetCityOwner(city), city, kind);
}

// Despite being a getter this may write the flag, which UnlinkOfficerFromCity can leave missing on
// a new head.
OfficerId GetCityGovernor(CityId city) {
    const OfficerId head = GetCityOfficerHead(city);
    if (!IsNoOfficer(head) && !HasRulerStatus(head)) SetOfficerGovernor(head);
    return head;
}

// He must already serve in this city, since he is pushed onto its list even if the removal found
// nothing. Naming the present governor again changes nothing.
void MakeGovernor(CityId city, OfficerId officer) {
    OfficerId& head = GetCityRecord(city).serving_head;
    if (IsNoOfficer(head) || HasRulerStatus(head)) return;
    ClearOfficerGovernor(head);
    RemoveOfficerFromList(officer, head);
    PushOfficerOntoList(officer, head);
    SetOfficerGovernor(officer);
}

OfficerId PickCityStrategist(CityId city) {
    const OfficerId governor = GetCityOfficerHead(city);
    OfficerId best;
    int best_score = 0;
    for (OfficerId officer : ListOfficersFrom(governor)) {
        if (officer == governor || !IsOfficerStrategist(officer)) continue;
        // The draw only breaks ties: intelligence 85 scores 850 to 859, and 86 at least 860.
        const int score = GetOfficerIntelligence(officer) * 10 + RandomBelow(10);
        if (score > best_score) {
            best = officer;
            best_score = score;
        }
    }
    return best;
}

OfficerId FindOfficerByPortrait(PersonId person) {
    for (OfficerId officer : AllOfficers()) {
        // A slot that is out of play is passed over even when its portrait matches.
        if (IsOfficerInPlay(officer) && GetOfficerProfile(officer).portrait == person) return officer;
    }
    return kNoOfficer;
}

OfficerId FindFreeOfficerSlot() {
    for (OfficerId officer : AllOfficers()) {
        if (IsOfficerDead(officer)) return officer;
    }
    return kNoOfficer;
}

}  // namespace tessaral
