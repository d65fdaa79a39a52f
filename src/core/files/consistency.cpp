/*
 * Turns broken rules in the game's records into lines of English, in two stages. The first looks
 * at each record alone, mainly at numbers that later serve as indexes. The second runs only if the
 * first found nothing, and compares records with each other: officer lists, rulers, chains of
 * cities and owners of treasures. One Findings object passes through the checks and gathers the
 * lines. Its About names the subject of what follows, so it must be called before the checks it
 * covers.
 */
#include "core/files/consistency.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>
#include <utility>

#include "core/records/force.h"
#include "core/records/geography.h"
#include "core/records/items.h"
#include "framework/text/format.h"

namespace tessaral {
namespace {

// Battle units count from 1, so 30 itself is a valid number.
constexpr int kBattleUnitSlots = 30;

/// Collects complaints about one record after another.
class Findings {
public:
    // Keeps a view of the text, not a copy, so the subject must outlive the checks that follow;
    // the callers pass literals. Leaving out the number clears the previous one.
    void About(std::string_view subject, std::optional<int> number = {}) {
        subject_ = subject;
        number_ = number;
    }

    // Hands the condition back so that a walk can stop at a broken link, while plain checks ignore
    // the result and go on. After About("officer", 12), the complaint "is listed twice" becomes
    // "officer 12: is listed twice".
    bool Require(bool holds, std::string_view complaint) {
        if (!holds) {
            lines_.push_back(number_ ? Format("%s %d: %s", subject_, *number_, complaint)
                                     : Format("%s: %s", subject_, complaint));
        }
        return holds;
    }

    // Both ends are allowed. The test stands outside Require so that the message is formatted only
    // for a bad value, not for each good one.
    void InRange(std::string_view field, int value, int min, int max) {
        if (value < min || value > max) Require(false, Format("%s is %d, not within %d..%d", field, value, min, max));
    }

    // Callers pass the count itself for a field that holds a count, but count - 1 for one that
    // serves as a zero-based index.
    void AtMost(std::string_view field, int value, int max) { InRange(field, value, 0, max); }

    // With kFirst 1 and kCount 3, the numbers 1 to 3 pass. Use this where a missing Id is an error
    // too.
    template <typename IdType>
    void Valid(std::string_view field, IdType id) {
        InRange(field, id.number(), IdType::kFirst, IdType::kFirst + IdType::kCount - 1);
    }

    // A default Id means none and passes. Later code therefore has to test only for none before it
    // uses such an Id as an index.
    template <typename IdType>
    void ValidOrNone(std::string_view field, IdType id) {
        if (id != IdType{}) Valid(field, id);
    }

