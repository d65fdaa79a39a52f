// Reading and changing one officer. Add... stops at the field's cap and Sub... at 0; both give the new value.
// To move an officer between cities, lists or forces, use core/rules/rosters.h.
#pragma once

#include <string>
#include <string_view>

#include "core/records/game_records.h"
#include "core/records/stock.h"

namespace tessaral {

/// A number without a slot, kNoOfficer included, reaches the last slot.
constexpr std::size_t OfficerSlotIndex(OfficerId o) { return o.valid() ? o.index() : kOfficerCount - 1; }

inline OfficerRecord& GetOfficerRecord(OfficerId o) { return Game().officers[OfficerSlotIndex(o)]; }
inline OfficerProfile& GetOfficerProfile(OfficerId o) { return Game().officer_profiles[OfficerSlotIndex(o)]; }
inline OfficerExtra& GetOfficerExtra(OfficerId o) { return Game().officer_extras[OfficerSlotIndex(o)]; }

inline void ResetOfficerExtra(OfficerId o) { GetOfficerExtra(o) = {}; }
void CopyOfficerFromBuffers(OfficerId o, const OfficerData& data);
OfficerData CopyOfficerToBuffers(OfficerId o);

// Identity

/// Also names the generic persons; empty for kNoOfficer.
std::string GetOfficerName(OfficerId o);
/// The name in the middle of 8 columns.
std::string GetOfficerNameCentred(OfficerId o);
inline std::string GetOfficerStyleName(OfficerId o) { return GetOfficerProfile(o).style_name; }
/// Also for the generic persons; kNoPerson for kNoOfficer.
PersonId GetOfficerPortrait(OfficerId o);
inline bool IsOfficerFemale(OfficerId o) { return GetOfficerProfile(o).female; }
inline bool IsOfficerRoughSpoken(OfficerId o) { return GetOfficerRecord(o).rough_spoken; }
inline int GetOfficerBirthValue(OfficerId o) { return GetOfficerProfile(o).birth_value; }
inline void SetOfficerBirthValue(OfficerId o, int value) { GetOfficerProfile(o).birth_value = value; }
/// He is 1 in the year of his birth. Unsigned 16 bits: the unborn come out very old.
int GetOfficerAge(OfficerId o);
/// `a` when they are of one age.
OfficerId GetOlderOfficer(OfficerId a, OfficerId b);
inline int GetOfficerDebutMode(OfficerId o) { return GetOfficerRecord(o).debut_mode; }
inline void SetOfficerDebutMode(OfficerId o, int value) { GetOfficerRecord(o).debut_mode = value; }

// Kin and affinity. Nobody has kin while Fiction::kBloodRelations is on.

inline int GetOfficerClan(OfficerId o) { return GetOfficerProfile(o).clan; }
inline void SetOfficerClan(OfficerId o, int value) { GetOfficerProfile(o).clan = value; }
inline PersonId GetOfficerRelative(OfficerId o) { return GetOfficerProfile(o).relative; }
inline void SetOfficerRelative(OfficerId o, PersonId person) { GetOfficerProfile(o).relative = person; }
bool AreOfficersSameClan(OfficerId a, OfficerId b);
bool HaveSameRelative(OfficerId a, OfficerId b);
/// The elder of the two is the younger's relative.
bool AreOfficersRelated(OfficerId a, OfficerId b);
inline int GetOfficerCompatibility(OfficerId o) { return GetOfficerProfile(o).compatibility; }
inline void SetOfficerCompatibility(OfficerId o, int value) { GetOfficerProfile(o).compatibility = value; }
/// 0 for kindred spirits, up to 75.
int GetCompatibilityDistance(OfficerId a, OfficerId b);

// Traits; officer_record.h says what each does.

/// Trait A, 0..15.
inline int GetOfficerHonour(OfficerId o) { return GetOfficerProfile(o).honour; }
inline void SetOfficerHonour(OfficerId o, int value) { GetOfficerProfile(o).honour = value; }
/// Trait B, 0..15.
inline int GetOfficerAmbition(OfficerId o) { return GetOfficerProfile(o).ambition; }
inline void SetOfficerAmbition(OfficerId o, int value) { GetOfficerProfile(o).ambition = value; }
/// Trait C, 0..7.
inline int GetOfficerCalm(OfficerId o) { return GetOfficerProfile(o).calm; }
inline void SetOfficerCalm(OfficerId o, int value) { GetOfficerProfile(o).calm = value; }
/// Trait D, 0..7.
inline int GetOfficerValour(OfficerId o) { return GetOfficerProfile(o).valour; }
inline void SetOfficerValour(OfficerId o, int value) { GetOfficerProfile(o).valour = value; }
/// Trait E, 0..7.
inline int GetOfficerLifespan(OfficerId o) { return GetOfficerRecord(o).lifespan; }
inline void SetOfficerLifespan(OfficerId o, int value) { GetOfficerRecord(o).lifespan = value; }
/// Trait F, 0..3.
inline int GetOfficerFortune(OfficerId o) { return GetOfficerRecord(o).fortune; }
inline void SetOfficerFortune(OfficerId o, int value) { GetOfficerRecord(o).fortune = value; }

// Station

inline OfficerStatus GetOfficerStatus(OfficerId o) { return GetOfficerRecord(o).status; }
inline void SetOfficerStatus(OfficerId o, OfficerStatus status) { GetOfficerRecord(o).status = status; }
inline bool IsOfficerStrategist(OfficerId o) { return GetOfficerStatus(o) == OfficerStatus::kStrategist; }
inline bool IsOfficerInTraining(OfficerId o) { return GetOfficerStatus(o) == OfficerStatus::kInTraining; }
inline bool IsOfficerFree(OfficerId o) { return GetOfficerStatus(o) == OfficerStatus::kFree; }
inline bool IsOfficerUndiscovered(OfficerId o) { return GetOfficerStatus(o) == OfficerStatus::kUndiscovered; }
inline bool IsOfficerOnStandby(OfficerId o) { return GetOfficerStatus(o) == OfficerStatus::kStandby; }
inline bool IsOfficerDead(OfficerId o) { return GetOfficerStatus(o) == OfficerStatus::kDead; }
/// A ruler, a strategist or an ordinary officer.
inline bool IsOfficerServing(OfficerId o) { return GetOfficerStatus(o) <= OfficerStatus::kOfficer; }
/// Neither dead nor on standby.
inline bool IsOfficerInPlay(OfficerId o) { return GetOfficerStatus(o) < OfficerStatus::kStandby; }

inline CityId GetOfficerCity(OfficerId o) { return IsNoOfficer(o) ? kNoCity : GetOfficerRecord(o).city; }
inline void SetOfficerCity(OfficerId o, CityId city) { GetOfficerRecord(o).city = city; }
inline ForceId GetOfficerForce(OfficerId o) { return IsNoOfficer(o) ? kNoForce : GetOfficerRecord(o).force; }
inline void SetOfficerForce(OfficerId o, ForceId force) { GetOfficerRecord(o).force = force; }
inline OfficerId GetNextOfficerInList(OfficerId o) { return GetOfficerRecord(o).next; }
inline RankId GetOfficerGeneralRank(OfficerId o) { return GetOfficerRecord(o).rank; }
inline void SetOfficerGeneralRank(OfficerId o, RankId rank) { GetOfficerRecord(o).rank = rank; }
inline bool IsOfficerGovernor(OfficerId o) { return GetOfficerRecord(o).governor; }
inline void SetOfficerGovernor(OfficerId o) { GetOfficerRecord(o).governor = true; }
inline void ClearOfficerGovernor(OfficerId o) { GetOfficerRecord(o).governor = false; }

/// The ruler of his force; none when he has no force.
OfficerId GetOfficerRuler(OfficerId o);
/// His force names him as its ruler.
inline bool IsOfficerRuler(OfficerId o) { return GetOfficerRuler(o) == o; }
bool IsOfficerEmperor(OfficerId o);
bool IsOfficerOfPlayerForce(OfficerId o);
bool IsOfficerForceAdvisor(OfficerId o);

// Duties

/// Whether he holds any of them.
inline bool TestOfficerDutyBits(OfficerId o, Duty duties) { return HasAny(GetOfficerRecord(o).duties, duties); }
inline void SetOfficerDutyBits(OfficerId o, Duty duties) { GetOfficerRecord(o).duties |= duties; }
/// Gives him these and no others.
inline void SetOfficerDuty(OfficerId o, Duty duties) { GetOfficerRecord(o).duties = duties; }
/// Office::kSpecial when he holds no duty.
Office GetOfficerDuty(OfficerId o);
/// Not for Office::kRuler.
constexpr Duty GetOfficeDuty(Office office) { return static_cast<Duty>(1 << ToNumber(office)); }
/// "軍事", "人事", ..., "君主".
std::string_view GetOfficeName(Office office);

// Abilities. Set... and Add... change the base value; the plain getters count ailments and treasures and may pass 100.

int GetOfficerWar(OfficerId o);
/// Weakened by his ailment, without his weapon.
int GetOfficerAilingWar(OfficerId o);
inline int GetOfficerBaseWar(OfficerId o) { return GetOfficerRecord(o).war; }
inline void SetOfficerWar(OfficerId o, int value) { GetOfficerRecord(o).war = value; }
inline int AddOfficerWar(OfficerId o, int amount) { return RaiseStock(GetOfficerRecord(o).war, amount, kMaxAbility); }

int GetOfficerIntelligence(OfficerId o);
inline int GetOfficerBaseIntelligence(OfficerId o) { return GetOfficerRecord(o).intelligence; }
inline void SetOfficerIntelligence(OfficerId o, int value) { GetOfficerRecord(o).intelligence = value; }
inline int AddOfficerIntelligence(OfficerId o, int amount) {
    return RaiseStock(GetOfficerRecord(o).intelligence, amount, kMaxAbility);
}

int GetOfficerPolitics(OfficerId o);
inline int GetOfficerBasePolitics(OfficerId o) { return GetOfficerRecord(o).politics; }
inline void SetOfficerPolitics(OfficerId o, int value) { GetOfficerRecord(o).politics = value; }
inline int AddOfficerPolitics(OfficerId o, int amount) {
    return RaiseStock(GetOfficerRecord(o).politics, amount, kMaxAbility);
}

int GetOfficerCharm(OfficerId o);
inline int GetOfficerBaseCharm(OfficerId o) { return GetOfficerRecord(o).charm; }
inline void SetOfficerCharm(OfficerId o, int value) { GetOfficerRecord(o).charm = value; }
inline int AddOfficerCharm(OfficerId o, int amount) {
    return RaiseStock(GetOfficerRecord(o).charm, amount, kMaxAbility);
}

// Career

inline int GetOfficerFame(OfficerId o) { return GetOfficerRecord(o).fame; }
inline void SetOfficerFame(OfficerId o, int value) { GetOfficerRecord(o).fame = value; }
inline int AddOfficerFame(OfficerId o, int amount) { return RaiseStock(GetOfficerRecord(o).fame, amount, kMaxFame); }

inline int GetOfficerExperience(OfficerId o) { return GetOfficerRecord(o).experience; }
inline void SetOfficerExperience(OfficerId o, int value) { GetOfficerRecord(o).experience = value; }
inline int AddOfficerExperience(OfficerId o, int amount) {
    return RaiseStock(GetOfficerRecord(o).experience, amount, kMaxExperience);
}

inline int GetOfficerLoyalty(OfficerId o) { return GetOfficerRecord(o).loyalty; }
inline void SetOfficerLoyalty(OfficerId o, int value) { GetOfficerRecord(o).loyalty = value; }
inline int AddOfficerLoyalty(OfficerId o, int amount) {
    return RaiseStock(GetOfficerRecord(o).loyalty, amount, kMaxLoyalty);
}
inline int SubOfficerLoyalty(OfficerId o, int amount) { return LowerStock(GetOfficerRecord(o).loyalty, amount); }
inline bool IsOfficerDiscontent(OfficerId o) { return GetOfficerRecord(o).discontent; }
inline void SetOfficerDiscontent(OfficerId o) { GetOfficerRecord(o).discontent = true; }
inline void ClearOfficerDiscontent(OfficerId o) { GetOfficerRecord(o).discontent = false; }
inline ForceId GetOfficerShunnedForce(OfficerId o) {
    return IsNoOfficer(o) ? kNoForce : GetOfficerExtra(o).shunned_force;
}
inline void SetOfficerShunnedForce(OfficerId o, ForceId force) { GetOfficerExtra(o).shunned_force = force; }

inline int GetOfficerTrainingMonths(OfficerId o) { return GetOfficerExtra(o).training_months; }
inline void SetOfficerTrainingMonths(OfficerId o, int value) { GetOfficerExtra(o).training_months = value; }
inline int DecrementOfficerTrainingMonths(OfficerId o) { return LowerStock(GetOfficerExtra(o).training_months, 1); }

// Condition

inline int GetOfficerVigour(OfficerId o) { return GetOfficerExtra(o).vigour; }
inline void SetOfficerVigour(OfficerId o, int value) { GetOfficerExtra(o).vigour = value; }
inline int AddOfficerVigour(OfficerId o, int amount) {
    return RaiseStock(GetOfficerExtra(o).vigour, amount, kMaxVigour);
}
inline int SubOfficerVigour(OfficerId o, int amount) { return LowerStock(GetOfficerExtra(o).vigour, amount); }
inline bool HasOfficerActed(OfficerId o) { return GetOfficerRecord(o).acted; }
inline void SetOfficerActed(OfficerId o) { GetOfficerRecord(o).acted = true; }
inline void ClearOfficerActed(OfficerId o) { GetOfficerRecord(o).acted = false; }

inline int GetOfficerAilment(OfficerId o) { return GetOfficerExtra(o).ailment; }
/// Any level but 0 also takes all his vigour.
void SetOfficerAilment(OfficerId o, int level);
/// Gives the new level. Unlike falling ill, getting better leaves his vigour alone.
int DecrementOfficerAilment(OfficerId o);

// Troops. An officer left without soldiers has no training and no morale either.

inline int GetOfficerSoldiers(OfficerId o) { return GetOfficerRecord(o).soldiers; }
void SetOfficerSoldiers(OfficerId o, int soldiers);
/// The newcomers' training and morale are averaged in, at their full number even when the cap turns some away.
int AddOfficerSoldiers(OfficerId o, int soldiers, int training, int morale);
int SubOfficerSoldiers(OfficerId o, int soldiers);

inline int GetOfficerTraining(OfficerId o) { return GetOfficerRecord(o).training; }
inline void SetOfficerTraining(OfficerId o, int value) { GetOfficerRecord(o).training = value; }
inline int AddOfficerTraining(OfficerId o, int amount) {
    return RaiseStock(GetOfficerRecord(o).training, amount, kMaxTraining);
}
inline int SubOfficerTraining(OfficerId o, int amount) { return LowerStock(GetOfficerRecord(o).training, amount); }

inline int GetOfficerMorale(OfficerId o) { return GetOfficerRecord(o).morale; }
inline void SetOfficerMorale(OfficerId o, int value) { GetOfficerRecord(o).morale = value; }
inline int AddOfficerMorale(OfficerId o, int amount) {
    return RaiseStock(GetOfficerRecord(o).morale, amount, kMaxMorale);
}
inline int SubOfficerMorale(OfficerId o, int amount) { return LowerStock(GetOfficerRecord(o).morale, amount); }

// Treasures change hands through GiveItem.

inline ItemSet GetOfficerItemSet(OfficerId o) { return GetOfficerRecord(o).items; }

// Skills

inline SkillSet GetOfficerSkillSet(OfficerId o) { return GetOfficerRecord(o).skills; }
/// Learned, not granted by a treasure; for that see OfficerHasBattleSkill.
inline bool HasOfficerSkill(OfficerId o, Skill skill) { return (GetOfficerSkillSet(o) & GetSkillMask(skill)) != 0; }
inline void AddOfficerSkill(OfficerId o, Skill skill) { GetOfficerRecord(o).skills |= GetSkillMask(skill); }
inline int GetOfficerSkillCount(OfficerId o) { return GetOfficerRecord(o).skill_count; }
inline void SetOfficerSkillCount(OfficerId o, int value) { GetOfficerRecord(o).skill_count = value; }
inline int IncrementOfficerSkillCount(OfficerId o) {
    return RaiseStock(GetOfficerRecord(o).skill_count, 1, kLearnableSkillCount);
}
inline int GetOfficerSkillRow(OfficerId o) { return GetOfficerProfile(o).skill_row; }
inline void SetOfficerSkillRow(OfficerId o, int value) { GetOfficerProfile(o).skill_row = value; }
inline Skill GetOfficerLearnableSkill(OfficerId o, int index) { return GetOfficerProfile(o).learnable_skills[index]; }

// Formations and battle

inline unsigned GetOfficerKnownFormations(OfficerId o) { return GetOfficerProfile(o).known_formations; }
/// Teaches him the formation.
void SetOfficerKnownFormation(OfficerId o, Formation formation);
/// Teaches him every formation that `teacher` knows.
inline void LearnOfficerFormationsFrom(OfficerId o, OfficerId teacher) {
    GetOfficerProfile(o).known_formations |= GetOfficerKnownFormations(teacher);
}
/// Until one is chosen he takes, and keeps, the first proper formation that he knows, or else kUnformed.
Formation GetOfficerFormation(OfficerId o);
inline void SetOfficerFormation(OfficerId o, Formation formation) { GetOfficerExtra(o).formation = formation; }
inline TerrainType GetOfficerFormationTerrain(OfficerId o) { return GetFormationTerrain(GetOfficerFormation(o)); }

/// 1..30, or kNoBattleUnit.
inline int GetOfficerBattleUnit(OfficerId o) { return IsNoOfficer(o) ? kNoBattleUnit : GetOfficerExtra(o).battle_unit; }
inline void SetOfficerBattleUnit(OfficerId o, int value) { GetOfficerExtra(o).battle_unit = value; }
/// The mark of those who were sent into a battle.
inline bool IsOfficerInArmy(OfficerId o) { return GetOfficerExtra(o).in_army; }
inline void SetOfficerInArmy(OfficerId o) { GetOfficerExtra(o).in_army = true; }
inline void ClearOfficerInArmy(OfficerId o) { GetOfficerExtra(o).in_army = false; }

// Secret allegiance: a planted agent works for his holding force; a pledged officer will go over to it.

inline ForceId GetOfficerHoldingForce(OfficerId o) {
    return IsNoOfficer(o) ? kNoForce : GetOfficerExtra(o).holding_force;
}
inline void SetOfficerHoldingForce(OfficerId o, ForceId force) { GetOfficerExtra(o).holding_force = force; }
inline int GetOfficerHoldMonths(OfficerId o) { return GetOfficerExtra(o).hold_months; }
inline void SetOfficerHoldMonths(OfficerId o, int value) { GetOfficerExtra(o).hold_months = value; }
inline int IncrementOfficerHoldMonths(OfficerId o) {
    return RaiseStock(GetOfficerExtra(o).hold_months, 1, kMaxHoldMonths);
}

inline bool IsPlantedAgent(OfficerId o) { return GetOfficerExtra(o).planted_agent; }
inline void SetPlantedAgent(OfficerId o) { GetOfficerExtra(o).planted_agent = true; }
inline void ClearPlantedAgent(OfficerId o) { GetOfficerExtra(o).planted_agent = false; }
inline bool IsPlantedAgentOf(OfficerId o, ForceId force) {
    return !IsNoForce(force) && IsPlantedAgent(o) && GetOfficerHoldingForce(o) == force;
}

inline bool IsOfficerPledged(OfficerId o) { return GetOfficerExtra(o).pledged; }
inline void SetOfficerPledged(OfficerId o) { GetOfficerExtra(o).pledged = true; }
inline void ClearOfficerPledged(OfficerId o) { GetOfficerExtra(o).pledged = false; }
inline bool IsOfficerPledgedTo(OfficerId o, ForceId force) {
    return !IsNoForce(force) && IsOfficerPledged(o) && GetOfficerHoldingForce(o) == force;
}

// Marks for the officer tables

/// Chosen in the last table that listed him.
inline bool IsOfficerChosen(OfficerId o) { return GetOfficerExtra(o).chosen; }
inline void SetOfficerChosen(OfficerId o) { GetOfficerExtra(o).chosen = true; }
inline void ClearOfficerChosen(OfficerId o) { GetOfficerExtra(o).chosen = false; }

/// The next table shows him but does not offer him, mostly because he is too tired.
inline bool IsOfficerUnselectable(OfficerId o) { return GetOfficerExtra(o).unselectable; }
inline void SetOfficerUnselectable(OfficerId o) { GetOfficerExtra(o).unselectable = true; }
inline void ClearOfficerUnselectable(OfficerId o) { GetOfficerExtra(o).unselectable = false; }

/// An officer's figures by number, for tables, sorting and scripts. Abilities are the effective ones.
enum class OfficerAttribute {
    kStatus,        // 0
    kVigour,        // 1
    kLoyalty,       // 2
    kWar,           // 3
    kIntelligence,  // 4
    kPolitics,      // 5
    kCharm,         // 6
    kSoldiers,      // 7
    kTraining,      // 8
    kMorale,        // 9
    kFame,          // 10
    kExperience,    // 11
    kHonour,        // 12
    kAmbition,      // 13
    kCalm,          // 14
    kValour,        // 15
    kAge,           // 16
    kPortrait,      // 17
    kRelative,      // 18
    kGovernor,      // 19
    kFemale,        // 20
    kMale,          // 21
    kEmperor,       // 22
    kRoughSpoken,   // 23
    kCity,          // 24
    kForce,         // 25
};

/// 0 for a number that is no attribute.
int GetOfficerAttribute(OfficerId o, OfficerAttribute attribute);

}  // namespace tessaral
