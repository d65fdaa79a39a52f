/*
 * Redraws parts of a newly set-up game by chance, most of them behind a fiction switch of their
 * own. One pass changes the officers who are not dead, one at a time; treasures and hostility are
 * then dealt out across the serving officers and the forces. Without the fictional option the
 * switches are cleared and nothing is drawn.
 */
#include "app/opening/fictional_mode.h"

#include <algorithm>

#include "core/records/force.h"
#include "core/records/game_state.h"
#include "core/records/items.h"
#include "core/records/officer.h"
#include "core/rules/officer_generation.h"
#include "core/rules/queries.h"
#include "core/rules/rosters.h"
#include "framework/base/random.h"

namespace tessaral {
namespace {

constexpr int kLeastReputation = 300;
constexpr int kReputationSpread = 500;
constexpr int kFortuneValues = 4;
constexpr int kTreasureOwnedPercent = 70;
constexpr int kSealOwnedPercent = 50;
constexpr int kLeastHostility = 10;
constexpr int kHostilitySpread = 40;

// Reputation belongs to the force, so only its ruler draws one, from 300 to 800. Fortune runs from
// 0 to 3.
void RandomizePersonality(OfficerId officer) {
    if (GetOfficerStatus(officer) == OfficerStatus::kRuler) {
        SetForceReputation(GetOfficerForce(officer), kLeastReputation + RandomBelow(kReputationSpread + 1));
    }
    SetOfficerFortune(officer, RandomBelow(kFortuneValues));
}

void RandomizeOfficer(OfficerId officer) {
    // No switch guards this move: it happens in every fictional game.
    if (IsOfficerFree(officer) || IsOfficerUndiscovered(officer)) MoveOfficerToCity(officer, DrawAnyCity());
    if (TestFictionFlag(Fiction::kBloodRelations)) {
        SetOfficerClan(officer, 0);
        SetOfficerRelative(officer, kNoPerson);
    }
    if (TestFictionFlag(Fiction::kInclination)) RandomizeOfficerCompatibility(officer);
    if (TestFictionFlag(Fiction::kCharacter)) RandomizeOfficerCharacter(officer);
    if (TestFictionFlag(Fiction::kPersonality)) RandomizePersonality(officer);
    if (TestFictionFlag(Fiction::kSpecialSkills)) RandomizeOfficerSkills(officer);
}

/// Nobody gets two of a kind; none when they all have one.
OfficerId DrawOwner(ItemId item, const OfficerList& officers) {
    const auto has_one = [item](OfficerId officer) { return OwnsItemOfSameKind(officer, item); };
    // The loop below ends only when it meets an officer without this kind of item, so it must not
    // start when there is none. An empty list also counts as "all have one" and stops here.
    if (std::all_of(officers.begin(), officers.end(), has_one)) return kNoOfficer;
    for (;;) {
        const OfficerId officer = RandomEntry(officers);
        if (!has_one(officer)) return officer;
    }
}

void DealOutTreasures() {
    // Clears the scenario's owners first; otherwise their old items would still bar them in
    // DrawOwner.
    for (ItemId item : AllItems()) GiveItem(item, kNoOfficer);
    const OfficerList officers = CollectAllOfficers(OfficerFilter::kServing);
    for (ItemId item : AllItems()) {
        if (item == item::kImperialSeal) continue;
        if (ChancePercent(kTreasureOwnedPercent)) GiveItem(item, DrawOwner(item, officers));
    }
    // The seal skips the general deal, because it goes only to the ruler of a randomly drawn
    // force.
    if (ChancePercent(kSealOwnedPercent)) GiveItem(item::kImperialSeal, GetForceRuler(RandomEntry(CollectAllForces())));
}

void RandomizeHostility() {
    const ForceList forces = CollectAllForces();
    for (ForceId force : forces) {
        for (ForceId other : forces) {
            // Each direction has its own draw from 10 to 50, so two forces can differ in their
            // feelings for each other.
            if (other != force) SetForceHostility(force, other, kLeastHostility + RandomBelow(kHostilitySpread + 1));
        }
        // The draw may hit the force itself; its main enemy then stays as it was.
        const ForceId enemy = RandomEntry(forces);
        if (enemy != force) SetForceMainEnemy(force, enemy);
    }
}

}  // namespace

void ApplyFictionalMode() {
    if (!TestOptionFlag(Option::kFictionalMode)) return SetFictionWord(Fiction::kNone);
    for (OfficerId officer : AllOfficers()) {
        if (!IsOfficerDead(officer)) RandomizeOfficer(officer);
    }
    if (TestFictionFlag(Fiction::kTreasures)) DealOutTreasures();
    if (TestFictionFlag(Fiction::kHostility)) RandomizeHostility();
}

CityId DrawAnyCity() { return CityId{CityId::kFirst + RandomBelow(kCityCount)}; }

}  // namespace tessaral
