/*
 * Decides when a unit spends its action on its own camp: against fire, for wounds, confusion and
 * morale, or on an omen. Each attempt first asks whether the skill can be used at all, then
 * whether the need is great enough, and only then carries it out. The public functions chain these
 * attempts in order of preference. An attempt that returns false has used no skill, so the next
 * one may still be tried.
 */
#include "battle/ai/helping_skills.h"

#include <algorithm>
#include <span>

#include "battle/ai/offensive_skills.h"
#include "battle/ai/situation.h"
#include "battle/skills/divination.h"
#include "battle/skills/special_attack_choice.h"
#include "battle/skills/support.h"
#include "battle/skills/weather_skills.h"
#include "battle/state/field.h"
#include "battle/state/unit_lists.h"
#include "battle/state/units.h"
#include "core/rules/ordering.h"
#include "framework/base/arithmetic.h"
#include "framework/base/random.h"

namespace tessaral {
namespace {

constexpr int kHighWoundedShare = 30;
constexpr int kLowMorale = 50;
/// With an enemy this near there is no time for speeches.
constexpr int kEnemyAtHand = 5;
constexpr int kBearableFires = 4;
constexpr int kSkipDivinationChance = 90;

bool HasFriendWho(OfficerId unit, const UnitTest& test) {
    return !ListUnitsOnMap(unit, Relation::kFriends, test).empty();
}

/// A fire under an enemy is welcome.
bool IsFireThreatening(OfficerId unit) {
    int fires = 0;
    // Burning free cells are counted, fires under enemies are passed over, and one under a unit of
    // the same camp settles the matter at once. Three free cells and two under enemies make 3,
    // which is bearable; five free ones are not.
    for (const CellOffset offset : std::span(kNeighbourOffsets).first(kBlockOfNine)) {
        const Cell cell = GetUnitPosition(unit) + offset;
        if (!IsCellBurning(cell)) continue;
        if (!IsCellOccupied(cell)) {
            ++fires;
        } else if (AreSameCamp(unit, GetUnitAtCell(cell))) {
            return true;
        }
    }
    return fires > kBearableFires;
}

bool IsWoundedShareHigh(const OfficerList& units) {
    int soldiers = 0;
    int wounded = 0;
    for (const OfficerId unit : units) {
        // Each unit is divided by ten before adding, so fewer than ten wounded in one unit count
        // as none. 1000 soldiers and 500 wounded become 100 and 50, which is above the limit.
        soldiers += GetOfficerSoldiers(unit) / 10;
        wounded += GetUnitWounded(unit) / 10;
    }
    return RatioPercent(wounded, soldiers) > kHighWoundedShare;
}

bool CanHermitCureRecover(OfficerId unit, const OfficerList& friends) {
    // One friend with a successful roll is enough. Friends who are neither confused nor done with
    // their action are not rolled for.
    return std::any_of(friends.begin(), friends.end(), [unit](OfficerId ally) {
        return (IsUnitConfused(ally) && RollHermitCureOfConfusion(unit, ally)) ||
               (HasUnitActed(ally) && RollHermitCureSecondAction(unit, ally));
    });
}

bool AiTryHeal(OfficerId unit) {
    if (!CanUseHeal(unit) || !IsWoundedShareHigh(ListHealTargets(unit))) return false;
    HealUnits(unit, ListHealTargets(unit));
    return true;
}

bool AiTryRestoreOrder(OfficerId unit) {
    if (!CanUseRestoreOrder(unit)) return false;
    RestoreOrder(unit, ListRestoreOrderTargets(unit));
    return true;
}

bool AiTryHermitCure(OfficerId unit) {
    if (!CanUseHermitCure(unit)) return false;
    const OfficerList friends = ListUnitsOnMap(unit, Relation::kFriends);
    if (!IsWoundedShareHigh(friends) && !CanHermitCureRecover(unit, friends)) return false;
    HermitCure(unit, friends);
    return true;
}

/// Rallies the targets when all of them are disheartened, or when a friend within earshot is confused.
bool TryRally(OfficerId unit, OfficerList targets, bool friend_confused, void (*rally)(OfficerId, const OfficerList&)) {
    const OfficerId enemy = GetAiSituation().nearest_enemy;
    if (!IsNoOfficer(enemy) && UnitDistance(unit, enemy) <= kEnemyAtHand) return false;
    // The highest morale comes first, so the front speaks for all: 45 and 40 call for a speech, 70
    // and 40 do not unless a friend is confused. The list must not be empty.
    SortOfficersByKey(targets, GetOfficerMorale);
    if (GetOfficerMorale(targets.front()) >= kLowMorale && !friend_confused) return false;
    rally(unit, targets);
    return true;
}

bool AiTryEncourage(OfficerId unit) {
    return CanUseEncourage(unit) &&
           TryRally(unit, ListEncourageTargets(unit), HasFriendWho(unit, IsUnitConfused), Encourage);
}

bool AiTryInspire(OfficerId unit) {
    return CanUseInspire(unit) &&
           TryRally(unit, ListInspireTargets(unit), !ListRestoreOrderTargets(unit).empty(), Inspire);
}

bool AiTryDivination(OfficerId unit) {
    // Passed up nine times in ten, even when the skill is ready.
    if (!CanUseDivination(unit) || ChancePercent(kSkipDivinationChance)) return false;
    Divine(unit, DrawOmen(unit));
    return true;
}

}  // namespace

bool AiTryWeatherSkills(OfficerId unit) {
    // Extinguishing answers to the fires around the unit itself, while both rain skills need a
    // friend whose own cell burns. The weather change is reached only by a unit that cannot pray
    // for rain.
    if (CanUseExtinguish(unit) && IsFireThreatening(unit)) {
        ExtinguishFires(unit);
    } else if (CanUsePrayForRain(unit) && HasFriendWho(unit, IsUnitCellBurning)) {
        PrayForRain(unit);
    } else if (CanUseChangeWeather(unit) && HasFriendWho(unit, IsUnitCellBurning)) {
        ApplyWeatherChange(unit, Weather::kHeavyRain);
    } else {
        return false;
    }
    return true;
}

bool AiTryRecoverySkills(OfficerId unit) {
    return AiTryHeal(unit) || AiTryRestoreOrder(unit) || AiUseSpecialAttack(unit) || AiTryHermitCure(unit) ||
           AiTryEncourage(unit) || AiTryInspire(unit);
}

bool AiTrySupportSkills(OfficerId unit) {
    return AiTryHermitCure(unit) || AiTryEncourage(unit) || AiTryInspire(unit) || AiTryDivination(unit) ||
           AiTryVolley(unit) || AiTryAmbush(unit);
}

}  // namespace tessaral
