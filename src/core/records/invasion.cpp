/*
 * Holds the city, the two sides, the quiet flag and the soldier figures of one invasion in a
 * single shared object, which the accessors read and write without checking the values.
 */
#include "core/records/invasion.h"
#include "framework/base/run_state.h"

namespace tessaral {
namespace {

// Until they are set, the city and both sides are none and the figures are zero.
struct Invasion {
    CityId city;
    ForceId defender;
    ForceId attacker;
    bool quiet = false;
    int attack_soldiers = 0;
    int defence_estimate = 0;
};

RunState<Invasion> invasion;

}  // namespace

CityId BattleCity() { return invasion->city; }
ForceId BattleDefender() { return invasion->defender; }
ForceId BattleAttacker() { return invasion->attacker; }
void SetBattleCity(CityId city) { invasion->city = city; }
void SetBattleDefender(ForceId force) { invasion->defender = force; }
void SetBattleAttacker(ForceId force) { invasion->attacker = force; }

bool QuietBattle() { return invasion->quiet; }
void SetQuietBattle(bool quiet) { invasion->quiet = quiet; }

int InvasionAttackSoldiers() { return invasion->attack_soldiers; }
int InvasionDefenceEstimate() { return invasion->defence_estimate; }

// Leaves the city, the sides and the quiet flag as they were.
void SetInvasionFigures(int attack_soldiers, int defence_estimate) {
    invasion->attack_soldiers = attack_soldiers;
    invasion->defence_estimate = defence_estimate;
}

}  // namespace tessaral
