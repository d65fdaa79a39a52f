/*
 * Picks a special attack for a computer-led unit by building a plan for each usable attack and
 * keeping the best. A plan holds its net count of targets, a score and a closure that performs it,
 * so nothing happens on the field until the choice is made. Fire attacks are tried over every
 * facing or aim, while lightning has a single plan. An empty closure stands for no plan worth
 * making.
 */
#include "battle/skills/special_attack_choice.h"

#include <algorithm>
#include <functional>

#include "battle/rules/fire.h"
#include "battle/skills/special_attacks.h"
#include "battle/state/unit_lists.h"
#include "battle/state/units.h"
#include "framework/base/random.h"

namespace tessaral {
namespace {

// Even a good plan is dropped one time in ten.
constexpr int kUseChance = 90;

// How often the computer hopes to burn a unit that today's roll would spare.
constexpr int kSweepHope = 60;
constexpr int kFireWallHope = 30;
constexpr int kMeteorHope = 70;

/// One way to aim a special attack, and what it promises.
struct Plan {
    int net_targets = 0;  ///< Enemies struck, less friends.
    int score = 0;
    OfficerId first_enemy;
    std::function<void()> carry_out;

    // Needs a net gain, no fewer net targets and a strictly higher score. Against a best of 2
    // targets and score 40, a plan of 3 and 35 loses, and so does one of 1 and 90. Ties keep the
    // earlier plan, so the order of trying matters.
    bool IsBetterThan(const Plan& other) const {
        return net_targets > 0 && net_targets >= other.net_targets && score > other.score;
    }
};

void KeepBetter(Plan& best, Plan plan) {
    if (plan.IsBetterThan(best)) best = std::move(plan);
}

// Each unit adds at least 1, however small. Units of 250 and 95 soldiers give 26 + 10 = 36.
int SumTargetStrength(const OfficerList& units) {
    int sum = 0;
    for (const OfficerId unit : units) sum += GetUnitFightingSoldiers(unit) / 10 + 1;
    return sum;
}

// The size test comes first because the sizes are unsigned and a negative difference would wrap.
// It also guarantees at least one enemy for `front()`. Friends lower the net count but not the
// score.
Plan Weigh(const OfficerList& enemies, const OfficerList& friends, std::function<void()> carry_out) {
    if (enemies.size() <= friends.size()) return {};
    return {static_cast<int>(enemies.size() - friends.size()), SumTargetStrength(enemies), enemies.front(),
            std::move(carry_out)};
}

/// A lone enemy is not worth it when he is the weaker, or when the fire would be at the caster's own feet.
Plan UnlessPetty(OfficerId caster, const Plan& plan) {
    // A net count of 1 can also mean two enemies and one friend; the first enemy listed is then
    // the one judged. An empty plan has a count of 0, so its unset `first_enemy` is never looked
    // up.
    const bool petty =
        plan.net_targets == 1 && (GetUnitFightingSoldiers(plan.first_enemy) < GetUnitFightingSoldiers(caster) ||
                                  UnitDistance(caster, plan.first_enemy) == 1);
    return petty ? Plan{} : plan;
}

// The cell must be able to catch fire and not be alight already. The hope is drawn only when the
// fire roll fails, so it adds units and never removes one.
bool IsLikelyToBurn(OfficerId caster, OfficerId unit, int hope) {
    return IsUnitCellBurnable(unit) && !IsUnitCellBurning(unit) &&
           (RollFireAttack(caster, unit) || ChancePercent(hope));
}

bool StandsOn(OfficerId unit, const std::vector<Cell>& cells) {
    return std::find(cells.begin(), cells.end(), GetUnitPosition(unit)) != cells.end();
}

// Works on its own copy of the list, since the caller filters the same units again for each aim.
OfficerList ThoseOn(OfficerList units, const std::vector<Cell>& cells) {
    std::erase_if(units, [&cells](OfficerId unit) { return !StandsOn(unit, cells); });
    return units;
}

Plan PlanSerpentSweep(OfficerId caster) {
    Plan best;
    for (const Facing facing : kAllFacings) {
        const std::vector<Cell> cells = ListSweepCells(GetUnitPosition(caster), facing);
        const auto is_target = [&](OfficerId unit) {
            return StandsOn(unit, cells) && IsLikelyToBurn(caster, unit, kSweepHope);
        };
        const OfficerList enemies = ListUnitsOnMap(caster, Relation::kEnemies, is_target);
        const OfficerList friends = ListUnitsOnMap(caster, Relation::kFriends, is_target);
        // The closure copies caster and facing because it runs after this loop has ended.
        KeepBetter(best, Weigh(enemies, friends, [=] { DoSerpentSweep(caster, facing); }));
    }
    return UnlessPetty(caster, best);
}

/// An attack that is aimed at a cell.
struct AimedAttack {
    // The greatest distance from the caster at which a unit can still be struck: the reach of the
    // aim plus any spread around it. For the meteor that is 8 + 3 = 11.
    int farthest_target;
    int hope;
    std::vector<Cell> (*list_cells)(Cell from, Cell target);
    bool (*perform)(OfficerId caster, Cell target, Confirm confirm);
};

constexpr AimedAttack kFireWall{kSpecialAttackReach, kFireWallHope, ListFireWallCells, PerformFireWall};
constexpr AimedAttack kMeteor{kSpecialAttackReach + kMeteorRadius, kMeteorHope,
                              [](Cell /*from*/, Cell target) { return ListMeteorCells(target); }, PerformMeteor};

// Which units are likely to burn is drawn once, before the search, so all aims are compared
// against the same units.
Plan FindSpecialAttackCell(OfficerId caster, const AimedAttack& attack) {
    const auto is_target = [&](OfficerId unit) { return IsLikelyToBurn(caster, unit, attack.hope); };
    const OfficerList enemies = ListUnitsWithin(caster, attack.farthest_target, Relation::kEnemies, is_target);
    if (enemies.empty()) return {};
    const OfficerList friends = ListUnitsWithin(caster, attack.farthest_target, Relation::kFriends, is_target);

    Plan best;
    const Cell from = GetUnitPosition(caster);
    // Equal plans do not replace each other, so the random start decides which of several equal
    // aims is taken.
    for (const Cell aim : CellsFromRandomRowAndColumn()) {
        if (aim == from || CellDistance(from, aim) > kSpecialAttackReach) continue;
        const std::vector<Cell> cells = attack.list_cells(from, aim);
        KeepBetter(best, Weigh(ThoseOn(enemies, cells), ThoseOn(friends, cells),
                               [=] { attack.perform(caster, aim, Confirm::kNo); }));
    }
    return UnlessPetty(caster, best);
}

// The count covers every enemy in reach, but the score only those whose roll succeeds. If none
// would be hit the score is 0 and `KeepBetter` rejects the plan. It skips `UnlessPetty`, so
// `first_enemy` can stay empty.
Plan PlanLightning(OfficerId caster) {
    OfficerList targets = ListLightningTargets(caster);
    const int count = static_cast<int>(targets.size());
    std::erase_if(targets, [caster](OfficerId target) { return !RollLightning(caster, target); });
    return {count, SumTargetStrength(targets), kNoOfficer, [caster] { CastLightning(caster, Confirm::kNo); }};
}

}  // namespace

bool AiUseSpecialAttack(OfficerId caster) {
    const auto can_use = [caster](SpecialAttack attack) { return CanUseSpecialAttack(attack, caster); };
    Plan best;
    if (can_use(SpecialAttack::kSerpentSweep)) KeepBetter(best, PlanSerpentSweep(caster));
    if (can_use(SpecialAttack::kFireWall)) KeepBetter(best, FindSpecialAttackCell(caster, kFireWall));
    if (can_use(SpecialAttack::kLightning)) KeepBetter(best, PlanLightning(caster));
    if (can_use(SpecialAttack::kMeteor)) KeepBetter(best, FindSpecialAttackCell(caster, kMeteor));
    // The chance is not rolled when there is no plan. False leaves the caster's stamina and the
    // field untouched.
    if (!best.carry_out || !ChancePercent(kUseChance)) return false;
    best.carry_out();
    return true;
}

}  // namespace tessaral
