/*
 * Settles one exchange of blows in a duel and tells whether it ended the fight. What each fighter
 * would suffer is worked out first, then a winner is drawn, and a parry, a counter or a missed
 * blow may still change the damage and the scripts before the exchange is acted out and the vigour
 * taken. A fall is looked for next, then a flight, and banter comes only when the duel goes on.
 * The special blow in the duel state steers these steps: a counter or a missed desperate blow
 * clears it early, so that later steps treat the exchange as an ordinary one.
 */
#include "battle/duel/strike.h"

#include <algorithm>

#include "battle/duel/fighters.h"
#include "core/records/officer.h"
#include "core/world/cast.h"
#include "framework/base/arithmetic.h"
#include "framework/base/random.h"
#include "messages/battle/duel.h"

namespace tessaral {
namespace {

using namespace duel_script;

constexpr int kFullDamage = 60;
constexpr int kSwingChance = 80;
constexpr int kSwingChanceInOnslaught = 20;
constexpr int kHeavyBlowChance = 60;
constexpr int kShakenByCounter = 10;
constexpr int kShakenByHit = 10;

/// One fighter's part in an exchange.
struct Part {
    DuelFighter& fighter;
    StrikeValues values;
    /// What he will suffer.
    int damage = 0;
    DuelScript script = {};
};

// Compares the address of the steps, not their content, so it tells which script constant was
// chosen; two scripts with equal steps still differ.
bool Is(DuelScript script, DuelScript other) { return script.data() == other.data(); }

DuelScript SwingOrThrust(int swing_chance) { return ChancePercent(swing_chance) ? kStrikeA : kStrikeB; }

// Asking spends one, so call it only where a yes really decides the exchange.
bool UseSureWin(DuelFighter& fighter) {
    if (fighter.sure_wins == 0) return false;
    --fighter.sure_wins;
    return true;
}

bool SecondWinsExchange(const Part& first, const Part& second, int bout) {
    // The second fighter is asked first: when both hold a sure win, his is spent and the first
    // fighter keeps his own.
    if (UseSureWin(second.fighter)) return true;
    if (UseSureWin(first.fighter)) return false;
    const bool second_armed = second.fighter.weapon != WeaponClass::kPlain;
    // In the opening bout a fighter whose weapon is not plain beats one with a plain weapon
    // outright; if both or neither are so armed, the draw below decides.
    if (bout == 0 && second_armed != (first.fighter.weapon != WeaponClass::kPlain)) return second_armed;
    const int share = RatioPercent(second.values.attack, first.values.attack);
    // Squaring widens the gap between the two: shares of 60 and 40 are weighed as 3600 against
    // 1600.
    return ChancePercent(RatioPercent(share * share, (kPercent - share) * (kPercent - share)));
}

int DamageMultiplier(SpecialBlow special) {
    constexpr int kOfSpecial = 3;
    constexpr int kOfThunder = 6;
    if (special == SpecialBlow::kNone) return 1;
    return special == SpecialBlow::kThunder ? kOfThunder : kOfSpecial;
}

DuelScript ChooseAttack(const DuelState& duel) {
    switch (duel.special) {
        // Naming `DuelScript` in one arm makes the other convert to it, which gives the
        // conditional a single type.
        case SpecialBlow::kMighty: return ChancePercent(kHeavyBlowChance) ? DuelScript(kMightyStrike) : kFlurryStrike;
        case SpecialBlow::kThunder: return kThunderCombo;
        case SpecialBlow::kDesperate: return kMightyStrike;
        case SpecialBlow::kNone: break;
    }
    return SwingOrThrust(duel.HasSureWins() ? kSwingChanceInOnslaught : kSwingChance);
}

// Special blows cannot be parried. A parry softens the exchange for both but leaves neither
// unhurt: damages of 30 and 30 become 10 for the winner and 15 for the loser.
bool TryParry(const DuelState& duel, Part& winner, Part& loser) {
    if (duel.special != SpecialBlow::kNone) return false;
    if (!ChancePercent(RatioPercent(loser.values.defence / 3, winner.values.attack / 2))) return false;
    winner.damage /= 3;
    loser.damage /= 2;
    const bool recoils = &loser.fighter == &duel.first ? loser.damage > winner.damage : loser.damage < winner.damage;
    if (recoils) {
        loser.script = Is(winner.script, kStrikeA) ? kParryRecoilA : kParryRecoilB;
    } else {
        loser.script = SwingOrThrust(kSwingChance);
    }
    return true;
}

// Thunder cannot be countered, nor can a winner with the portrait `kLuBu`. The chance is the
// loser's calm plus valour, five times that against a desperate blow: calm 7 and valour 6 give 13
// or 65 percent.
bool TryCounterSpecial(DuelStage& stage, Part& winner, Part& loser) {
    constexpr int kDesperateFactor = 5;
    SpecialBlow& special = stage.duel.special;
    if (special != SpecialBlow::kMighty && special != SpecialBlow::kDesperate) return false;
    if (GetOfficerPortrait(winner.fighter.officer) == cast::kLuBu) return false;
    const int nerve = GetOfficerCalm(loser.fighter.officer) + GetOfficerValour(loser.fighter.officer);
    if (!ChancePercent(special == SpecialBlow::kDesperate ? nerve * kDesperateFactor : nerve)) return false;

    loser.damage = 0;
    // The winner still suffers the damage worked out for him beforehand, and twice that if he is
    // the stronger man.
    if (winner.fighter.strength > loser.fighter.strength) winner.damage *= 2;
    // Cleared before the strike is shown, so that no thunder, knockdown or injury follows a
    // countered blow.
    special = SpecialBlow::kNone;
    winner.fighter.shaken += kShakenByCounter;
    loser.script = kStrikeB;
    winner.script = kHitReactionB;
    stage.Speak(loser.fighter, msg::kDuelCounter, LinePause::kShort);
    return true;
}

// The attacker takes no damage whether he hits or misses. His war is the chance to hit, capped at
// 100; a miss also spares the loser and clears the special blow, so no injury can follow.
void RiskDesperateBlow(DuelState& duel, Part& winner, Part& loser) {
    winner.damage = 0;
    const bool lands = ChancePercent(std::min(winner.fighter.war, kPercent));
    loser.script = lands ? kHitReactionA : kParryRecoilA;
    if (lands) return;
    loser.damage = 0;
    duel.special = SpecialBlow::kNone;
}

void LandBlow(Part& winner, Part& loser) {
    winner.damage = 0;
    // Calm steadies the loser: with calm 7 the draw is below 3, and from calm 10 on the bound is
    // zero.
    loser.fighter.shaken += RandomBelow(SubFloorZero(kShakenByHit, GetOfficerCalm(loser.fighter.officer)));
    loser.script = Is(winner.script, kStrikeA) ? kHitReactionA : kHitReactionB;
}

// Runs before any vigour is taken, so comparing damage with vigour foretells a knockdown. The
// thunder and flurry scripts have guards of their own, which replace the reaction chosen earlier.
void ShowStrike(DuelStage& stage, const Part& winner, const Part& loser) {
    DuelScript reaction = loser.script;
    if (Is(winner.script, kThunderCombo)) reaction = kThunderGuard;
    if (Is(winner.script, kFlurryStrike)) {
        reaction = kFlurryGuard;
        stage.step_delay = pace::kMeasured;
    }
    stage.PlayScriptsFor(winner.fighter, winner.script, reaction);
    if (stage.duel.special == SpecialBlow::kThunder) stage.display.StrikeThunder(loser.fighter);
    if (stage.duel.special != SpecialBlow::kNone && loser.damage > loser.fighter.vigour) {
        stage.display.FlashKnockdown();
        stage.PlayScriptsFor(winner.fighter, kKnockdownAdvance, kIdle, 2);
    }
    // The pace belongs to the stage and outlasts this call, so the slower flurry pace has to be
    // undone here.
    stage.step_delay = pace::kBouts;
    stage.display.PlaySoundEffect(SoundEffect::kClash);
}

// Needs the damage to be applied already, since zero vigour marks a loser who was struck down.
// After thunder he is injured unless he laments his fall; other special blows injure in 30 cases
// of 100.
void SpecialAftermath(DuelStage& stage, DuelFighter& loser) {
    constexpr int kThunderInjury = 4;
    constexpr int kSpecialInjury = 2;
    constexpr int kSpecialInjuryChance = 30;
    DuelState& duel = stage.duel;
    if (duel.special == SpecialBlow::kNone) return;
    if (duel.special == SpecialBlow::kThunder) {
        const bool lamented = loser.vigour == 0 && stage.MaybeSayLossLine(kLamentWhenStruckDown, loser);
        if (!lamented) stage.InjureFighter(kThunderInjury, loser);
    } else if (ChancePercent(kSpecialInjuryChance)) {
        stage.InjureFighter(kSpecialInjury, loser);
    }
    duel.special = SpecialBlow::kNone;
}

std::optional<DuelTurn> EndByFall(DuelStage& stage) {
    DuelState& duel = stage.duel;
    if (duel.first.vigour > 0 && duel.second.vigour > 0) return std::nullopt;
    stage.step_delay = pace::kSlow;
    DuelTurn turn{DuelPhase::kDraw};
    // At least one fighter has no vigour left at this point, so equal figures mean that both are
    // finished.
    if (duel.first.vigour == duel.second.vigour) {
        stage.PlayForBoth(kDrawStandoff);
    } else {
        // For a decision the turn names the fighter still standing, whereas for a flight it names
        // the one who runs.
        turn = {DuelPhase::kDecision, duel.first.vigour > 0 ? &duel.first : &duel.second};
        stage.PlayScriptsFor(*turn.fighter, kFinalBlow, kFinalFall);
    }
    stage.display.WaitMessageSpeed(1);
    return turn;
}

/// `exchange_winner` is null after a parry.
void DuelBanter(DuelStage& stage, const DuelFighter* exchange_winner) {
    constexpr int kLastBout = 19;
    constexpr int kEvenFrom = 45;
    constexpr int kEvenTo = 55;
    constexpr int kRespectChance = 30;
    constexpr int kRemarkChance = 50;
    DuelState& duel = stage.duel;
    if (duel.bout == 0 || duel.bout == kLastBout || duel.HasSureWins()) return;
    const DuelFighter& speaker = RandomFighter(duel);
    // The speaker's share of vigour must suit the outcome: at 60 he may taunt if he won the
    // exchange, but says nothing if he lost it, because that line needs less than 45.
    const int share = RatioPercent(speaker.vigour, duel.OpponentOf(speaker).vigour);
    const auto maybe_say = [&](bool fits, int chance, DuelLine line) {
        if (fits && ChancePercent(chance)) stage.Speak(speaker, line, LinePause::kShort);
    };
    if (exchange_winner == nullptr) {
        maybe_say(share >= kEvenFrom && share <= kEvenTo, kRespectChance, msg::kDuelEvenlyMatched);
    } else if (exchange_winner == &speaker) {
        maybe_say(share > kEvenTo, kRemarkChance, msg::kDuelTaunt);
    } else {
        maybe_say(share < kEvenFrom, kRemarkChance, msg::kDuelHardPressed);
    }
}

/// Gives the winner of the exchange; null when his blow was parried.
const DuelFighter* ExchangeBlows(DuelStage& stage) {
    DuelState& duel = stage.duel;
    Part first{duel.first, ComputeStrikeValues(duel.first, duel.bout)};
    Part second{duel.second, ComputeStrikeValues(duel.second, duel.bout)};
    // Each man's damage sets the other's attack against his own defence. Both are needed whoever
    // wins, because a parry or a counter can hurt the winner too.
    second.damage = PercentOf(kFullDamage, RatioPercent(first.values.attack, second.values.defence));
    first.damage = PercentOf(kFullDamage, RatioPercent(second.values.attack, first.values.defence));

    const bool second_wins = SecondWinsExchange(first, second, duel.bout);
    // References, so changes made through winner and loser reach `first` and `second`, from which
    // the damage is applied below.
    Part& winner = second_wins ? second : first;
    Part& loser = second_wins ? first : second;
    loser.damage *= DamageMultiplier(duel.special);
    winner.script = ChooseAttack(duel);
    const bool parried = TryParry(duel, winner, loser);
    // The counter is tried only when there was no parry, and its success skips both ways of
    // landing the blow, which would overwrite its damage and scripts.
    if (!parried && !TryCounterSpecial(stage, winner, loser)) {
        if (duel.special == SpecialBlow::kDesperate) {
            RiskDesperateBlow(duel, winner, loser);
        } else {
            LandBlow(winner, loser);
        }
    }

    ShowStrike(stage, winner, loser);
    stage.ApplyDuelDamage(second.damage, first.damage);
    SpecialAftermath(stage, loser.fighter);
    // Nobody is left standing in the white of a special blow.
    stage.display.RedrawArena(duel.first.x, duel.second.x);
    return parried ? nullptr : &winner.fighter;
}

}  // namespace

std::optional<DuelTurn> ResolveDuelStrike(DuelStage& stage) {
    const DuelFighter* exchange_winner = ExchangeBlows(stage);
    // Checked before flight, so a fighter without vigour falls and cannot run.
    if (const std::optional<DuelTurn> end = EndByFall(stage)) return end;
    if (DuelFighter* fleeing = FleeingFighter(stage.duel)) {
        stage.Speak(*fleeing, msg::kDuelBreaksOff, LinePause::kShort);
        stage.PlayScriptsFor(*fleeing, kTurnAway, kIdle);
        return DuelTurn{DuelPhase::kFlight, fleeing};
    }
    DuelBanter(stage, exchange_winner);
    return std::nullopt;
}

}  // namespace tessaral
