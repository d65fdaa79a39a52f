/*
 * Counts down joint operations, joint weapon development and alliances, and settles each in the
 * call in which its months run out. Development and alliances belong to two forces at once, so the
 * loops take care to count each of them only once a call.
 */
#include "calendar/monthly/treaties.h"

#include <bitset>

#include "calendar/presenter/narration.h"
#include "core/records/force.h"
#include "core/records/weapons.h"
#include "core/rules/queries.h"
#include "core/rules/relations.h"
#include "messages/calendar/economy.h"

namespace tessaral {
namespace {

void CompleteWeapon(ForceId force, Weapon weapon) {
    SetForceDevWeapon(force, Weapon::kNone);
    SetDevPartner(force, kNoForce);
    AddForceWeapon(force, weapon);
    if (IsPlayerForce(force))
        Proclaim(SoundEffect::kSuccess, msg::kWeaponCompleted, GetForceRuler(force), GetWeaponName(weapon));
}

void PartFromAlly(ForceId force, ForceId ally) {
    if (IsPlayerForce(force))
        Proclaim(SoundEffect::kFailure, msg::kAllianceExpired, GetForceRuler(force), GetForceRuler(ally));
    if (GetJointOpPartner(force) == ally) ResetForceRequests(force);
}

}  // namespace

void EndJointOperationRequests() {
    for (ForceId force : CollectAllForces()) {
        if (GetJointOpMonths(force) == 0 || DecrementJointOpMonths(force) != 0) continue;
        // The partner is read before the requests are reset, because the report names his ruler.
        const OfficerId partner = GetForceRuler(GetJointOpPartner(force));
        ResetForceRequests(force);
        ReportSetback(force, msg::kJointOperationLapsedReport, msg::kJointOperationLapsed, partner);
    }
}

void AdvanceJointDevelopment() {
    // Marks both partners as soon as one is reached. If forces 3 and 7 have five months left, the
    // step at 3 brings both to four, and 7 is then skipped instead of falling to three.
    std::bitset<kForceCount> done;
    for (ForceId force : AllForces()) {
        if (GetForceDevMonths(force) == 0 || done[force.index()]) continue;
        DecrementForceDevMonths(force);
        const ForceId partner = GetDevPartner(force);
        if (IsNoForce(partner)) continue;
        done[force.index()] = done[partner.index()] = true;
        if (DecrementForceDevMonths(partner) != 0) continue;

        // Kept in a local, because completing the weapon for the first force sets that force's
        // field to none.
        const Weapon weapon = GetForceDevWeapon(force);
        CompleteWeapon(force, weapon);
        CompleteWeapon(partner, weapon);
    }
}

void CountDownAlliances() {
    for (ForceId a : AllForces()) {
        for (ForceId b : AllForces()) {
            // The test a >= b admits each pair once and no force with itself, so an alliance loses
            // one month a call, not two.
            if (a >= b || !AreForcesAllied(a, b) || DecrementAllianceMonths(a, b) != 0) continue;
            PartFromAlly(a, b);
            PartFromAlly(b, a);
        }
    }
}

}  // namespace tessaral