    bool empty() const { return lines_.empty(); }
    // Moves the lines out, so it must be the last call.
    std::vector<std::string> Take() { return std::move(lines_); }

private:
    std::string_view subject_;
    std::optional<int> number_;
    std::vector<std::string> lines_;
};

// Each record by itself: the numbers that become indexes or divisors, and the names.

void Check(const GameState& state, Findings& findings) {
    findings.AtMost("difficulty", state.settings.difficulty, kDifficultyHard);
    findings.AtMost("message speed", state.settings.message_speed, kMaxMessageSpeed);
    findings.InRange("scenario", state.scenario, 1, kScenarioCount);
    findings.AtMost("standby cursor", state.standby_cursor, kMaxStandbyOfficers);
    findings.AtMost("turn index", state.turn_index, kForceCount);
    for (ForceId force : state.turn_order) findings.ValidOrNone("a force of the turn order", force);
    // With none as the last entry, a walk along the order finds an end even when all the entries
    // before it are forces.
    findings.Require(IsNoForce(state.turn_order.back()), "the turn order has no end");
    findings.InRange("buy rate", state.buy_rate, kMinBuyRate, kMaxBuyRate);
    findings.InRange("sell rate", state.sell_rate, kMinSellRate, kMaxSellRate);
}

void Check(const CalendarRecord& calendar, Findings& findings) {
    findings.InRange("month", calendar.month, 1, kMonthsPerYear);
    // Reader casts stored numbers to enumerators without a check, so an enumerator may hold a
    // value that has no name. That is why enumerators are tested like plain numbers here and
    // below.
    findings.AtMost("season", ToNumber(calendar.season), kSeasonCount - 1);
    findings.AtMost("officer count", calendar.scenario_officer_count, kOfficerCount);
    findings.AtMost("standby count", calendar.standby_count, kMaxStandbyOfficers);
    // The maximum is one less so that no force can take kUnownedColour itself.
    for (int colour : calendar.force_colours) findings.AtMost("a force's colour", colour, kUnownedColour - 1);
}

void Check(const OfficerRecord& record, Findings& findings) {
    findings.ValidOrNone("city", record.city);
    findings.ValidOrNone("force", record.force);
    findings.ValidOrNone("rank", record.rank);
    findings.AtMost("skill count", record.skill_count, kLearnableSkillCount);
}

void Check(const OfficerProfile& profile, Findings& findings) {
    // The limit is in bytes, and a Chinese character in Big5 takes two.
    findings.Require(profile.name.size() <= kMaxOfficerNameBytes, "the name is too long");
    findings.Require(profile.style_name.size() <= kMaxStyleNameBytes, "the second name is too long");
    findings.AtMost("compatibility", profile.compatibility, kCompatibilityCircle);
    findings.AtMost("skill row", profile.skill_row, kSkillRowCount - 1);
    for (Skill skill : profile.learnable_skills) findings.AtMost("a learnable skill", ToNumber(skill), kSkillCount - 1);
    findings.ValidOrNone("portrait", profile.portrait);
    findings.ValidOrNone("relative", profile.relative);
}

void Check(const OfficerExtra& extra, Findings& findings) {
    findings.ValidOrNone("holding force", extra.holding_force);
    findings.ValidOrNone("shunned force", extra.shunned_force);
    // The value for none is let through first, because the range starts at 1 and need not contain
    // it.
    if (extra.battle_unit != kNoBattleUnit) findings.InRange("battle unit", extra.battle_unit, 1, kBattleUnitSlots);
    if (!IsNoFormation(extra.formation)) findings.AtMost("formation", ToNumber(extra.formation), kFormationCount - 1);
}

void Check(const CityRecord& record, Findings& findings) {
    findings.ValidOrNone("owner", record.owner);
    findings.ValidOrNone("unrest force", record.unrest_force);
    // A 32-bit value too large for int turns negative in the cast, as 0xFFFFFFFF becomes -1, and
    // then fails the lower bound of 0. The same holds for gold and provisions.
    findings.AtMost("reserve", static_cast<int>(record.reserve), kMaxCityReserve);
}

// City, force and person may be none whatever the kind. The remaining fields get their meaning
// from the kind, so they are tested only for the kinds that use them.
void Check(const ForceObjective& objective, Findings& findings) {
    findings.InRange("objective", ToNumber(objective.kind), ToNumber(ObjectiveKind::kNone),
                     ToNumber(ObjectiveKind::kRiot));
    findings.ValidOrNone("objective's city", objective.city);
    findings.ValidOrNone("objective's force", objective.force);
    findings.ValidOrNone("objective's person", objective.person);
    if (objective.kind == ObjectiveKind::kItem) findings.Valid("objective's treasure", GetObjectiveItem(objective));
    // For this kind the amount is the number of a weapon, not a quantity.
    if (objective.kind == ObjectiveKind::kJointDevelopment) {
        findings.AtMost("objective's weapon", objective.amount, ToNumber(Weapon::kCatapult));
    }
    if (objective.kind == ObjectiveKind::kCityValue) {
        findings.Require(
            objective.attribute >= CityAttribute::kDevelopment && objective.attribute <= CityAttribute::kDefence,
            "the objective names no figure that can be developed");
    }
}

void Check(const ForceRecord& record, Findings& findings) {
    findings.ValidOrNone("ruler", record.ruler);
    findings.ValidOrNone("adviser", record.advisor);
    findings.ValidOrNone("main enemy", record.main_enemy);
    findings.AtMost("gold", static_cast<int>(record.gold), kMaxGold);
    findings.AtMost("provisions", static_cast<int>(record.provisions), kMaxProvisions);
    findings.ValidOrNone("joint-operation partner", record.joint_operation.partner);
    findings.ValidOrNone("joint-operation target", record.joint_operation.target);
    findings.ValidOrNone("joint-operation enemy", record.joint_operation.target_owner);
    findings.AtMost("gift kind", ToNumber(record.joint_operation.gift_kind), ToNumber(GiftKind::kItem));
    findings.ValidOrNone("development partner", record.development.partner);
    findings.AtMost("weapon in development", ToNumber(record.development.weapon), ToNumber(Weapon::kCatapult));
    findings.ValidOrNone("requested city", record.request_city);
    // Comes under the same About as the force, so a complaint about the objective carries the
    // force's number.
    Check(record.objective, findings);
}

void CheckEachRecord(const GameRecords& game, Findings& findings) {
    findings.About("game");
    Check(game.state, findings);
    Check(game.calendar, findings);
    // None is a treasure without an owner. Any other value becomes an index in CheckItemOwners, so
    // it has to be in range by then.
    for (OfficerId owner : game.item_owners) findings.ValidOrNone("a treasure's owner", owner);

    for (OfficerId officer : AllOfficers()) {
        findings.About("officer", officer.number());
        Check(game.officers[officer.index()], findings);
        Check(game.officer_profiles[officer.index()], findings);
        Check(game.officer_extras[officer.index()], findings);
    }
    for (CityId city : AllCities()) {
        findings.About("city", city.number());
        Check(game.cities[city.index()], findings);
        const CityProfile& profile = game.city_profiles[city.index()];
        findings.Require(profile.name.size() <= kMaxCityNameBytes, "the name is too long");
        // The map decides the neighbours, so the records may only repeat them.
        findings.Require(profile.neighbours == GetFixedNeighbours(city), "its neighbours are not those of the map");
    }
    for (ForceId force : AllForces()) {
        findings.About("force", force.number());
        Check(game.forces[force.index()], findings);
    }
}

// The records against each other.

bool IsInPlay(const OfficerRecord& record) { return record.status < OfficerStatus::kStandby; }

/// Rulers and strategists stand in the list of the ordinary officers.
OfficerStatus GetListKind(OfficerStatus status) { return std::max(status, OfficerStatus::kOfficer); }

// Follows the four lists of each city through `next`, then looks for officers whom no list
// reached. All the walks share `listed`, so an officer in two cities' lists is found as well as
// one who comes up twice in the same list. It also ends a circular list: 3, 7, 3 stops at the
// second 3.
void CheckOfficerLists(const GameRecords& game, Findings& findings) {
    std::array<bool, kOfficerCount> listed{};
    const auto walk = [&](CityId city, OfficerId head, OfficerStatus kind) {
        for (OfficerId officer = head; !IsNoOfficer(officer); officer = game.officers[officer.index()].next) {
            findings.About("officer", officer.number());
            // The first stage does not test list heads and `next`, so this must come before the
            // officer is used as an index. The return gives up this list only.
            if (!findings.Require(officer.valid(), "is in a city's list but has no slot")) return;
            // The exchange marks the officer and returns whether he was marked before.
            if (!findings.Require(!std::exchange(listed[officer.index()], true), "is listed twice")) return;
            const OfficerRecord& record = game.officers[officer.index()];
            findings.Require(record.city == city, "is in the list of another city");
            // GetListKind raises a status below kOfficer to kOfficer, so a ruler fits the serving
            // list; any other status must equal the kind of list exactly.
            findings.Require(GetListKind(record.status) == kind, "is in a list that does not fit his status");
            // A serving list may lack a governor, but if an officer is one, he must come first in
            // it.
            findings.Require(!record.governor || (officer == head && kind == OfficerStatus::kOfficer),
                             "is a governor but does not head a serving list");
        }
    };
    for (CityId city : AllCities()) {
        const CityRecord& record = game.cities[city.index()];
        walk(city, record.serving_head, OfficerStatus::kOfficer);
        walk(city, record.free_head, OfficerStatus::kFree);
        walk(city, record.hidden_head, OfficerStatus::kUndiscovered);
        walk(city, record.trainee_head, OfficerStatus::kInTraining);
    }
    for (OfficerId officer : AllOfficers()) {
        const OfficerRecord& record = game.officers[officer.index()];
        findings.About("officer", officer.number());
        findings.Require(listed[officer.index()] || !IsInPlay(record), "is in no list");
        // Relies on the order of the enumerators: every status up to and including kInTraining
        // needs a real force, the later ones do not.
        findings.Require(record.status > OfficerStatus::kInTraining || record.force.valid(), "serves no force");
    }
}

void CheckRulers(const GameRecords& game, Findings& findings) {
    for (ForceId force : AllForces()) {
        const OfficerId ruler = game.forces[force.index()].ruler;
        // A force without a ruler is allowed here; CheckCityChains then makes sure that it holds
        // no city.
        if (IsNoOfficer(ruler)) continue;
        const OfficerRecord& record = game.officers[ruler.index()];
        findings.About("force", force.number());
        findings.Require(record.status == OfficerStatus::kRuler && record.force == force, "its ruler does not rule it");
    }
}

// Works like the officer lists: `chained` spans all forces, so a city in two chains or in a
// circular one is found at its second visit. A break leaves only the current force's chain, and
// the next force is still walked.
void CheckCityChains(const GameRecords& game, Findings& findings) {
    std::array<bool, kCityCount> chained{};
    for (ForceId force : AllForces()) {
        const ForceRecord& record = game.forces[force.index()];
        for (CityId city = record.first_city; !IsNoCity(city); city = game.cities[city.index()].next_of_force) {
            findings.About("city", city.number());
            // `first_city` and `next_of_force` have not been tested before, so this guards the
            // indexing below.
            if (!findings.Require(city.valid(), "is in a force's chain but not on the map")) break;
            if (!findings.Require(!std::exchange(chained[city.index()], true), "is chained twice")) break;
            findings.Require(game.cities[city.index()].owner == force,
                             "is in the chain of a force that does not own it");
            findings.Require(!IsNoOfficer(record.ruler), "belongs to a force without a ruler");
        }
    }
    for (CityId city : AllCities()) {
        findings.About("city", city.number());
        // A city without an owner may stay outside the chains. If one did stand in a chain, the
        // owner test above has already reported it.
        findings.Require(chained[city.index()] || IsNoForce(game.cities[city.index()].owner),
                         "is not in its owner's chain");
    }
}

// Ownership is recorded twice, as an owner for each treasure and as a set of bits for each
// officer. The sets are rebuilt from the owners and compared whole, so a difference in either
// direction shows up.
void CheckItemOwners(const GameRecords& game, Findings& findings) {
    std::array<ItemSet, kOfficerCount> owned{};
    for (ItemId item : AllItems()) {
        const OfficerId owner = game.item_owners[item.index()];
        if (!IsNoOfficer(owner)) owned[owner.index()] |= GetItemBit(item);
    }
    for (OfficerId officer : AllOfficers()) {
        const OfficerRecord& record = game.officers[officer.index()];
        findings.About("officer", officer.number());
        findings.Require(record.items == owned[officer.index()], "his treasures are not those that name him as owner");
        findings.Require(record.items == 0 || IsInPlay(record), "owns treasures but is not in play");
    }
}

}  // namespace

// All of the first stage is reported together, but it holds back the second: a month out of range
// hides an officer who is listed twice until the month is right.
std::vector<std::string> FindInconsistencies(const GameRecords& records) {
    Findings findings;
    CheckEachRecord(records, findings);
    // The rest follows the numbers from record to record, so they must be in range.
    if (findings.empty()) {
        CheckOfficerLists(records, findings);
        CheckRulers(records, findings);
        CheckCityChains(records, findings);
        CheckItemOwners(records, findings);
    }
    return findings.Take();
}

// This officer has no slot number yet, so the lines name him by his portrait. His extra is not
// examined.
std::vector<std::string> FindInconsistencies(const OfficerData& officer) {
    Findings findings;
    findings.About("person", officer.profile.portrait.number());
    Check(officer.record, findings);
    Check(officer.profile, findings);
    // The table of treasure owners cannot name somebody without a slot, so any bit here would
    // contradict it.
    findings.Require(officer.record.items == 0, "owns treasures before he is in play");
    return findings.Take();
}

}  // namespace tessaral
