// battle_odds: plays a computer campaign as autoplay does, and fights every invasion it meets many times over, unseen
// and on the battle screen, to compare how often the attackers win each way. The campaign goes on unseen.
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <map>
#include <string>

#include "app/game.h"
#include "battle/flow/shown_battle.h"
#include "battle/quick/quick_battle.h"
#include "battle/state/battle_state.h"
#include "battle/state/sides.h"
#include "battle/state/unit_lists.h"
#include "calendar/month_step.h"
#include "core/records/force.h"
#include "core/records/game_records.h"
#include "core/records/game_state.h"
#include "core/records/invasion.h"
#include "core/records/turn.h"
#include "core/rules/territory.h"
#include "framework/base/random.h"
#include "strategy/computer/domestic_phase.h"
#include "strategy/computer/war_phase.h"
#include "strategy/turns/pending_battle.h"
#include "tools/autoplay/campaign.h"
#include "tools/autoplay/unattended_game.h"
#include "tools/command_line/command_line.h"

namespace tessaral::tools {
namespace {

constexpr const char* kUsage =
    R"(usage: battle_odds [--scenario 1..7] [--seed S] [--years 1..1000] [--trials 1..10000] [--level 0..2]
Lets the computer play a campaign as autoplay does, for 10 years unless given, and fights every invasion in it 20
times unless given, unseen and on the battle screen, to compare how often the attackers win. Scenario 1, seed 1 and
level 1 unless given.
)";
// Measured on the virtual clock. It is granted afresh at the start of each month and of each
// trial.
constexpr std::chrono::hours kGameTimePerBattle{48};
constexpr int kMostYears = 1000;
constexpr int kMostTrials = 10000;
/// Primes that give every trial of every invasion its own seed, the same in every run.
constexpr std::uint32_t kSeedPerCampaign = 7919;
// The product is unsigned, so large seeds and trial numbers wrap around modulo 2^32 and still give
// the same seed in every run.
constexpr std::uint32_t kSeedPerTrial = 104729;

struct Options {
    CampaignOptions campaign;
    int years = 10;
    int trials = 20;
};

// Sums over all trials of one invasion fought one way; `Describe` divides them by the number of
// trials. The keys of `reasons` are the numeric values of `BattleEndReason`.
struct Tally {
    int attacker_wins = 0;
    int days = 0;
    long attackers_left = 0;
    long defenders_left = 0;
    std::map<int, int> reasons;
};

// Reads the battle as it stands now, so it gives the strength before a battle or the survivors
// after it, depending on when it is called.
int CampSoldiers(Camp camp) {
    int soldiers = 0;
    for (const Side side : SidesOf(camp)) soldiers += SumFightingSoldiers(GetSideUnits(side));
    return soldiers;
}

class Odds {
public:
    explicit Odds(const Options& options) : options_(options) {}

    // Has to run inside `RunGame`, after the host exists. Unification ends the loop early, and the
    // totals are printed either way.
    void Play() {
        StartCampaign(options_.campaign);
        for (int month = 1; month <= options_.years * kMonthsPerYear; ++month) {
            game_.AllowTime(kGameTimePerBattle);
            RunMonthStep();
            PlayMonth();
            if (TestStateFlag(StateFlag::kUnified)) break;
        }
        // Both ways share one denominator: 12 invasions of 20 trials each are counted out of 240.
        std::cout << "total invasions " << invasions_ << "  quick " << quick_total_ << "/"
                  << invasions_ * options_.trials << "  shown " << shown_total_ << "/" << invasions_ * options_.trials
                  << std::endl;
    }

private:
    void PlayMonth() {
        SetTurnIndex(0);
        // The list of turns ends at the first entry that is no force. Skipped forces still pass
        // through `AdvanceTurnIndex`, because it stands in the loop header.
        for (; !IsNoForce(GetTurnForce()); AdvanceTurnIndex()) {
            const ForceId force = GetTurnForce();
            SetCurrentForce(force);
            SetCurrentRuler(GetForceRuler(force));
            if (IsForceDestroyed(force) || IsNoCity(GetForceFirstCity(force))) continue;
            RunComputerTurn(force);
            // The flag is what ends the loop over the months in `Play`.
            if (IsUnificationReached()) return SetStateFlag(StateFlag::kUnified);
        }
        SetCurrentForce(kNoForce);
    }

    void RunComputerTurn(ForceId force) {
        StrategicScratch scratch = EvaluateStrategicSituation(force);
        RunComputerWarPhase(scratch);
        if (TestStateFlag(StateFlag::kBattlePending)) {
            // An invasion that already has a winner leaves nothing to fight, so it is not compared
            // and does not count in the totals.
            if (!GetWinningCamp()) Compare();
            // This is the battle that counts for the campaign. `Compare` has put the records back,
            // so it starts from the same position as the trials did.
            FightPendingBattle(BattleShowing::kQuick);
            // The battle may have changed what the first evaluation saw, so the domestic phase
            // needs a new one.
            if (!IsForceDestroyed(force)) scratch = EvaluateStrategicSituation(force);
        }
        if (IsForceDestroyed(force)) return;
        RunComputerDomesticPhase(scratch);
    }

