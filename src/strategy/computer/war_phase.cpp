#include "strategy/computer/war_phase.h"

#include "core/records/force.h"
#include "core/records/game_state.h"
#include "core/rules/queries.h"
#include "strategy/computer/appointments.h"
#include "strategy/computer/attack.h"
#include "strategy/computer/diplomacy.h"
#include "strategy/computer/stewardship.h"
#include "strategy/computer/temperament.h"

namespace tessaral {
namespace {

constexpr int kStrategistCommandFactor = 3;
constexpr int kThresholdRiseAfterAttack = 1000;

/// In danger he forgets his grudge, and makes friends until he feels safe.
void SeekSafety(StrategicScratch& scratch) {
    SetForceMainEnemy(scratch.force, kNoForce);
    while (scratch.total_balance <= 0 && RunComputerAlliances(scratch)) {
        scratch = EvaluateStrategicSituation(scratch.force);
    }
}

bool LaunchComputerWar(StrategicScratch& scratch) {
    AppointComputerAdviser(scratch.force);
    if (ChooseAndLaunchAttack(scratch)) return true;
    if (scratch.attack_postponed) ProposeComputerJointOperation(scratch, scratch.target);
    if (scratch.total_balance >= 0) {
        RunComputerWeaponDevelopment(scratch);
    } else {
        SeekSafety(scratch);
    }
    return false;
}

/// Shared among the forces, so that a quiet month takes off about as much however many there are.
int ThresholdFallPerQuietTurn() {
    return (3 - GetDifficulty()) * 60 / (static_cast<int>(CollectAllForces().size()) + 1);
}

}  // namespace

void RunComputerWarPhase(StrategicScratch& scratch) {
    const ForceId force = scratch.force;
    if (GetDifficulty() == kDifficultyHard && HasStrategistLeadership(force)) {
        SetForceCommandsLeft(force, GetForceCommandsLeft(force) * kStrategistCommandFactor);
    }
    if (LaunchComputerWar(scratch)) {
        SetComputerAttackThreshold(ComputerAttackThreshold() + kThresholdRiseAfterAttack);
        return;
    }
    SetComputerAttackThreshold(ComputerAttackThreshold() - ThresholdFallPerQuietTurn());
    // A ruler who went as his own envoy may have been put to death.
    if (IsForceDestroyed(force)) return;
    GrantComputerTitles(force);
    SellComputerProvisions(scratch);
    BuyComputerProvisions(scratch);
}

}  // namespace tessaral
