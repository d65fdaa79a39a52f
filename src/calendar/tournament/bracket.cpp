#include "calendar/tournament/bracket.h"

#include "core/records/officer.h"
#include "core/rules/queries.h"
#include "core/world/cast.h"
#include "framework/base/random.h"

namespace tessaral {
namespace {

OfficerList ListTournamentFighters(ForceId force) {
    return CollectForceOfficersKeyed(OfficerFilter::kServing, force, IsTournamentFighter);
}

int QuickDuelScore(OfficerId officer) {
    constexpr int kLuck = 20;
    constexpr int kLuBuLuck = 10;
    const int score = GetOfficerWar(officer) + RandomBelow(kLuck);
    return GetOfficerPortrait(officer) == cast::kLuBu ? score + RandomBelow(kLuBuLuck) : score;
}

}  // namespace

bool IsTournamentFighter(OfficerId officer) {
    constexpr int kWarOfOfficer = 80;
    constexpr int kWarOfRuler = 90;
    return !IsPlantedAgent(officer) &&
           GetOfficerWar(officer) >= (IsOfficerRuler(officer) ? kWarOfRuler : kWarOfOfficer);
}

ForceList PickTournamentForces() {
    ForceList qualified = CollectAllForcesKeyed(ForceFilter::kExisting, [](ForceId force) {
        return std::ssize(ListTournamentFighters(force)) >= kFightersPerForce;
    });
    if (std::ssize(qualified) < kTournamentForces) return {};
    if (std::ssize(qualified) == kTournamentForces) return qualified;
    ForceList drawn;
    while (std::ssize(drawn) < kTournamentForces) {
        drawn.push_back(RandomEntry(qualified));
        std::erase(qualified, drawn.back());
    }
    return drawn;
}

TournamentTeam PickComputerFighters(ForceId force) {
    constexpr int kFamePerPoint = 10;
    OfficerList fighters = ListTournamentFighters(force);
    SortOfficersByKey(fighters, [](OfficerId officer) {
        const bool seeks_fame = !IsOfficerRuler(officer) && !IsOfficerStrategist(officer);
        const int war = GetOfficerWar(officer);
        return war * war + (seeks_fame ? (kMaxFame - GetOfficerFame(officer)) / kFamePerPoint : 0);
    });
    return {fighters[0], fighters[1]};
}

Bracket SeedBracket(const TournamentEntrants& entrants) {
    constexpr int kSwaps = 50;
    Bracket bracket;
    std::array order{0, 1, 2, 3};
    std::array<int, kTournamentForces> upper{};
    ShuffleWords(order, kSwaps);
    for (int team = 0; team < kTournamentForces; ++team) {
        upper[team] = RandomBelow(kFightersPerForce);
        bracket[order[team]].fighter = entrants[team][upper[team]];
    }
    ShuffleWords(order, kSwaps);
    for (int team = 0; team < kTournamentForces; ++team) {
        bracket[kTournamentForces + order[team]].fighter = entrants[team][1 - upper[team]];
    }
    return bracket;
}

OfficerId RunQuickDuel(OfficerId a, OfficerId b) {
    for (;;) {
        const int score_a = QuickDuelScore(a);
        const int score_b = QuickDuelScore(b);
        if (score_a != score_b) return score_a > score_b ? a : b;
    }
}

}  // namespace tessaral
