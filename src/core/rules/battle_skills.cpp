/*
 * Decides whether an officer can use a skill in battle, either because he has learned it or
 * because a treasure he owns lends it. Lent skills come from a fixed table, and two of them also
 * from maps that depend on where the battle is fought.
 */
#include "core/rules/battle_skills.h"

#include "core/records/geography.h"
#include "core/records/invasion.h"
#include "core/records/items.h"
#include "core/records/officer.h"

namespace tessaral {
namespace {

struct SkillGrant {
    Skill skill;
    ItemId item;
};

// A skill may have several rows, and any one of its items is enough. One item may also lend
// several skills, as kRedHare does with three.
constexpr SkillGrant kSkillGrants[] = {
    {Skill::kHermitCure, item::kWayOfGreatPeace},
    {Skill::kHeal, item::kBlueBagBook},
    {Skill::kIllusion, item::kBookOfConcealment},
    {Skill::kSorcery, item::kArtsOfGreatPeace},
    {Skill::kRapidAttack, item::kRedHare},
    {Skill::kRapidAttack, item::kDilu},
    {Skill::kRapidAttack, item::kFlyingLightning},
    {Skill::kForcedMarch, item::kRedHare},
    {Skill::kForcedMarch, item::kDilu},
    {Skill::kForcedMarch, item::kShadowRunner},
    {Skill::kComposure, item::kArtOfWar},
    {Skill::kComposure, item::kMengdeNewBook},
    {Skill::kTactician, item::kTwentyFourChapters},
    {Skill::kWaterGod, item::kArtOfWar},
    {Skill::kCounterPlot, item::kArtOfWar},
    {Skill::kCounterPlot, item::kSixTeachings},
    {Skill::kMountedArchery, item::kRedHare},
};

// BattleCity must already name the battlefield, or the wrong region is tested.
bool HasMapOfBattlefield(OfficerId officer) {
    return (IsShuCity(BattleCity()) && DoesOfficerOwnItem(officer, item::kMapOfShu)) ||
           (IsNanmanCity(BattleCity()) && DoesOfficerOwnItem(officer, item::kMapOfNanman));
}

}  // namespace

bool HasItemGrantedSkill(OfficerId officer, Skill skill) {
    // Without treasures neither the table nor the maps can help, so both are skipped.
    if (GetOfficerItemSet(officer) == 0) return false;
    for (const SkillGrant& grant : kSkillGrants) {
        if (grant.skill == skill && DoesOfficerOwnItem(officer, grant.item)) return true;
    }
    // The maps lend only these two skills, so for others the battlefield is not looked at.
    return (skill == Skill::kRapidAttack || skill == Skill::kForcedMarch) && HasMapOfBattlefield(officer);
}

bool OfficerHasBattleSkill(OfficerId officer, Skill skill) {
    return HasOfficerSkill(officer, skill) || HasItemGrantedSkill(officer, skill);
}

}  // namespace tessaral
