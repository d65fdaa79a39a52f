/*
 * Tracks the acting force and ruler for the run, and keeps the month's turn order and turn index
 * in the game state. Once the order is built and the index set, GetTurnForce and AdvanceTurnIndex
 * step through it until kNoForce appears.
 */
#include "core/records/turn.h"

#include <algorithm>

#include "core/records/city.h"
#include "core/records/force.h"
#include "core/rules/queries.h"
#include "core/rules/territory.h"
#include "framework/base/run_state.h"

namespace tessaral {
namespace {

// In hundreds, so the cap is 5,000,000 soldiers.
constexpr int kMaxSoldierHundreds = 50000;

RunState<ForceId> current_force;
RunState<OfficerId> current_ruler;

void NoteSoldiers(ForceId force) {
    int hundreds = 0;
    for (CityId city : ListForceCityChain(force)) hundreds += GetCitySoldierHundreds(city);
    SetForceSoldierHundreds(force, std::min(hundreds, kMaxSoldierHundreds));
}

}  // namespace

ForceId CurrentForce() { return *current_force; }
OfficerId CurrentRuler() { return *current_ruler; }
// Leaves the ruler as he was; the two are set separately.
void SetCurrentForce(ForceId force) { *current_force = force; }
void SetCurrentRuler(OfficerId ruler) { *current_ruler = ruler; }

// Does not touch the turn index, which the caller sets.
void BuildForceTurnOrder() {
    ForceList forces = CollectAllForces();
    for (ForceId force : forces) NoteSoldiers(force);
    ShuffleForceList(forces);

    auto& order = Game().state.turn_order;
    // Clears last month's entries, so that with three forces index 3 gives kNoForce.
    order.fill(kNoForce);
    std::copy(forces.begin(), forces.end(), order.begin());
}

void SetTurnIndex(int index) { Game().state.turn_index = index; }

void AdvanceTurnIndex() { ++Game().state.turn_index; }

ForceId GetTurnForce() {
    const GameState& state = Game().state;
    return state.turn_index < state.turn_order.size() ? state.turn_order[state.turn_index] : kNoForce;
}

}  // namespace tessaral
