#include "tools/data/world/staffing.h"

#include <algorithm>

#include "core/records/city.h"
#include "core/records/force.h"
#include "core/records/officer.h"
#include "core/records/ranks.h"
#include "core/rules/standing.h"

namespace tessaral::tools {

namespace {

constexpr int kLeastWarOfGeneral = 60;
/// The great ranks are held only where a scenario says so.
constexpr RankId kHighestUnstatedRank{24};
/// 軍師將軍 is no title for a swordsman.
constexpr RankId kCounsellorRank{51};
/// A less loyal officer might desert or rebel before the first turn.
constexpr int kLeastLoyalty = 80;
/// A governor has a margin, since he would take his city with him.
constexpr int kLeastGovernorLoyalty = 85;
constexpr int kCompany = 100;

/// How well an officer suits each duty; he is given the one that he suits best.
struct Aptitude {
    Duty duty;
    int (*score)(const OfficerRecord&);
};
constexpr Aptitude kAptitudes[] = {
    {Duty::kMilitary, [](const OfficerRecord& o) { return 3 * o.war + 15; }},
    {Duty::kPersonnel, [](const OfficerRecord& o) { return o.politics + 2 * o.charm - 3; }},
    {Duty::kDomestic, [](const OfficerRecord& o) { return 3 * o.politics - 5; }},
    {Duty::kPlots, [](const OfficerRecord& o) { return 3 * o.intelligence - 12; }},
    {Duty::kDiplomacy, [](const OfficerRecord& o) { return o.intelligence + o.politics + o.charm; }},
    {Duty::kSpecial, [](const OfficerRecord& o) { return o.intelligence + 110; }},
};

OfficerList ListSubordinates(ForceId force) {
    OfficerList officers;
    for (const OfficerId officer : AllOfficers()) {
        if (GetOfficerForce(officer) == force && !IsOfficerRuler(officer)) officers.push_back(officer);
    }
    return officers;
}

void GrantTitles(OfficerList officers) {
    std::stable_sort(officers.begin(), officers.end(),
                     [](OfficerId a, OfficerId b) { return GetOfficerFame(a) > GetOfficerFame(b); });
    const auto is_held = [&officers](RankId rank) {
        return std::any_of(officers.begin(), officers.end(),
                           [rank](OfficerId officer) { return GetOfficerRecord(officer).rank == rank; });
    };
    for (const OfficerId officer : officers) {
        OfficerRecord& record = GetOfficerRecord(officer);
        if (!IsNoRank(record.rank)) continue;
        if (IsGiftedOfficer(officer)) {
            record.status = OfficerStatus::kStrategist;
        } else if (record.war >= kLeastWarOfGeneral && !GetOfficerProfile(officer).female) {
            for (const RankId rank : AllRanks()) {
                if (rank < kHighestUnstatedRank || record.fame < GetRankRequiredFame(rank) || is_held(rank)) continue;
                if (rank == kCounsellorRank && record.intelligence < record.war) continue;
                record.rank = rank;
                break;
            }
        }
    }
}

void AssignDuties(const OfficerList& officers) {
    Duty filled = Duty::kNone;
    for (const OfficerId officer : officers) {
        OfficerRecord& record = GetOfficerRecord(officer);
        const auto suits_less = [&record](const Aptitude& a, const Aptitude& b) {
            return a.score(record) < b.score(record);
        };
        record.duties = std::max_element(std::begin(kAptitudes), std::end(kAptitudes), suits_less)->duty;
        // A governor may be the only officer of his city.
        if (record.governor) record.duties |= Duty::kMilitary | Duty::kDomestic;
        filled |= record.duties;
    }
    // The best man doubles in a vacant office, so that the smallest court can use every command and hold its council.
    for (const Aptitude& office : kAptitudes) {
        if (officers.empty() || HasAny(filled, office.duty)) continue;
        const auto suits_less = [&office](OfficerId a, OfficerId b) {
            return office.score(GetOfficerRecord(a)) < office.score(GetOfficerRecord(b));
        };
        GetOfficerRecord(*std::max_element(officers.begin(), officers.end(), suits_less)).duties |= office.duty;
    }
}

int ReckonLoyalty(OfficerId officer, OfficerId ruler) {
    const OfficerProfile& profile = GetOfficerProfile(officer);
    if (profile.clan != 0 && profile.clan == GetOfficerProfile(ruler).clan) return kMaxLoyalty;
    const int loyalty =
        76 + profile.honour + GetOfficerRecord(ruler).charm / 9 - GetCompatibilityDistance(officer, ruler) / 5;
    return std::clamp(loyalty, IsOfficerGovernor(officer) ? kLeastGovernorLoyalty : kLeastLoyalty, kMaxLoyalty);
}

/// Rulers, generals and governors lead the most, and a clerk leads nobody.
int GetShareOfArmy(OfficerId officer) {
    const OfficerRecord& record = GetOfficerRecord(officer);
    const bool commands = record.governor || record.status == OfficerStatus::kStrategist;
    const int fitness = std::max(record.war - 30, commands ? 30 : 0) + (record.governor ? 15 : 0);
    return fitness * GetSoldierCapacity(officer) / 1000;
}

/// Soldiers beyond an officer's capacity wait in his city's reserve.
void ShareOutArmy(const OfficerList& officers, int soldiers) {
    int all_shares = 0;
    for (const OfficerId officer : officers) all_shares += GetShareOfArmy(officer);
    for (const OfficerId officer : officers) {
        OfficerRecord& record = GetOfficerRecord(officer);
        const int due = soldiers / kCompany * GetShareOfArmy(officer) / all_shares * kCompany;
        record.soldiers = std::min(due, GetSoldierCapacity(officer));
        GetCityRecord(record.city).reserve += due - record.soldiers;
        if (record.soldiers == 0) continue;
        record.training = 30 + (2 * record.war + record.intelligence) / 6;
        record.morale = 40 + record.charm / 5 + 3 * GetOfficerProfile(officer).valour;
    }
}

}  // namespace

void StaffForce(ForceId force, int soldiers) {
    const OfficerId ruler = GetForceRuler(force);
    OfficerList officers = ListSubordinates(force);
    GrantTitles(officers);
    AssignDuties(officers);
    for (const OfficerId officer : officers) GetOfficerRecord(officer).loyalty = ReckonLoyalty(officer, ruler);

    GetOfficerRecord(ruler).duties = Duty::kOfRuler;
    GetOfficerRecord(ruler).loyalty = kMaxLoyalty;
    officers.push_back(ruler);
    ShareOutArmy(officers, soldiers);
}

}  // namespace tessaral::tools
