/*
 * Handles the parts of a force's record that need a check or have a side effect. An invalid force
 * reads as blank, and writes to it are lost. Hostility changes all pass through SetForceHostility,
 * which also keeps the main enemy up to date.
 */
#include "core/records/force.h"

#include "core/records/officer.h"

namespace tessaral {
namespace {

constexpr int kMainEnemyHostility = 80;
constexpr int kReconciledHostility = 30;

}  // namespace

ForceRecord& GetForceRecord(ForceId f) {
    if (f.valid()) return Game().forces[f.index()];
    static ForceRecord spare;
    // Blanked at each call, so nothing written for an invalid force lasts. Earlier references to
    // the spare are blanked with it.
    return spare = {};
}

std::string GetForceName(ForceId f) { return GetOfficerName(GetForceRuler(f)); }

void SetForcePlayer(ForceId f) {
    if (f.valid()) Game().state.player[f.index()] = true;
}

void ClearForcePlayer(ForceId f) {
    if (f.valid()) Game().state.player[f.index()] = false;
}

bool IsNoPlayerForceLeft() {
    for (ForceId f : AllForces()) {
        // A player's mark can outlast his force, so the ruler is checked too.
        if (IsPlayerForce(f) && !IsForceDestroyed(f)) return false;
    }
    return true;
}

int GetForceColour(ForceId f) { return f.valid() ? Game().calendar.force_colours[f.index()] : kUnownedColour; }

int GetForceFunds(ForceId f, GiftKind kind) {
    if (kind == GiftKind::kGold) return GetForceGold(f);
    return kind == GiftKind::kProvisions ? GetForceProvisions(f) : 0;
}

int GetForceHostility(ForceId f, ForceId toward) {
    return toward.valid() ? GetForceRecord(f).hostility[toward.index()] : 0;
}

// Values from 31 to 79 leave the main enemy as it is.
void SetForceHostility(ForceId f, ForceId toward, int value) {
    if (!toward.valid()) return;
    GetForceRecord(f).hostility[toward.index()] = value;
    if (value >= kMainEnemyHostility) SetForceMainEnemy(f, toward);
    if (value <= kReconciledHostility) SetForceMainEnemy(f, kNoForce);
}

// From 75, adding 10 gives 85 and makes `toward` the main enemy. The result is read back, so an
// invalid force gives 0.
int AddForceHostility(ForceId f, ForceId toward, int amount) {
    SetForceHostility(f, toward, AddClamped(GetForceHostility(f, toward), amount, kMaxHostility));
    return GetForceHostility(f, toward);
}

int SubForceHostility(ForceId f, ForceId toward, int amount) {
    SetForceHostility(f, toward, SubFloorZero(GetForceHostility(f, toward), amount));
    return GetForceHostility(f, toward);
}

void ResetForceObjective(ForceId f) {
    ForceRecord& record = GetForceRecord(f);
    ClearObjective(record.objective);
    record.victories = 0;
    record.defeats = 0;
}

}  // namespace tessaral
