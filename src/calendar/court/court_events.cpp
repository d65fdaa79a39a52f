/*
 * Rolls the chance events that befall each force's ruler. First there may be a visit from one of
 * three judges of men, whose verdict raises or lowers the force's reputation; after that a
 * separate roll may bring a second event. Forces led by a player go through dialogue and may turn
 * the visitor away, while the others receive the effects directly.
 */
#include "calendar/court/court_events.h"

#include "calendar/court/private_matters.h"
#include "calendar/presenter/narration.h"
#include "calendar/reputation.h"
#include "core/rules/queries.h"
#include "core/world/cast.h"
#include "framework/base/random.h"
#include "framework/text/big5.h"
#include "messages/calendar/court.h"

namespace tessaral {
namespace {

// The chance that nothing happens, which leaves 8 audiences in 100 rolls, and fewer still because
// a visitor must also be found.
constexpr int kNoAudiencePercent = 92;
constexpr int kSecondEventPercent = 10;
constexpr int kWindfallPercent = 10;

bool IsJudgeOfMen(OfficerId officer) {
    // Compares the portrait's person, not the officer's own id, with the cast.
    const PersonId person = GetOfficerPortrait(officer);
    return person == cast::kXuShao || person == cast::kGuanLu || person == cast::kSimaHui;
}

OfficerList ListVisitors(CityId city) { return CollectCityOfficersKeyed(OfficerFilter::kFree, city, IsJudgeOfMen); }

OfficerId PickVisitor(ForceId force) {
    const CityId city = PickHighest(CollectForceCities(CityFilter::kOwn, force), [](CityId candidate) {
        // A city without visitors scores 0 and the others at least 1, so the highest score is a
        // random pick among cities that have a visitor.
        return ListVisitors(candidate).empty() ? 0 : RandomBelow(kCityCount) + 1;
    });
    if (IsNoCity(city)) return kNoOfficer;
    return PickHighest(ListVisitors(city), [](OfficerId) { return RandomBelow(kOfficerCount) + 1; });
}

void SpreadVerdict(ForceId force, bool favourable) {
    // Between 30 and 50 points, up or down.
    const int change = 30 + RandomBelow(21);
    AdjustReputation(force, favourable ? change : -change);
}

/// Whether the verdict is favourable; nothing when the ruler will not hear it.
std::optional<bool> HearVerdict(OfficerId ruler, OfficerId visitor) {
    Speaker judge(visitor);
    judge.SayBriefly(msg::kVisitorGreets, ruler);
    // A refusal ends the scene before a verdict is rolled, and the caller then leaves the
    // reputation alone.
    if (!Ask(msg::kAskToBeJudged, ruler, visitor)) return std::nullopt;

    const bool favourable = RandomBelow(2) == 0;
    judge.SayBriefly(msg::kVisitorLooks);
    judge.SayBriefly(favourable ? msg::kVisitorAdmires : msg::kVisitorFrowns);
    judge.SayBriefly(favourable ? msg::kVisitorWillPraise : msg::kVisitorWillWarn, ruler);
    return favourable;
}

void RunCourtAudienceDialogue(ForceId force, OfficerId ruler, OfficerId visitor) {
    Tell(msg::kVisitorArrives, ruler, visitor);
    const std::optional<bool> favourable = HearVerdict(ruler, visitor);
    if (!favourable) return;
    SpreadVerdict(force, *favourable);
    TellOutcome(*favourable, msg::kVerdictSpreads, ruler, *favourable ? "提高"_big5 : "下降"_big5);
}

}  // namespace

void RunRulerEvents() {
    for (ForceId force : CollectAllForces()) RunRulerEventsFor(force);
}

void RunRulerEventsFor(ForceId force) {
    RunCourtAudience(force);
    if (!ChancePercent(kSecondEventPercent)) return;
    if (IsPlayerForce(force)) {
        RunRulerPrivateEvent(force);
    } else {
        RunComputerRulerFortune(force);
    }
}

void RunCourtAudience(ForceId force) {
    if (ChancePercent(kNoAudiencePercent)) return;
    const OfficerId visitor = PickVisitor(force);
    if (IsNoOfficer(visitor)) return;
    if (IsPlayerForce(force)) {
        RunCourtAudienceDialogue(force, GetForceRuler(force), visitor);
    } else {
        // The same even odds as in `HearVerdict`, but with no chance to refuse.
        SpreadVerdict(force, ChancePercent(50));
    }
}

void RunComputerRulerFortune(ForceId force) {
    const int fortune = GetOfficerFortune(GetForceRuler(force));
    // The added 1 leaves a small chance at a fortune of 0. With a fortune of 9 this passes 10
    // times in 100, and gold and provisions then each have their own 10 percent roll, so either
    // comes about once in 100.
    if (ChancePercent(fortune + 1)) {
        if (ChancePercent(kWindfallPercent)) AddForceGold(force, 3000 + RandomBelow(4500));
        if (ChancePercent(kWindfallPercent)) AddForceProvisions(force, 10000 + RandomBelow(5000));
    }
    // Stands outside the roll above, so reputation is adjusted on every call: a fortune of 9 gives
    // 36 to 39.
    AddForceReputation(force, 4 * fortune + RandomBelow(4));
}

}  // namespace tessaral
