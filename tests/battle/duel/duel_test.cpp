/*
 * Checks duels on three levels: single rules such as matching and acceptance, strikes and flights
 * on a state set by hand, and whole duels over many random seeds. Displays that record instead of
 * drawing stand in for the screen. Spectator registers itself as the global display and so sees
 * the duels started by challenges, battles and matches; narrower tests pass their own display to a
 * DuelStage. The random seed is shared state, so tests set it just before the part they want to
 * fix, and one replays the draws to work out what it expects.
 */
#include "battle/duel/duel.h"

#include <set>

#include "battle/duel/challenge.h"
#include "battle/duel/fighters.h"
#include "battle/duel/flight.h"
#include "battle/duel/strike.h"
#include "core/records/invasion.h"
#include "core/records/items.h"
#include "core/script/format_message.h"
#include "core/world/cast.h"
#include "framework/base/random.h"
#include "messages/battle/duel.h"
#include "tests/support/battle/battle_test.h"

namespace tessaral {
namespace {

/// Notes what happened in the duels that it has seen.
class Spectator : public DuelDisplay {
public:
    Spectator() { SetDuelDisplay(this); }
    ~Spectator() override { SetDuelDisplay(nullptr); }

    // The duel belongs to the caller. Its address is enough while it is being fought, but the
    // final state has to be copied in RestoreAfterDuel, as the duel may be gone when the test
    // looks.
    void SetUpDuelScreen(const DuelState& duel) override { duel_ = &duel; }
    void RestoreAfterDuel() override { last = *duel_; }
    // Poses pass quickly, so they are looked up at each redraw; after the duel there would be no
    // sign of them. The check on x also guards every duel fought under this display against a
    // fighter leaving the arena.
    void RedrawArena(int, int x) override {
        EXPECT_TRUE(x >= 0 && x <= kLastArenaX) << x;
        if (duel_->relieved) seen.insert("relief");
        if (duel_->first.pose == DuelPose::kFlight1) seen.insert("flight");
        if (duel_->second.pose == DuelPose::kThrow1) seen.insert("ambush");
    }
    void StrikeThunder(const DuelFighter&) override { seen.insert("thunder"); }
    void FlashCharge() override { seen.insert("opening"); }

    std::set<std::string> seen;
    DuelState last;

private:
    // Read without a null check, so a redraw is valid only after SetUpDuelScreen.
    const DuelState* duel_ = nullptr;
};

class DuelTest : public BattleTest {
protected:
    // Calm is the same for everyone, which keeps acceptance and temper comparable unless a test
    // changes them on purpose.
    OfficerId AddFighter(Side side, Cell cell, int war, int valour = 7) {
        const OfficerId officer = AddUnit(side, cell, {.war = war, .soldiers = 5000});
        SetOfficerValour(officer, valour);
        SetOfficerCalm(officer, 7);
        return officer;
    }
    // Duels leave stamina spent and injuries behind. Without this, later rounds of a loop would
    // start from worse and worse fighters.
    static void Rest(std::initializer_list<OfficerId> officers) {
        for (const OfficerId officer : officers) {
            SetUnitStamina(officer, 100);
            SetOfficerAilment(officer, 0);
        }
    }

