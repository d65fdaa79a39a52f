/*
 * Decides and carries out five plots against other forces: winning a secret defector, inciting a
 * governor, inciting a riot, sabotaging defences and spreading rumours. Each has a function that
 * works out the outcome without changing any record, and another that calls it and applies the
 * result. Four of them set skill against resistance in RollPlot, while rumours are measured by
 * degree. Whatever the outcome, the plot ends in FinishPlot, which charges vigour and one command
 * and grants experience.
 */
#include "strategy/rules/plots.h"

#include <algorithm>

#include "core/records/city.h"
#include "core/records/force.h"
#include "core/records/officer.h"
#include "core/records/turn.h"
#include "core/rules/queries.h"
#include "core/rules/rosters.h"
#include "core/rules/standing.h"
#include "core/rules/territory.h"
#include "core/rules/turn_random.h"
#include "framework/base/random.h"
#include "strategy/rules/personnel.h"

namespace tessaral {
namespace {

constexpr int kAgentBonus = 10;
constexpr int kFirmLoyalty = 90;
constexpr int kLeastPrestigeForRiot = 200;
constexpr int kLoyaltyBarringRiot = 70;
constexpr int kStrongestRumours = 3;
constexpr int kHostilityOfFoiledSabotage = 5;

struct PlotExperience {
    int success;
    int failure;
};
constexpr PlotExperience kDefectorExperience{400, 50};
constexpr PlotExperience kGovernorExperience{300, 100};
constexpr PlotExperience kRiotExperience{400, 50};
/// By SabotageResult.
constexpr int kSabotageExperience[] = {100, 400, 450};
/// By degree.
constexpr int kRumourExperience[kStrongestRumours + 1] = {100, 150, 250, 400};

void FinishPlot(OfficerId plotter, int experience) {
    OfficerPerformTask(plotter, kPlotVigour, experience);
    UseForceCommands(GetOfficerForce(plotter), 1);
}

/// Sets his skill, and the help of an agent in the city, against the resistance.
bool RollPlot(OfficerId plotter, CityId city, int skill, int resistance, OfficerId opponent) {
    // One agent is enough, and more of them add nothing.
    const int bonus = CollectPlantedAgentsInCity(city, GetOfficerForce(plotter)).empty() ? 0 : kAgentBonus;
    // Skill 70 with an agent against a resistance of 50 gives 30 percent. Without the floor, a
    // strong resistance would make the chance negative.
    return TurnChancePercent(std::max(skill + bonus - resistance, 0), plotter, opponent);
}

// Politics 80 and intelligence 90 give 8 + 60 = 68.
int AgitationSkill(OfficerId plotter) {
    return GetOfficerPolitics(plotter) / 10 + GetOfficerIntelligence(plotter) * 2 / 3;
}

bool HasOtherAllegiance(OfficerId officer) {
    return IsOfficerPledged(officer) || IsPlantedAgent(officer) || IsSpecialPerson(officer);
}

// Full loyalty, kinship with his ruler or a discontent already there closes an officer to offers,
// whatever the plotter's skill.
bool IsApproachable(OfficerId officer) {
    return !IsOfficerRuler(officer) && !HasOtherAllegiance(officer) && !IsOfficerDiscontent(officer) &&
           !AreOfficersSameClan(officer, GetOfficerRuler(officer)) && GetOfficerLoyalty(officer) < kMaxLoyalty;
}

int DrawLoyaltyShift() { return 1 + RandomBelow(3); }

/// An offer that he turns down may still leave him thinking.
PlotResult SowDoubt(OfficerId officer) {
    // At loyalty 70 the chance is 40 percent, and from 90 up there is none.
    if (!ChancePercent(std::max(kFirmLoyalty - GetOfficerLoyalty(officer), 0) * 2)) return PlotResult::kFailed;
    SubOfficerLoyalty(officer, DrawLoyaltyShift());
    return PlotResult::kLeftMark;
}

int Alertness(OfficerId officer) { return GetOfficerWar(officer) / 2 + GetOfficerIntelligence(officer); }

// Picks the least loyal vassal who has no other allegiance. There may be none, so callers must
// check for it.
OfficerId PickRumourVictim(CityId city) {
    // One more than his loyalty, since a key of 0 would rule him out.
    return PickLowest(CollectCityOfficers(OfficerFilter::kVassals, city), [](OfficerId officer) {
        return HasOtherAllegiance(officer) ? 0 : GetOfficerLoyalty(officer) + 1;
    });
}

RumourEffect DrawRumourEffect(int degree, bool has_victim) {
    switch (degree) {
        case 0: return RumourEffect::kNone;
        case 1: return !has_victim || ChancePercent(50) ? RumourEffect::kPeople : RumourEffect::kOfficer;
        case 2: return has_victim && ChancePercent(50) ? RumourEffect::kPeopleAndOfficer : RumourEffect::kPeopleAndName;
        // The strongest effect comes even without a victim, so ApplyRumours has to look for one
        // itself.
        default: return RumourEffect::kAll;
    }
}

void ApplyRumours(CityId city, int degree, const RumourResult& result) {
    const RumourEffect effect = result.effect;
    const OfficerId victim = result.officer;
    const bool hurts_officer =
        !IsNoOfficer(victim) && effect != RumourEffect::kPeople && effect != RumourEffect::kPeopleAndName;
    // Degree 2 takes 2 to 4 from the people, and as much from an officer who is hurt, but 2 or 3
    // from the reputation. The degree must be at least 1, as SpreadRumours ensures.
    if (effect != RumourEffect::kOfficer) SubCityLoyalty(city, degree + RandomBelow(degree + 1));
    if (hurts_officer) SubOfficerLoyalty(victim, degree + RandomBelow(degree + 1));
    // Compares by the order of the enumerators, so those that harm the owner's name must not stand
    // before kPeopleAndName.
    if (effect >= RumourEffect::kPeopleAndName) SubForceReputation(GetCityOwner(city), degree + RandomBelow(degree));

    if (effect != RumourEffect::kAll || !hurts_officer) return;
    // Uses the loyalty left after the loss above, so a heavier blow makes a grudge likelier.
    if (ChancePercent(kMaxLoyalty - GetOfficerLoyalty(victim))) NurseGrudge(victim);
}

}  // namespace

OfficerList ListPlotters(ForceId force, TiredOfficers tired) {
    return ListForceOfficersForTask(force, {kPlotVigour, Duty::kPlots, tired});
}

bool SecretDefectorTest(OfficerId plotter, OfficerId target) {
    if (!IsApproachable(target)) return false;
    const int loyalty = GetOfficerLoyalty(target);
    const int honour = GetOfficerHonour(target);
    const int distance = GetCompatibilityDistance(target, GetOfficerRuler(target));
    // Two kinds are out of reach: loyalty 95 with honour 10 or more, and loyalty 90 with a nature
    // within 3 of his ruler's.
    if ((loyalty > 94 && honour > 9) || (loyalty >= kFirmLoyalty && distance <= 3)) return false;

    const int skill = GetOfficerCharm(GetOfficerRuler(plotter)) / 6 + GetOfficerIntelligence(plotter) * 5 / 6;
    // Loyalty 80, honour 8 and distance 12 give 60 + 10 + 8 = 78. A plotter with intelligence 90
    // whose ruler has charm 90 brings 15 + 75 = 90, which makes 12 percent, or 22 with an agent.
    const int resistance = loyalty * 3 / 4 + std::max(12 - distance / 6, 0) + honour;
    return RollPlot(plotter, GetOfficerCity(target), skill, resistance, target);
}

PlotResult WinSecretDefector(OfficerId plotter, OfficerId target) {
    if (!SecretDefectorTest(plotter, target)) {
        const PlotResult result = SowDoubt(target);
        FinishPlot(plotter, kDefectorExperience.failure);
        return result;
    }
    SetOfficerPledged(target);
    // The holding force records whom he is pledged to. His present force is not changed here.
    SetOfficerHoldingForce(target, GetOfficerForce(plotter));
    SubOfficerLoyalty(target, DrawLoyaltyShift());
    FinishPlot(plotter, kDefectorExperience.success);
    return PlotResult::kSucceeded;
}

bool InciteGovernorTest(OfficerId plotter, CityId city) {
    const OfficerId governor = GetCityGovernor(city);
    if (IsNoOfficer(governor) || !IsApproachable(governor)) return false;
    const int loyalty = GetOfficerLoyalty(governor);
    const int honour = GetOfficerHonour(governor);
    if (honour > 12 || (loyalty >= kFirmLoyalty && honour >= 10)) return false;

    // The governor's own ambition works for the plotter. A skill of 68 and ambition 12 make 80,
    // against 40 + 10 for loyalty 60 and honour 5, which leaves 30 percent.
    const int temptation = AgitationSkill(plotter) + GetOfficerAmbition(governor);
    return RollPlot(plotter, city, temptation, loyalty * 2 / 3 + honour * 2, governor);
}

PlotResult InciteGovernor(OfficerId plotter, CityId city) {
    const OfficerId governor = GetCityGovernor(city);
    if (!InciteGovernorTest(plotter, city)) {
        // Without a governor the test has failed already, and there is nobody in whom to sow
        // doubt.
        const PlotResult result = IsNoOfficer(governor) ? PlotResult::kFailed : SowDoubt(governor);
        FinishPlot(plotter, kGovernorExperience.failure);
        return result;
    }
    SetOfficerDiscontent(governor);
    ObjectivePlotDone(GetCityOwner(city), GetForceObjective(GetOfficerForce(plotter)));
    FinishPlot(plotter, kGovernorExperience.success);
    return PlotResult::kSucceeded;
}

bool InciteRiotTest(OfficerId plotter, CityId city) {
    // A city already in unrest cannot be incited again.
    if (GetCityUnrest(city) != 0 || GetCityLoyalty(city) >= kLoyaltyBarringRiot) return false;
    if (GetForcePrestige(GetOfficerForce(plotter)) < kLeastPrestigeForRiot) return false;
    return RollPlot(plotter, city, AgitationSkill(plotter), GetCityLoyalty(city), kNoOfficer);
}

PlotResult InciteRiot(OfficerId plotter, CityId city) {
    if (!InciteRiotTest(plotter, city)) {
        // At loyalty 60 there is a 10 percent chance that the attempt rallies the people. The mark
        // left then favours the city's owner, unlike the doubt left in an officer.
        const bool backfires = ChancePercent(GetCityLoyalty(city) / 6);
        if (backfires) AddCityLoyalty(city, DrawLoyaltyShift());
        FinishPlot(plotter, kRiotExperience.failure);
        return backfires ? PlotResult::kLeftMark : PlotResult::kFailed;
    }
    SetCityUnrest(city, kMaxUnrest);
    SetCityUnrestForce(city, CurrentForce());
    FinishPlot(plotter, kRiotExperience.success);
    return PlotResult::kSucceeded;
}

SabotageResult SabotageDefenceTest(OfficerId plotter, CityId city) {
    const OfficerId governor = GetCityGovernor(city);
    const OfficerId defender = IsNoOfficer(governor) ? GetCityRulerOfficer(city) : governor;
    // Without a governor the ruler's full alertness counts twice. War 80 and intelligence 70 make
    // 110, which becomes 51 for a governor but 220 for a ruler.
    int watch = IsNoOfficer(governor) ? Alertness(defender) * 2 : Alertness(defender) * 7 / 15;
    const OfficerId spymaster =
        PickHighest(CollectCityOfficers(OfficerFilter::kServing, city, Duty::kPlots), GetOfficerIntelligence);
    // The cleverest officer on plot duty adds a fifth of his intelligence, so 90 adds 18.
    if (!IsNoOfficer(spymaster)) watch += GetOfficerIntelligence(spymaster) / 5;

    const int war = GetOfficerWar(plotter);
    const int skill = war / 8 + GetOfficerIntelligence(plotter) * 3 / 4;
    if (!RollPlot(plotter, city, skill, watch, defender)) return SabotageResult::kFoiled;
    // A second roll, on war alone, decides how bad the damage is: war 80 gives 16 percent.
    return TurnChancePercent(war / 5, plotter, defender) ? SabotageResult::kWrecked : SabotageResult::kDamaged;
}

SabotageResult SabotageDefence(OfficerId plotter, CityId city) {
    const SabotageResult result = SabotageDefenceTest(plotter, city);
    const int degree = ToNumber(result);
    if (result == SabotageResult::kFoiled) {
        AddForceHostility(GetCityOwner(city), GetOfficerForce(plotter), kHostilityOfFoiledSabotage);
    } else {
        // A higher degree shrinks both divisors. With defence 500 and intelligence 80, degree 1
        // takes (10 + 2) * (3 + 1) = 48 and degree 2 takes (13 + 2) * (5 + 1) = 90. The added 2
        // and 1 let even a weak plotter do some harm.
        const int breach = GetCityDefence(city) / (64 - 14 * degree) + 2;
        SubCityDefence(city, breach * (GetOfficerIntelligence(plotter) / (33 - 9 * degree) + 1));
    }
    FinishPlot(plotter, kSabotageExperience[degree]);
    return result;
}

int SpreadRumoursDegree(OfficerId plotter, CityId city) {
    constexpr int kLeastSway = 20;
    constexpr int kSwayPerDegree = 30;
    const int loyalty = GetCityLoyalty(city);
    // Luck works against the plotter, and less so in a loyal city: loyalty 60 draws 0 to 20, while
    // loyalty 100 leaves 0 alone.
    const int doubt = TurnRandomBelow(std::max(102 - loyalty, 0) / 2, plotter, kNoOfficer);
    const int faith = GetOfficerCharm(GetCityRulerOfficer(city)) / 10 + doubt + loyalty;
    const int sway =
        (kMaxPrestige - GetForcePrestige(GetCityOwner(city))) / 25 + GetOfficerIntelligence(plotter) - faith;
    // A sway below 20 does nothing, 20 to 49 gives degree 1, 50 to 79 degree 2, and 80 or more
    // degree 3.
    return sway < kLeastSway ? 0 : std::min((sway - kLeastSway) / kSwayPerDegree + 1, kStrongestRumours);
}

RumourResult SpreadRumours(OfficerId plotter, CityId city) {
    const OfficerId victim = PickRumourVictim(city);
    const int degree = SpreadRumoursDegree(plotter, city);
    // The victim is returned even when the effect spares him, so whoever reads the result must go
    // by the effect.
    const RumourResult result{DrawRumourEffect(degree, !IsNoOfficer(victim)), victim};
    if (degree > 0) ApplyRumours(city, degree, result);
    FinishPlot(plotter, kRumourExperience[degree]);
    return result;
}

}  // namespace tessaral
