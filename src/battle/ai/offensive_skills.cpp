/*
 * Weighs a unit's offensive skills against what a plain attack would do and uses the first that
 * pays. Tricks against one enemy and skills against an area are described by small tables of
 * functions, which TryTrick and TryAreaSkill run through the same steps: may it be used, whom
 * would it hit, does an ordinary attack promise more. Rouse and volley instead estimate the losses
 * on both sides and turn the enemy's share into a chance. A skill that is turned down leaves the
 * unit free to try the next.
 */
#include "battle/ai/offensive_skills.h"

#include <algorithm>
#include <optional>

#include "battle/rules/abilities.h"
#include "battle/rules/damage.h"
#include "battle/rules/facing.h"
#include "battle/rules/fire.h"
#include "battle/rules/rolls.h"
#include "battle/skills/area_skills.h"
#include "battle/skills/feats.h"
#include "battle/skills/tricks.h"
#include "battle/state/unit_lists.h"
#include "battle/state/units.h"
#include "core/records/game_state.h"
#include "core/rules/ordering.h"
#include "framework/base/arithmetic.h"
#include "framework/base/random.h"

namespace tessaral {
namespace {

/// What a hit of an area skill is reckoned at, in soldiers.
constexpr int kAreaHitWorth = 2000;
constexpr int kMostConfusionWorth = 1500;
// The enemy's share of all losses from which a feat is considered.
constexpr int kLeastRouseGain = 50;
constexpr int kLeastVolleyGain = 80;
constexpr int kVolleyRulerBonus = 500;

using PairValue = int (*)(OfficerId unit, OfficerId target);

/// Above the lowest level the computer knows today's rolls beforehand; at the lowest it guesses, and may fail.
bool Guesses() { return GetDifficulty() == kDifficultyEasy; }

bool AiSkillRoll(int chance, OfficerId unit, OfficerId target) {
    // A seeded roll repeats its answer for the same chance and pair, so a target found by
    // PickSkillTarget passes here too. At the lowest level this is a fresh roll that can still
    // drop the trick.
    return Guesses() ? ChancePercent(chance) : SeededChance(chance, unit, target);
}

bool AttackBeatsSkill(OfficerId unit, OfficerId target, int worth) {
    const int distance = UnitDistance(unit, target);
    // A tie favours the skill: against a worth of 1500, arrows must promise more than 1500. If
    // they fall short, an adjacent target is still judged by melee.
    if (distance <= GetUnitRange(unit) && ExpectedArrowLoss(unit, target) > worth) return true;
    if (distance != 1) return false;
    const Facing facing = GetUnitFacing(unit);
    // The blow is reckoned with the unit facing its target. The old facing is put back afterwards
    // and nothing is redrawn, so the question leaves no trace.
    TurnUnitToward(unit, target, Redraw::kNo);
    const int loss = ExpectedUnitLoss(unit, target, kMeleeBlow);
    SetUnitFacing(unit, facing);
    return loss > worth;
}

OfficerList ListAdjacentEnemies(OfficerId unit) { return ListAdjacentUnits(unit, Relation::kEnemies); }

// Tricks against one enemy

struct TrickChoice {
    bool (*can_use)(OfficerId unit);
    OfficerList (*list_targets)(OfficerId unit);
    PairValue chance;
    PairValue worth;
    void (*use)(OfficerId unit, OfficerId target);
    bool can_be_turned_back = false;
    // Skips the roll in TryTrick; the chance still serves to find a target.
    bool never_misses = false;
};

constexpr TrickChoice kRockfall{
    .can_use = CanUseRockfall,
    .list_targets = ListAdjacentEnemies,
    .chance = [](OfficerId, OfficerId target) { return HasFightingSoldiers(target) ? kPercent : 0; },
    .worth = RockfallLoss,
    .use = Rockfall,
    .never_misses = true,
};

constexpr TrickChoice kInfighting{
    .can_use = CanUseInfighting,
    .list_targets = ListInfightingTargets,
    .chance = InfightingChance,
    .worth = [](OfficerId, OfficerId target) { return GetUnitFightingSoldiers(target) * 4 / 5; },
    .use = TryInfighting,
    .can_be_turned_back = true,
};

// Worth an eighth of the target up to the cap: 8000 fighting soldiers count as 1000, 12000 or more
// as 1500.
constexpr TrickChoice kConfusion{
    .can_use = CanUseConfusion,
    .list_targets = ListConfusionTargets,
    .chance = ConfusionChance,
    .worth = [](OfficerId,
                OfficerId target) { return std::min(GetUnitFightingSoldiers(target) / 8, kMostConfusionWorth); },
    .use = ConfuseTarget,
    .can_be_turned_back = true,
};

constexpr TrickChoice kAmbush{
    .can_use = CanUseAmbush,
    .list_targets = ListAmbushTargets,
    .chance = AmbushChance,
    .worth = AmbushLoss,
    .use = Ambush,
};

OfficerList ListFireTargets(OfficerId unit) {
    // Enemies already standing in fire are left out, so no fire is spent on a burning cell.
    return ListAdjacentUnits(unit, Relation::kEnemies, [](OfficerId enemy) { return !IsUnitCellBurning(enemy); });
}

constexpr TrickChoice kFireAttack{
    .can_use = CanUseFireAttack,
    .list_targets = ListFireTargets,
    .chance = FireChance,
    .worth = [](OfficerId, OfficerId target) { return FireWounds(target); },
    .use = [](OfficerId unit, OfficerId target) { FireAttackOnCell(unit, GetUnitPosition(target)); },
    .can_be_turned_back = true,
};

/// The largest unit on which the trick looks like working.
OfficerId PickSkillTarget(OfficerId unit, const TrickChoice& trick) {
    OfficerList targets = trick.list_targets(unit);
    SortOfficersByKey(targets, GetUnitFightingSoldiers);
    for (const OfficerId target : targets) {
        if (trick.can_be_turned_back && !Guesses() && IsSkillTurnedBack(target)) continue;
        const int chance = trick.chance(unit, target);
        // At the lowest level either a random roll or the seeded one can pick the target; above it
        // only the seeded roll counts.
        if ((Guesses() && ChancePercent(chance)) || SeededChance(chance, unit, target)) return target;
    }
    return kNoOfficer;
}

bool TryTrick(OfficerId unit, const TrickChoice& trick) {
    if (!trick.can_use(unit)) return false;
    const OfficerId target = PickSkillTarget(unit, trick);
    if (IsNoOfficer(target)) return false;
    if (!trick.never_misses && !AiSkillRoll(trick.chance(unit, target), unit, target)) return false;
    // Only the picked target is weighed. If a plain attack on it promises more, the trick is
    // dropped without trying a smaller enemy.
    if (AttackBeatsSkill(unit, target, trick.worth(unit, target))) return false;
    trick.use(unit, target);
    return true;
}

// Skills against an area

struct AreaChoice {
    AreaSkill skill;
    PairValue chance;
    /// The formations that lose only half.
    std::optional<TerrainType> at_home = std::nullopt;
};

int WaterHitChance(OfficerId /*unit*/, OfficerId target) {
    return HasFightingSoldiers(target) && !OfficerHasBattleSkill(target, Skill::kWaterGod) ? kPercent : 0;
}

int SandfallHitChance(OfficerId unit, OfficerId target) {
    return HasFightingSoldiers(target) ? SandfallChance(unit, target) : 0;
}

constexpr AreaChoice kIllusion{AreaSkill::kIllusion, IllusionChance};
constexpr AreaChoice kSorcery{AreaSkill::kSorcery, SorceryChance};
constexpr AreaChoice kWaterAttack{AreaSkill::kWaterAttack, WaterHitChance, TerrainType::kWater};
constexpr AreaChoice kSandfall{AreaSkill::kSandfall, SandfallHitChance, TerrainType::kHills};

/// Two hits are always worth it.
bool TryAreaSkill(OfficerId unit, const AreaChoice& choice) {
    if (!CanUseAreaSkill(choice.skill, unit)) return false;
    const OfficerList targets = ListAreaSkillTargets(choice.skill, unit);
    const auto hits = std::count_if(targets.begin(), targets.end(), [&](OfficerId target) {
        return SeededChance(choice.chance(unit, target), unit, target);
    });
    // An unset `at_home` equals no terrain, so illusion and sorcery stay at 2000, while water
    // attack and sandfall can drop to 1000.
    const int worth = GetOfficerFormationTerrain(targets.front()) == choice.at_home ? kAreaHitWorth / 2 : kAreaHitWorth;
    if (hits == 0 || (hits == 1 && AttackBeatsSkill(unit, targets.front(), worth))) return false;
    CastAreaSkillWithSpeech(choice.skill, unit, targets);
    return true;
}

// Feats of arms. A gain is the enemy's share of all losses, and also the chance that the feat is dared.

int RouseGain(OfficerId unit, const OfficerList& enemies) {
    int dealt = 0;
    int left = GetUnitFightingSoldiers(unit);
    for (const OfficerId enemy : enemies) {
        const int loss = ExpectedUnitLoss(unit, enemy, kMeleeBlow);
        dealt = AddClamped(dealt, loss, kMaxU16);
        // Each enemy strikes back with what the blow leaves it, at what earlier enemies have left
        // of the unit. Dealing 1500 and losing 1000 makes 1500 of 2500, a gain of 60.
        left -= ComputeUnitLoss(enemy, unit, GetUnitFightingSoldiers(enemy) - loss, left, kMeleeBlow);
    }
    return RatioPercent(dealt, GetUnitFightingSoldiers(unit) - left);
}

bool AiTryRouse(OfficerId unit) {
    if (!CanUseRouse(unit)) return false;
    const OfficerList enemies = ListAdjacentEnemies(unit);
    if (enemies.size() < 2) return false;
    const int gain = RouseGain(unit, enemies);
    if (gain < kLeastRouseGain || !ChancePercent(gain)) return false;
    Rouse(unit);
    return true;
}

int VolleyHitWorth(OfficerId unit, OfficerId target) {
    const int loss = ExpectedArrowLoss(unit, target);
    // A loss of 300 counts as 31 and one of 5 as 1, so small losses do not vanish. A ruler's bonus
    // is added even when no loss is expected.
    return (loss == 0 ? 0 : loss / 10 + 1) + (IsOfficerRuler(target) ? kVolleyRulerBonus : 0);
}

int VolleyGain(OfficerId unit, const OfficerList& targets) {
    int enemy_loss = 0;
    int friendly_loss = 0;
    int enemies_hit = 0;
    for (const OfficerId target : targets) {
        if (HasRattanArmour(target)) continue;
        if (AreEnemyCamps(unit, target)) {
            enemy_loss += VolleyHitWorth(unit, target);
            ++enemies_hit;
        } else if (SeededChance(VolleyFriendlyFireChance(unit), unit, target)) {
            friendly_loss += VolleyHitWorth(unit, target);
        }
    }
    // A volley needs two enemies without rattan armour. 240 against 60 gives 80, just enough; if
    // the friend hit is a ruler, 60 becomes 560 and the gain falls to 30.
    return enemy_loss == 0 || enemies_hit < 2 ? 0 : RatioPercent(enemy_loss, friendly_loss);
}

}  // namespace

bool AiTryAttackSkills(OfficerId unit) {
    // The order is the preference, and the chain ends at the first skill used.
    return TryAreaSkill(unit, kIllusion) || TryAreaSkill(unit, kSorcery) || TryAreaSkill(unit, kWaterAttack) ||
           TryTrick(unit, kRockfall) || TryAreaSkill(unit, kSandfall) || TryTrick(unit, kInfighting) ||
           TryTrick(unit, kConfusion) || AiTryAmbush(unit) || TryTrick(unit, kFireAttack) || AiTryRouse(unit) ||
           AiTryVolley(unit);
}

bool AiTryVolley(OfficerId unit) {
    if (!CanUseVolley(unit)) return false;
    const OfficerList targets = ListVolleyTargets(unit);
    const int gain = VolleyGain(unit, targets);
    // The gain doubles as the chance, so at 80 one volley in five is held back.
    if (gain < kLeastVolleyGain || !ChancePercent(gain)) return false;
    CastVolley(unit, targets);
    return true;
}

bool AiTryAmbush(OfficerId unit) { return TryTrick(unit, kAmbush); }

}  // namespace tessaral
