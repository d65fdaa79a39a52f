#include "calendar/tournament/tournament.h"

#include <algorithm>
#include <utility>

#include "battle/duel/duel.h"
#include "calendar/presenter/narration.h"
#include "calendar/tournament/tournament_screen.h"
#include "core/records/game_state.h"
#include "core/records/officer.h"
#include "core/rules/queries.h"
#include "framework/base/random.h"
#include "messages/calendar/tournament.h"

namespace tessaral {
namespace {

constexpr int kFirstYear = 189;
constexpr int kLastYear = 220;
constexpr int kApril = 4;
constexpr int kChanceOfNone = 50;

struct Prize {
    Message<1> praise;
    Message<1> award;
    int gold;
    int fame;
};
constexpr Prize kFirstPrize{msg::kChampionPraised, msg::kChampionRewarded, 10000, 1000};
constexpr Prize kSecondPrize{msg::kRunnerUpPraised, msg::kRunnerUpRewarded, 2000, 500};

bool IsTournamentDue() {
    return TestFictionFlag(Fiction::kTournament) && GetYear() >= kFirstYear && GetYear() <= kLastYear &&
           GetMonth() == kApril && !ChancePercent(kChanceOfNone);
}

void OpenTournament(const ForceList& forces) {
    const ForceId host_force = RandomEntry(forces);
    const OfficerId host = GetForceRuler(host_force);
    OfficerList guests;
    for (const ForceId force : forces) {
        if (force != host_force) guests.push_back(GetForceRuler(force));
    }
    Tell(msg::kTournamentProclaimed);
    Speaker emperor(kGenericEmperor);
    emperor.Say(msg::kTournamentHost, host);
    emperor.Say(msg::kTournamentGuests, host, guests[0], guests[1], guests[2]);
}

TournamentTeam PickPlayerFighters(ForceId force, TournamentPresenter& presenter) {
    const OfficerList officers = CollectForceOfficers(OfficerFilter::kServing, force);
    for (bool again = false;; again = true) {
        const OfficerList chosen = presenter.ChooseFighters(officers, FormatMessage(msg::kChooseTournamentTeam), again);
        if (std::ssize(chosen) == kFightersPerForce) return {chosen[0], chosen[1]};
        Proclaim(std::nullopt, msg::kTournamentTeamIncomplete);
    }
}

TournamentEntrants GatherTournamentEntrants(const ForceList& forces, TournamentPresenter& presenter) {
    TournamentEntrants entrants;
    for (auto team = entrants.begin(); const ForceId force : forces) {
        *team++ = IsPlayerForce(force) ? PickPlayerFighters(force, presenter) : PickComputerFighters(force);
    }
    return entrants;
}

bool AskToWatchTournament(const ForceList& forces) {
    return std::any_of(forces.begin(), forces.end(), [](ForceId force) {
        return IsPlayerForce(force) && Ask(msg::kWatchTournament, GetForceRuler(force));
    });
}

DuelResult FightMatch(BracketSlot& upper, BracketSlot& lower, bool watched) {
    OfficerId winner = kNoOfficer;
    while (IsNoOfficer(winner)) winner = (watched ? FightTournamentMatch : RunQuickDuel)(upper.fighter, lower.fighter);
    BracketSlot& beaten = winner == upper.fighter ? lower : upper;
    ++(winner == upper.fighter ? upper : lower).wins;
    beaten.beaten = true;
    return {winner, beaten.fighter};
}

/// Gives the result of the final.
DuelResult RunTournamentRounds(bool watched, const TournamentEntrants& entrants, TournamentPresenter& presenter) {
    Bracket bracket = SeedBracket(entrants);
    DuelResult last;
    for (int stage = 0; stage < kTournamentStages; ++stage) {
        BracketSlot* waiting = nullptr;
        for (BracketSlot& slot : bracket) {
            if (slot.beaten) continue;
            if (waiting == nullptr) {
                waiting = &slot;
                continue;
            }
            if (watched || IsNoOfficer(last.winner)) presenter.ShowBracket(bracket);
            last = FightMatch(*std::exchange(waiting, nullptr), slot, watched);
        }
    }
    presenter.ShowBracket(bracket);
    return last;
}

void AwardTournamentPrize(OfficerId officer, const Prize& prize) {
    Speak(kGenericEmperor, prize.praise, officer);
    Speak(officer, msg::kTournamentThanks, officer);
    Tell(prize.award, officer);
    AddForceGold(GetOfficerForce(officer), prize.gold);
    AddOfficerFame(officer, prize.fame);
}

void CloseTournament(const DuelResult& final_match) {
    const OfficerId champion = final_match.winner;
    Tell(msg::kTournamentResult, champion, final_match.loser);
    Speak(champion, msg::kChampionRejoices, champion);
    Speak(kGenericEmperor, msg::kChampionAcclaimed, champion);
    AwardTournamentPrize(champion, kFirstPrize);
    AwardTournamentPrize(final_match.loser, kSecondPrize);
    Speak(kGenericEmperor, msg::kTournamentClosed);
}

}  // namespace

void RunTournament() {
    TournamentScreen screen;
    RunTournament(screen);
}

void RunTournament(TournamentPresenter& presenter) {
    if (!IsTournamentDue()) return;
    const ForceList forces = PickTournamentForces();
    if (forces.empty()) return;
    OpenTournament(forces);
    const TournamentEntrants entrants = GatherTournamentEntrants(forces, presenter);
    const bool watched = AskToWatchTournament(forces);
    if (watched) Speak(kGenericEmperor, msg::kTournamentBegins);
    CloseTournament(RunTournamentRounds(watched, entrants, presenter));
}

}  // namespace tessaral
