/*
 * Works out what the plain field accessors in the header cannot: names, ages, kinship, duties,
 * effective abilities and troop changes. An officer's data lies in three parallel tables, the
 * record, the profile and the extras, reached through one slot index. Stored abilities are base
 * values; ailments and treasures are added on each reading and not written back. Since an invalid
 * number reaches the last slot, functions that may meet one test for it before they read a table.
 */
#include "core/records/officer.h"

#include <algorithm>
#include <cstdlib>

#include "core/records/force.h"
#include "core/records/game_state.h"
#include "core/records/items.h"
#include "framework/text/big5.h"
#include "framework/text/format.h"

namespace tessaral {
namespace {

constexpr int kWarLostPerAilmentLevel = 4;

struct GenericPerson {
    std::string_view name;
    PersonId portrait;
};

// From kGenericEmperor on.
constexpr GenericPerson kGenericPersons[] = {
    {"獻帝"_big5, PersonId{500}}, {"貂蟬"_big5, PersonId{501}}, {"民眾"_big5, PersonId{502}},
    {"民眾"_big5, PersonId{503}}, {"民眾"_big5, PersonId{504}}, {"民眾"_big5, PersonId{505}},
    {"使者"_big5, PersonId{506}}, {"士兵"_big5, PersonId{507}},
};

/// Nameless and faceless for any other number.
GenericPerson FindGenericPerson(OfficerId o) {
    // The table needs one entry for each number in this range, in the same order, since the offset
    // from kGenericEmperor is the index.
    if (o < kGenericEmperor || o > kGenericSoldier) return {};
    return kGenericPersons[o.number() - kGenericEmperor.number()];
}

// The flag is inverted: setting it switches kinship off.
bool BloodCounts() { return !TestFictionFlag(Fiction::kBloodRelations); }

}  // namespace

// The extras, such as vigour, ailment and formation, are not part of the buffer and stay as they
// were.
void CopyOfficerFromBuffers(OfficerId o, const OfficerData& data) {
    GetOfficerRecord(o) = data.record;
    GetOfficerProfile(o) = data.profile;
}

OfficerData CopyOfficerToBuffers(OfficerId o) { return {GetOfficerRecord(o), GetOfficerProfile(o)}; }

std::string GetOfficerName(OfficerId o) {
    // Without the test a generic person would get the name of the officer in the last slot.
    return o.valid() ? GetOfficerProfile(o).name : std::string(FindGenericPerson(o).name);
}

std::string GetOfficerNameCentred(OfficerId o) { return Format("%=*s", kMaxOfficerNameBytes, GetOfficerName(o)); }

PersonId GetOfficerPortrait(OfficerId o) {
    return o.valid() ? GetOfficerProfile(o).portrait : FindGenericPerson(o).portrait;
}

// Born 20 years ago gives 21. Born next year gives 0, and the year after that gives -1, which
// wraps to 65535.
int GetOfficerAge(OfficerId o) { return WrapU16(GetYear() - (kStoredYearBase + GetOfficerBirthValue(o)) + 1); }

OfficerId GetOlderOfficer(OfficerId a, OfficerId b) { return GetOfficerAge(a) < GetOfficerAge(b) ? b : a; }

bool AreOfficersSameClan(OfficerId a, OfficerId b) {
    // Clan 0 means no clan; without that test two officers without one would count as kin.
    return BloodCounts() && GetOfficerClan(a) != 0 && GetOfficerClan(a) == GetOfficerClan(b);
}

bool HaveSameRelative(OfficerId a, OfficerId b) {
    return BloodCounts() && GetOfficerRelative(a) != kNoPerson && GetOfficerRelative(a) == GetOfficerRelative(b);
}

bool AreOfficersRelated(OfficerId a, OfficerId b) {
    const OfficerId elder = GetOlderOfficer(a, b);
    // Just the younger one's relative is read, and it is compared with the elder's portrait
    // because relatives are stored as persons. At equal ages `a` is the elder, so `b` is the one
    // examined.
    const PersonId relative = GetOfficerRelative(elder == a ? b : a);
    return BloodCounts() && relative != kNoPerson && relative == GetOfficerPortrait(elder);
}

int GetCompatibilityDistance(OfficerId a, OfficerId b) {
    const int distance = std::abs(GetOfficerCompatibility(a) - GetOfficerCompatibility(b));
    // The values lie on a circle, so the shorter way round counts. On a circle of 150, 5 and 145
    // are 140 apart one way and 10 the other, which gives 10.
    return std::min(distance, kCompatibilityCircle - distance);
}

OfficerId GetOfficerRuler(OfficerId o) { return GetForceRuler(GetOfficerForce(o)); }

bool IsOfficerEmperor(OfficerId o) { return IsOfficerRuler(o) && IsForceImperial(GetOfficerForce(o)); }

bool IsOfficerOfPlayerForce(OfficerId o) { return IsPlayerForce(GetOfficerForce(o)); }

bool IsOfficerForceAdvisor(OfficerId o) {
    const ForceId force = GetOfficerForce(o);
    return !IsNoForce(force) && GetForceAdvisor(force) == o;
}

Office GetOfficerDuty(OfficerId o) {
    if (IsOfficerRuler(o)) return Office::kRuler;
    // The order decides when he holds several duties: the first one listed is reported. Being
    // ruler comes before them all.
    for (Office office :
         {Office::kMilitary, Office::kPersonnel, Office::kDomestic, Office::kPlots, Office::kDiplomacy}) {
        if (TestOfficerDutyBits(o, GetOfficeDuty(office))) return office;
    }
    return Office::kSpecial;
}

std::string_view GetOfficeName(Office office) {
    // Indexed by the number of the office, so the order must follow the enum.
    static constexpr std::string_view kNames[] = {"軍事"_big5, "人事"_big5, "內政"_big5, "計謀"_big5,
                                                  "外交"_big5, "特殊"_big5, "君主"_big5};
    return kNames[ToNumber(office)];
}

// The weapon is added after the floor of 1, so illness does not weaken it: war 5 at ailment 3
// falls to 1, and a weapon of 12 makes it 13.
int GetOfficerWar(OfficerId o) { return GetOfficerAilingWar(o) + GetWeaponWarBonus(o); }

int GetOfficerAilingWar(OfficerId o) {
    return std::max(GetOfficerBaseWar(o) - kWarLostPerAilmentLevel * GetOfficerAilment(o), 1);
}

// The book bonus is at most what he lacks to kMaxAbility, so unlike a weapon it cannot carry him
// past that cap.
int GetOfficerIntelligence(OfficerId o) { return GetOfficerBaseIntelligence(o) + GetBookIntelligenceBonus(o); }

int GetOfficerPolitics(OfficerId o) { return GetOfficerBasePolitics(o) + GetBookPoliticsBonus(o); }

int GetOfficerCharm(OfficerId o) {
    // The seal replaces his charm instead of adding to it.
    return DoesOfficerOwnItem(o, item::kImperialSeal) ? kMaxAbility : GetOfficerBaseCharm(o);
}

void SetOfficerAilment(OfficerId o, int level) {
    GetOfficerExtra(o).ailment = level;
    if (level != 0) SetOfficerVigour(o, 0);
}

int DecrementOfficerAilment(OfficerId o) {
    std::uint8_t& ailment = GetOfficerExtra(o).ailment;
    // Writes the field directly, since SetOfficerAilment would take his vigour at any level still
    // above 0.
    ailment = static_cast<std::uint8_t>(SubFloorZero(ailment, 1));
    return ailment;
}

void SetOfficerSoldiers(OfficerId o, int soldiers) {
    GetOfficerRecord(o).soldiers = soldiers;
    if (GetOfficerSoldiers(o) != 0) return;
    SetOfficerTraining(o, 0);
    SetOfficerMorale(o, 0);
}

int AddOfficerSoldiers(OfficerId o, int soldiers, int training, int morale) {
    const int veterans = GetOfficerSoldiers(o);
    // The old number is read before this call, because it is the weight of the veterans in both
    // averages. If 100 men at training 60 are joined by 300 at 20, the result is 12000 / 400 = 30.
    SetOfficerSoldiers(o, AddClamped(veterans, soldiers, kMaxOfficerSoldiers));
    SetOfficerTraining(o, WeightedAverage(GetOfficerTraining(o), veterans, training, soldiers));
    SetOfficerMorale(o, WeightedAverage(GetOfficerMorale(o), veterans, morale, soldiers));
    return GetOfficerSoldiers(o);
}

int SubOfficerSoldiers(OfficerId o, int soldiers) {
    // Going through SetOfficerSoldiers clears training and morale when the last man is gone.
    SetOfficerSoldiers(o, SubFloorZero(GetOfficerSoldiers(o), soldiers));
    return GetOfficerSoldiers(o);
}

void SetOfficerKnownFormation(OfficerId o, Formation formation) {
    // Formations beyond kNaval have no bit here and are ignored.
    if (formation <= Formation::kNaval) GetOfficerProfile(o).known_formations |= 1 << ToNumber(formation);
}

Formation GetOfficerFormation(OfficerId o) {
    // A reference, so that this getter stores its choice. The first entry of the list is passed
    // over, and an officer with no second entry gets kUnformed.
    Formation& formation = GetOfficerExtra(o).formation;
    if (IsNoFormation(formation)) {
        const std::vector<Formation> known = ListKnownFormations(o);
        formation = known.size() > 1 ? known[1] : Formation::kUnformed;
    }
    return formation;
}

int GetOfficerAttribute(OfficerId o, OfficerAttribute attribute) {
    // There is no default case, so compilers can warn when a new attribute is left out. Yes-or-no
    // attributes come out as 1 or 0.
    switch (attribute) {
        case OfficerAttribute::kStatus: return ToNumber(GetOfficerStatus(o));
        case OfficerAttribute::kVigour: return GetOfficerVigour(o);
        case OfficerAttribute::kLoyalty: return GetOfficerLoyalty(o);
        case OfficerAttribute::kWar: return GetOfficerWar(o);
        case OfficerAttribute::kIntelligence: return GetOfficerIntelligence(o);
        case OfficerAttribute::kPolitics: return GetOfficerPolitics(o);
        case OfficerAttribute::kCharm: return GetOfficerCharm(o);
        case OfficerAttribute::kSoldiers: return GetOfficerSoldiers(o);
        case OfficerAttribute::kTraining: return GetOfficerTraining(o);
        case OfficerAttribute::kMorale: return GetOfficerMorale(o);
        case OfficerAttribute::kFame: return GetOfficerFame(o);
        case OfficerAttribute::kExperience: return GetOfficerExperience(o);
        case OfficerAttribute::kHonour: return GetOfficerHonour(o);
        case OfficerAttribute::kAmbition: return GetOfficerAmbition(o);
        case OfficerAttribute::kCalm: return GetOfficerCalm(o);
        case OfficerAttribute::kValour: return GetOfficerValour(o);
        case OfficerAttribute::kAge: return GetOfficerAge(o);
        case OfficerAttribute::kPortrait: return GetOfficerPortrait(o).number();
        case OfficerAttribute::kRelative: return GetOfficerRelative(o).number();
        case OfficerAttribute::kGovernor: return IsOfficerGovernor(o);
        case OfficerAttribute::kFemale: return IsOfficerFemale(o);
        case OfficerAttribute::kMale: return !IsOfficerFemale(o);
        case OfficerAttribute::kEmperor: return IsOfficerEmperor(o);
        case OfficerAttribute::kRoughSpoken: return IsOfficerRoughSpoken(o);
        case OfficerAttribute::kCity: return GetOfficerCity(o).number();
        case OfficerAttribute::kForce: return GetOfficerForce(o).number();
    }
    return 0;
}

}  // namespace tessaral