    // Being a member, it registers after the battle fixture is built and takes itself off before
    // that is torn down.
    Spectator spectator;
};

TEST_F(DuelTest, MatchingKeepsTheLeadAndTakesOffWhatBothHave) {
    // 100 against 90 becomes 23 against 13: both lose 77 and stay 10 apart. 20 against 10 shows
    // that both may also gain, here 29. At 100 against 20 both would lose 42, which would put the
    // weaker at -22; he stops at 1 and the lead shrinks to 57.
    const struct {
        int a, b, strength_a, strength_b;
    } kCases[] = {{100, 90, 23, 13}, {100, 20, 58, 1}, {20, 10, 49, 39}, {116, 99, 27, 10}};
    for (const auto& expected : kCases) {
        DuelFighter a{.power = expected.a};
        DuelFighter b{.power = expected.b};
        MatchFighters(a, b);
        EXPECT_EQ(a.strength, expected.strength_a);
        EXPECT_EQ(b.strength, expected.strength_b);
    }
}

TEST_F(DuelTest, AcceptanceWeighsWarStaminaRankAndSoldiers) {
    const OfficerId challenger = AddFighter(Side::kAttacker, {5, 5}, 70);
    const OfficerId equal = AddFighter(Side::kDefender, {5, 6}, 70);
    const OfficerId ruler = AddRuler(Side::kDefender, {6, 5}, 5000);
    SetOfficerWar(ruler, 70);
    EXPECT_TRUE(WillAcceptDuel(challenger, equal));
    // The ruler matches the officer above in war and soldiers, so his rank is what makes him
    // refuse; the portrait set below overrides that.
    EXPECT_FALSE(WillAcceptDuel(challenger, ruler));
    GetOfficerProfile(ruler).portrait = cast::kLuBu;
    EXPECT_TRUE(WillAcceptDuel(challenger, ruler));

    SetOfficerWar(equal, 100);
    SetOfficerSoldiers(equal, 7500);
    EXPECT_FALSE(WillAcceptDuel(challenger, equal));
    // Puts the soldiers back to even numbers, so that the next refusal cannot come from them.
    SetOfficerSoldiers(equal, 5000);
    SetOfficerPledged(equal);
    EXPECT_FALSE(WillAcceptDuel(challenger, equal));
}

TEST_F(DuelTest, ThePlayerMayRefuseAndTheLoserOfAnAcceptedDuelIsCaptured) {
    const OfficerId challenger = AddFighter(Side::kAttacker, {5, 5}, 100);
    const OfficerId target = AddFighter(Side::kDefender, {5, 6}, 10);
    MakePlayer(Side::kDefender);
    player.Answer({kNo, kYes});
    MakeDuelChallenge(challenger, target);
    EXPECT_TRUE(player.Saw("拒絕了單挑"));
    EXPECT_TRUE(HasUnitActed(challenger));

    // War 10 against 100 and hardly any stamina leave the target no real chance, so the outcome
    // can be checked without fixing a seed.
    SetUnitStamina(target, 5);
    MakeDuelChallenge(challenger, target);
    EXPECT_FALSE(IsUnitOnMap(target));
    // For the duel, and for the capture.
    EXPECT_EQ(GetOfficerFame(challenger), 200 + 150);
    EXPECT_EQ(GetOfficerExperience(challenger), 500 + 500);
}

TEST_F(DuelTest, OnlyAHotheadAcceptsWithoutThePlayersLeave) {
    const OfficerId challenger = AddFighter(Side::kAttacker, {5, 5}, 70);
    const OfficerId target = AddFighter(Side::kDefender, {5, 6}, 70);
    MakePlayer(Side::kDefender);
    // Offers one refusal for each challenge. If it is still waiting afterwards, nobody asked the
    // player and the officer accepted by himself. The search stops at that seed, so the checks
    // that follow see the duel it led to.
    const auto accepts_unbidden = [&] {
        for (unsigned seed = 0; seed < 100; ++seed) {
            SetRandomSeed(seed);
            player.Answer({kNo});
            MakeDuelChallenge(challenger, target);
            if (player.HasAnswersLeft()) return true;
        }
        return false;
    };
    EXPECT_FALSE(accepts_unbidden());
    SetOfficerCalm(target, 0);
    EXPECT_TRUE(accepts_unbidden());
    EXPECT_TRUE(player.Saw("擅自接受了單挑"));
    EXPECT_EQ(spectator.last.second.officer, target);
    player.AskYesNo("");  // Uses up the refusal for which he did not wait.
}

TEST_F(DuelTest, AThunderBlowDoesSixfoldDamageAndInjures) {
    const OfficerId first = AddFighter(Side::kAttacker, {5, 5}, 80);
    const OfficerId second = AddFighter(Side::kDefender, {5, 6}, 80);
    DuelState duel = PrepareDuelFighters(DuelMode::kTournament, first, second);
    duel.special = SpecialBlow::kThunder;
    // Makes the first fighter win this exchange, so that the damage does not depend on a roll.
    duel.first.sure_wins = 1;
    DuelDisplay unseen;
    DuelStage stage(duel, unseen);

    EXPECT_FALSE(ResolveDuelStrike(stage));
    EXPECT_EQ(duel.first.vigour, kFullDuelVigour);
    // A blow of 30 counted six times takes off 180.
    EXPECT_EQ(duel.second.vigour, kFullDuelVigour - 6 * 30);
    EXPECT_EQ(GetOfficerAilment(second), 4);
    EXPECT_EQ(duel.second.power, GetOfficerWar(second));
    // Both began with the same war, so the gap in strength comes from the blow.
    EXPECT_LT(duel.second.strength, duel.first.strength);
}

TEST_F(DuelTest, BattleDuelsEndSoundlyWhateverHappensInThem) {
    // Valour 4 lies between the two values that the loop gives his opponent.
    const OfficerId first = AddFighter(Side::kAttacker, {5, 5}, 90, 4);
    const OfficerId second = AddFighter(Side::kDefender, {5, 6}, 80);
    const OfficerId comrade = AddFighter(Side::kDefender, {6, 6}, 99);
    int won_by_relief = 0;
    for (unsigned seed = 0; seed < 600; ++seed) {
        SetRandomSeed(seed);
        Rest({first, second, comrade});
        // Every third duel has a timid second fighter, which makes 200 of the 600; the others keep
        // the usual valour.
        SetOfficerValour(second, seed % 3 == 0 ? 1 : 7);
        const DuelResult result = PlayDuel(DuelMode::kBattle, first, second);
        for (const DuelFighter& fighter : {spectator.last.first, spectator.last.second}) {
            // Stamina is carried back to the unit but never below 1, even for a fighter with
            // nothing left.
            EXPECT_EQ(GetUnitStamina(fighter.officer), std::max(1, StaminaLeft(fighter)));
            // Binds the loser alone: a duel can end without one, and then the vigour of either
            // fighter is free.
            EXPECT_TRUE(fighter.officer != result.loser || fighter.vigour == 0);
        }
        if (result.winner == comrade) ++won_by_relief;
    }
    EXPECT_GT(won_by_relief, 0);
    // These are the five events that Spectator can note, so the seeds have to bring up each of
    // them at least once. A missing name means that the loop no longer tests that path.
    EXPECT_EQ(spectator.seen, (std::set<std::string>{"ambush", "flight", "opening", "relief", "thunder"}));
}

TEST_F(DuelTest, AMissedShotBackIsChasedAtAGallopButLeavesNoWinner) {
    /// Each line with where the random numbers stood once it was made, and where they stood at the fall.
    struct Log : DuelDisplay {
        void OpenBalloon(const DuelFighter&, std::string_view text) override {
            lines.emplace_back(text, GetRandomSeed());
        }
        // In the flight this wait comes with the fall, so a value here tells a pursuer who rode
        // him down from one who lost him.
        void WaitMessageSpeed(int) override { fall = GetRandomSeed(); }
        std::vector<std::pair<std::string, std::uint32_t>> lines;
        std::optional<std::uint32_t> fall;
    };
    // He turns back often and the pursuer never rides him down at once, but he can hardly hit that pursuer, whose
    // horse keeps their lead short.
    const OfficerId archer = AddFighter(Side::kAttacker, {5, 5}, 60);
    const OfficerId pursuer = AddFighter(Side::kDefender, {5, 6}, 60);
    GetOfficerProfile(archer).portrait = cast::kHuangZhong;
    GetOfficerProfile(pursuer).portrait = cast::kZhaoYun;
    GiveItem(item::kRedHare, pursuer);
    // Before the chase the head start and the shot back open their gap by 48, and on foot as he is he still gallops
    // off as fast as the pursuer follows: only from one upon the other is he near enough to be ridden down.
    const struct {
        // With the archer at 200 and the gap growing by 48, these starts put the two 58 and 48
        // apart when the chase begins.
        int pursuer_x;
        bool ridden_down;
    } kStarts[] = {{210, false}, {200, true}};
    for (const auto& start : kStarts) {
        SCOPED_TRACE(start.pursuer_x);
        bool missed = false;
        // Whether he turns back and misses depends on the seed, so seeds are tried until one gives
        // that course. The flight changes the fighters, so each try needs a newly prepared duel.
        for (unsigned seed = 0; seed < 20 && !missed; ++seed) {
            DuelState duel = PrepareDuelFighters(DuelMode::kBattle, archer, pursuer);
            duel.first.left = true;
            duel.first.x = 200;
            duel.second.left = false;
            duel.second.x = start.pursuer_x;
            Log log;
            DuelStage stage(duel, log);
            // Set after the preparation, so the flight itself starts at a known point in the
            // random numbers.
            SetRandomSeed(seed);
            const DuelTurn turn = RunDuelFlight(stage, duel.first);
            // The third line tells the courses apart: when it is the pursuer's remark on the
            // arrow, the shot has missed. The count has to be tested first, as shorter flights
            // have no third line.
            if (log.lines.size() < 3 || log.lines[2].first != FormatMessage(msg::kDuelSeesArrow, pursuer, archer)) {
                continue;
            }
            missed = true;

            EXPECT_EQ(turn.phase, DuelPhase::kOver);
            ASSERT_EQ(log.fall.has_value(), start.ridden_down);
            // The chase draws nothing; after a fall his lament's roll, then the parting words of both.
            const std::uint32_t after_miss = log.lines[2].second;
            // Goes back to the point just after the miss, which also undoes anything the
            // comparison above drew, and then makes the same draws in the same order as the flight
            // did.
            SetRandomSeed(after_miss);
            // The line is formatted before the seed is read, just as in Log, so both sides note
            // the seed after the line's own draws.
            const auto made = [](std::string line) { return std::pair(std::move(line), GetRandomSeed()); };
            std::vector<std::pair<std::string, std::uint32_t>> expected;
            if (log.fall) {
                EXPECT_EQ(*log.fall, after_miss);
                // The roll has to be made even when no lament follows, because it moves the random
                // numbers on for the parting words.
                if (ChancePercent(70 - duel.first.power)) {
                    expected.push_back(made(FormatMessage(msg::kDuelLament, archer, pursuer)));
                }
            }
            expected.push_back(made(FormatMessage(msg::kDuelEscaped, archer, pursuer)));
            expected.push_back(made(FormatMessage(msg::kDuelQuarryLost, pursuer, archer)));
            // Comparing the seeds as well as the words shows up an extra or a missing draw even
            // where the text happens to agree.
            EXPECT_EQ(std::vector(log.lines.begin() + 3, log.lines.end()), expected);
        }
        // Without this, a run of seeds that never gave the wanted course would pass with nothing
        // checked.
        EXPECT_TRUE(missed) << "He never turned back and missed";
    }
}

TEST_F(DuelTest, HeFleesFiveAStepOnFootAndIsRiddenDownButSixOnAHorseOfHisOwnAndGetsAway) {
    /// Where the fleeing first fighter stands after each step of the chase, from the pursuer's call to the catch or
    /// the escape.
    struct Track : DuelDisplay {
        explicit Track(const DuelState& watched) : duel(watched) {}
        // Recording starts with the pursuer's call and stops at the next line of speech, which in
        // an escape is what ends the chase.
        void OpenBalloon(const DuelFighter&, std::string_view text) override { chasing = text == pursuit; }
        void RedrawArena(int, int) override {
            // In a catch no line ends the chase; the raised weapon does.
            if (duel.second.pose == DuelPose::kSwingRaised) chasing = false;
        }
        void WaitSteps(int) override {
            // Several waits may fall within one step, so a place is noted only when it differs
            // from the last one.
            if (chasing && (steps.empty() || steps.back() != duel.first.x)) steps.push_back(duel.first.x);
        }
        const DuelState& duel;
        std::string pursuit;
        bool chasing = false;
        std::vector<int> steps;
    };
    // He never turns back, and the pursuer's horse leaves him a head start of one pass only. At the call the pursuer
    // is 56 behind him on foot and 60 behind him on a horse; he follows while he is more than 104 from the arena's end.
    const OfficerId fleeing = AddFighter(Side::kAttacker, {5, 5}, 60);
    const OfficerId pursuer = AddFighter(Side::kDefender, {5, 6}, 60);
    GetOfficerProfile(fleeing).portrait = cast::kZhaoYun;
    GiveItem(item::kRedHare, pursuer);
    const struct {
        bool own_horse;
        // On foot he runs from 145 down to 110 in 8 steps of 5; on his own horse from 144 down to
        // 6 in 24 steps of 6.
        int pace, steps;
        bool caught;
    } kCases[] = {{false, 5, 8, true}, {true, 6, 24, false}};
    for (const auto& expected : kCases) {
        SCOPED_TRACE(expected.own_horse);
        // Given to nobody in the first case, so he has no horse there whatever the scenario set
        // up.
        GiveItem(item::kShadowRunner, expected.own_horse ? fleeing : kNoOfficer);
        DuelState duel = PrepareDuelFighters(DuelMode::kBattle, fleeing, pursuer);
        duel.first.left = true;
        duel.first.x = 150;
        duel.second.left = false;
        duel.second.x = 190;
        // Holds a reference, so it has to be made from the very duel that the stage plays.
        Track track(duel);
        track.pursuit = FormatMessage(msg::kDuelPursuit, pursuer, fleeing);
        DuelStage stage(duel, track);
        SetRandomSeed(1);  // On foot one chase in a hundred ends in a shot instead.
        const DuelTurn turn = RunDuelFlight(stage, duel.first);

        std::vector<int> ran;
        for (int step = 1; step <= expected.steps; ++step) ran.push_back(150 - expected.pace * step);
        EXPECT_EQ(track.steps, ran);
        EXPECT_EQ(turn.phase, expected.caught ? DuelPhase::kDecision : DuelPhase::kOver);
        // Compares addresses: the pursuer who gets the next turn must be the one inside this duel,
        // and after an escape there is none.
        EXPECT_EQ(turn.fighter, expected.caught ? &duel.second : nullptr);
    }
}

TEST_F(DuelTest, MatchesAreShownAfterAQuickBattleAndKnowNoAmbushFlightOrRelief) {
    // Valour 0 and a strong comrade close by would invite flight and relief in a battle duel, so
    // their absence is due to the match.
    const OfficerId first = AddFighter(Side::kAttacker, {5, 5}, 80, 0);
    const OfficerId second = AddFighter(Side::kDefender, {5, 6}, 80, 0);
    AddFighter(Side::kDefender, {6, 6}, 99);
    SetQuietBattle(true);
    for (unsigned seed = 0; seed < 100; ++seed) {
        SetRandomSeed(seed);
        FightTournamentMatch(first, second);
    }
    SetQuietBattle(false);
    // The last duel is filled in only when a duel is shown, so this proves that the quiet setting
    // did not silence the match.
    EXPECT_EQ(spectator.last.first.officer, first);
    for (const char* event : {"ambush", "flight", "relief"}) EXPECT_FALSE(spectator.seen.contains(event)) << event;
    // A hundred matches in a row have cost him nothing, unlike duels in battle.
    EXPECT_EQ(GetUnitStamina(first), 100);
}

}  // namespace
}  // namespace tessaral