    // Fights the saved invasion once per trial and adds up the results. It leaves the records, the
    // random seed and the quiet setting as the last trial left them; `Compare` restores them.
    Tally Fight(bool quick) {
        Tally tally;
        for (int trial = 0; trial < options_.trials; ++trial) {
            // Each trial changes both records, so each starts again from the copies that `Compare`
            // took.
            Game() = game_before_;
            Battle() = battle_before_;
            // Quick and shown trials of the same number get the same seed, as `invasions_` does
            // not change between the two calls. With campaign seed 1, the first invasion and trial
            // 2, it is 7919 + 2 * 104729 + 0 = 217377.
            SetRandomSeed(options_.campaign.seed * kSeedPerCampaign + trial * kSeedPerTrial + invasions_);
            game_.AllowTime(kGameTimePerBattle);
            SetQuietBattle(quick);
            if (quick) {
                RunQuickBattle();
            } else {
                RunShownBattle();
            }
            // `value` throws if the battle returns without a winner, so an unfinished battle
            // cannot slip into the tally.
            const Camp winner = GetWinningCamp().value();
            if (winner == Camp::kAttackers) ++tally.attacker_wins;
            tally.days += GetBattleDay();
            tally.attackers_left += CampSoldiers(Camp::kAttackers);
            tally.defenders_left += CampSoldiers(Camp::kDefenders);
            // A battle that ended without a stated reason is counted as held out.
            ++tally.reasons[static_cast<int>(Battle().end_reason.value_or(BattleEndReason::kHeldOut))];
        }
        return tally;
    }

    // Fights the pending invasion both ways and prints one line, then puts everything back so that
    // the campaign can go on as if no trial had been fought.
    void Compare() {
        game_before_ = Game();
        battle_before_ = Battle();
        // Drawn from the campaign's own random numbers before the trials reseed them. Seeding with
        // it afterwards makes the campaign's later numbers independent of how many trials were
        // fought.
        const std::uint32_t seed_after = RandomBelow(1u << 30);
        // Strengths and unit counts are taken before the trials, which change the units.
        const int attackers = CampSoldiers(Camp::kAttackers);
        const int defenders = CampSoldiers(Camp::kDefenders);
        const int units_a = static_cast<int>(GetSideUnits(Side::kAttacker).size());
        const int units_d = static_cast<int>(GetSideUnits(Side::kDefender).size());
        const Tally quick = Fight(true);
        const Tally shown = Fight(false);
        Game() = game_before_;
        Battle() = battle_before_;
        SetRandomSeed(seed_after);
        // The shown trials switched this off, and the campaign goes on unseen.
        SetQuietBattle(true);
        // Raised only after both ways are fought, because the number is part of the trials' seeds.
        ++invasions_;
        quick_total_ += quick.attacker_wins;
        shown_total_ += shown.attacker_wins;
        std::cout << DescribeDate() << " city " << BattleCity().number() << " A " << attackers << "/" << units_a
                  << " D " << defenders << "/" << units_d << "  quick " << Describe(quick) << "  shown "
                  << Describe(shown) << std::endl;
    }

    /// How the battles ended, and the soldiers that each camp had left on average.
    std::string Describe(const Tally& tally) const {
        // Indexed by the numeric value of `BattleEndReason`, so the words must keep the order of
        // its enumerators, and a new reason needs a word here.
        static constexpr const char* kReasons[] = {"ruler", "wiped", "withdrew", "castles", "held"};
        // The average is rounded down: 250 days over 20 trials print as 12.
        std::string text = std::to_string(tally.attacker_wins) + "/" + std::to_string(options_.trials) + " days " +
                           std::to_string(tally.days / options_.trials) + " [";
        for (const auto& [reason, count] : tally.reasons) {
            text += std::string(" ") + kReasons[reason] + ":" + std::to_string(count);
        }
        // Divides by the trials and by a thousand in one step, rounding down once. With 20 trials,
        // 130000 soldiers left in total give 130000 / 20000, printed as 6k; an average below 1000
        // prints as 0k.
        const long per_trial = 1000L * options_.trials;
        return text + " ] left " + std::to_string(tally.attackers_left / per_trial) + "k/" +
               std::to_string(tally.defenders_left / per_trial) + "k";
    }

    Options options_;
    UnattendedGame game_;
    GameRecords game_before_;
    BattleState battle_before_;
    int invasions_ = 0;
    int quick_total_ = 0;
    int shown_total_ = 0;
};

}  // namespace
}  // namespace tessaral::tools

int main(int argc, char** argv) {
    using namespace tessaral::tools;
    Options options;
    CommandLine line(argc, argv, kUsage);
    line.AddNumber("--scenario", 1, tessaral::kScenarioCount, options.campaign.scenario);
    line.AddNumber<std::uint32_t>("--seed", 0, UINT32_MAX, options.campaign.seed);
    line.AddNumber("--level", tessaral::kDifficultyEasy, tessaral::kDifficultyHard, options.campaign.level);
    line.AddNumber("--years", 1, kMostYears, options.years);
    line.AddNumber("--trials", 1, kMostTrials, options.trials);
    // The tool takes no arguments besides its options, so a stray word is refused too.
    if (!line.Read(0, 0)) return line.Status();
    // Made only after the command line has been accepted, since its construction already sets up
    // the folder and the host. It has to live until `RunGame` returns.
    Odds odds(options);
    return tessaral::RunGame([&odds] { odds.Play(); });
}
