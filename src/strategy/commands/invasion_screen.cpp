/*
 * Puts an invasion on the screen and brings the players' answers back. InvasionScreen implements
 * the InvasionPresenter interface, and the one-argument ExecuteInvasion hands an instance to the
 * overload that runs the rules, which calls back for news and decisions. Answers travel as return
 * values, where an empty optional means that the player backed out, or through the ArmyRecord that
 * ChooseArmy fills in. Attacker, defender and city are not parameters: they are read from the
 * battle record through BattleAttacker, BattleDefender and BattleCity, so that record has to be
 * filled in before the screen is used.
 */
#include "strategy/commands/invasion_screen.h"

#include <array>

#include "core/records/city.h"
#include "core/records/force.h"
#include "core/records/invasion.h"
#include "core/rules/queries.h"
#include "core/rules/relations.h"
#include "core/state/preferences.h"
#include "messages/commands/invasion.h"
#include "messages/commands/shared.h"
#include "strategy/commands/army_panel.h"
#include "strategy/rules/invasion.h"
#include "ui/dialogs/message_box.h"
#include "ui/dialogs/number_pad.h"
#include "ui/dialogs/speech_window.h"
#include "ui/main_screen/main_screen.h"
#include "ui/map/map_animation.h"
#include "ui/screen/screen_layout.h"
#include "ui/tables/city_selection.h"
#include "ui/tables/ruler_selection.h"

namespace tessaral {
namespace {

constexpr int kNewsUnits = 3;
constexpr OfficerId kBurntOutCommoner = kGenericCommoner4;
// Lower bounds of the middle and the top reply, for gold and provisions alike: 999 is still mean,
// 1000 is decent, 5000 is generous.
constexpr int kDecentAid = 1000;
constexpr int kGenerousAid = 5000;

OfficerId AttackingRuler() { return GetForceRuler(BattleAttacker()); }
OfficerId DefendingRuler() { return GetForceRuler(BattleDefender()); }

/// Asks until the player chooses somebody, or says that he will do without help.
template <typename Choose>
auto ChooseOrForgoAid(Choose choose) {
    // An invalid choice is returned once the player confirms it, so callers must test the result
    // for nobody. Answering no opens the same table again.
    for (;;) {
        const auto chosen = choose();
        if (chosen.valid() || AskYesNo(FormatMessage(msg::kAskForgoAid))) return chosen;
    }
}

/// The most honourable of the city's officers, or the least.
OfficerId FindByHonour(SortOrder order) {
    // front() needs at least one officer serving in the battle city, so callers may use this only
    // while somebody is there.
    OfficerList officers = CollectCityOfficers(OfficerFilter::kServing, BattleCity());
    SortOfficersByAttribute(officers, OfficerAttribute::kHonour, order);
    return officers.front();
}

// The news is told from the player's side. When the player attacks, burning is not mentioned here:
// a burnt city whose people stayed by their own will gives kEnemyFled. Otherwise burning outranks
// the fate of the people, so a plan with both burn and people_follow gives kDefenderBurntCity.
Message<2> ChooseRetreatNews(const RetreatOptions& options, const RetreatPlan& plan) {
    // False as well when the people never wanted to follow, so that nobody is blamed for leaving
    // them.
    const bool people_left_behind = options.people_would_follow && !plan.people_follow;
    if (IsPlayerForce(BattleAttacker())) {
        if (!options.has_soldiers) return msg::kTookUndefendedCity;
        return people_left_behind ? msg::kDefenderLeftPeople : msg::kEnemyFled;
    }
    if (plan.burn) return msg::kDefenderBurntCity;
    if (people_left_behind) return msg::kDefenderLeftPeople;
    return plan.people_follow ? msg::kDefenderLedPeopleAway : msg::kDefenderWithdrew;
}

/// `thanks` are for a mean, a decent and a generous amount.
int AskAidAmount(SpeechWindow& commoner, Message<> title, int most, const std::array<Message<>, 3>& thanks) {
    // Cancelling the number pad counts as 0 and does not stop the conversation; the commoner then
    // gives the thanks for a mean amount. An entry of 4999 picks thanks[1], 5000 picks thanks[2].
    const int amount = AskNumber({.maximum = most, .title = FormatMessage(title)}).value_or(0);
    commoner.Say(FormatMessage(thanks[amount < kDecentAid ? 0 : amount < kGenerousAid ? 1 : 2]));
    return amount;
}

// An empty result means that the plea was refused. A player who agrees and then enters nothing
// returns a RebuildingAid with zero amounts instead, which callers can tell apart. The window is
// one local object, so the commoner stays on screen through both questions.
std::optional<RebuildingAid> HearBurntOutPlea(const RebuildingAid& most) {
    SpeechWindow commoner(kBurntOutCommoner, GetUpperSpeechAnchor());
    commoner.Say(FormatMessage(msg::kBurntOutPlea));
    if (!AskYesNo(FormatMessage(msg::kAskRebuild))) {
        commoner.Say(FormatMessage(msg::kPleaRefused));
        return std::nullopt;
    }
    RebuildingAid aid;
    aid.gold = AskAidAmount(commoner, msg::kRebuildingGold, most.gold,
                            {msg::kThanksForLittleGold, msg::kThanksForSomeGold, msg::kThanksForMuchGold});
    aid.provisions = AskAidAmount(commoner, msg::kRebuildingProvisions, most.provisions,
                                  {msg::kThanksForLittleFood, msg::kThanksForSomeFood, msg::kThanksForMuchFood});
    return aid;
}

class InvasionScreen final : public InvasionPresenter {
public:
    void ShowDeparture() override {
        HideCommandPanel();
        ShowTimedMessage(FormatMessage(msg::kInvasionBegins, BattleCity(), AttackingRuler()), std::nullopt, kNewsUnits);
    }

    void AnnounceArmySize(int soldiers) override {
        ShowOkMessage(FormatMessage(msg::kInvadersSighted, BattleCity(), DefendingRuler(), AttackingRuler(),
                                    DescribeArmySize(soldiers)));
    }

    void ShowAttack() override { PlayMapAnimationAtCity(BattleCity(), MapAnimation::kInvasion); }

    // The loop has two exits: confirming the broken promise gives false, and agreeing with an army
    // to send against a target that is no ally gives true. Agreeing while an obstacle stands only
    // shows the reason and asks again, so a partner who cannot join must still break the promise
    // openly.
    bool WillJoinAttack(ForceId partner, bool has_army) override {
        for (;;) {
            if (!AskYesNo(FormatMessage(msg::kAskJoinAttack, BattleCity(), AttackingRuler(), GetForceRuler(partner)))) {
                if (AskYesNo(FormatMessage(msg::kAskBreakPromise))) return false;
            } else if (AreForcesAllied(partner, BattleDefender())) {
                ShowMessageNumber(msg::kTargetIsOurAlly);
            } else if (!has_army) {
                ShowMessageNumber(msg::kNoArmyToSend);
            } else {
                return true;
            }
        }
    }

    // A single no ends this, without the second confirmation that WillJoinAttack demands.
    // Obstacles are explained only after a yes, and then the question returns.
    bool WillAidDefence(const AidRequest& request, bool has_army) override {
        const auto format = [&](Message<4> message) {
            return FormatMessage(message, request.envoy, DefendingRuler(), AttackingRuler(),
                                 GetForceRuler(request.ally));
        };
        ShowTimedMessage(format(msg::kAidEnvoyArrives));
        SpeechWindow envoy(request.envoy, GetUpperSpeechAnchor());
        envoy.Say(format(msg::kAidEnvoyPleads));
        while (AskYesNo(format(msg::kAskSendAid))) {
            if (has_army && !AreForcesAllied(request.ally, BattleAttacker())) return true;
            // With an army at hand, only an alliance with the invader can have led here, so
            // has_army alone picks the right reason. A force with both obstacles is told about the
            // missing army.
            ShowMessageNumber(has_army ? msg::kInvaderIsOurAlly : msg::kNoArmyToSend);
        }
        return false;
    }

    // The player can give up at three points: the first question, the ally and the envoy. Forgoing
    // the envoy drops the ally already chosen too, and the departure speech waits until both are
    // settled.
    std::optional<AidRequest> ChooseAidRequest(const ForceList& allies, const OfficerList& envoys) override {
        if (!AskYesNo(FormatMessage(msg::kAskCallForAid))) return std::nullopt;
        const ForceId ally = ChooseOrForgoAid([&] {
            return SelectRulerFromTable(allies, {.viewer = BattleDefender(),
                                                 .title = FormatMessage(msg::kChooseAidingAlly),
                                                 .columns = kRulerDiplomacyColumns.With({RulerColumn::kSoldiers})});
        });
        if (IsNoForce(ally)) return std::nullopt;
        const OfficerId envoy = ChooseOrForgoAid([&] {
            return SelectOfficer(envoys, {.title = FormatMessage(msg::kChooseAidEnvoy),
                                          .columns = kOfficerAbilityColumns.With({OfficerColumn::kSoldiers})});
        });
        if (IsNoOfficer(envoy)) return std::nullopt;
        ShowOfficerSpeech(envoy, FormatMessage(msg::kAidEnvoyDeparts, envoy));
        return AidRequest{ally, envoy};
    }

    void ChooseArmy(const OfficerList& candidates, int limit, ArmyRecord& army) override {
        ChooseSideArmy(candidates, limit, army);
    }

    void ReportDefenceless() override {
        ShowOkMessage(FormatMessage(msg::kCityDefenceless, BattleCity(), DefendingRuler()));
    }

    bool WillGiveUpEmptyCity() override { return AskAbandonCity(); }

    // Refusing to abandon the city and closing the table of escape cities both mean that there is
    // no retreat. After that it can no longer be cancelled: a no to either later question only
    // clears its flag.
    std::optional<RetreatPlan> ChooseRetreat(const RetreatOptions& options) override {
        if (!AskAbandonCity()) return std::nullopt;
        // Only the escape city is set here. The other members keep the defaults of RetreatPlan
        // unless their question is asked below.
        RetreatPlan plan{SelectCityFromTable(options.escape_cities, {.title = FormatMessage(msg::kChooseEscapeCity)})};
        if (IsNoCity(plan.escape_city)) return std::nullopt;
        if (options.people_would_follow) {
            // The most honourable officer speaks up for the people, while the least honourable one
            // proposes the fire.
            const OfficerId speaker = FindByHonour(SortOrder::kDescending);
            ShowOfficerSpeech(speaker, FormatMessage(msg::kPeopleWantToFollow, speaker, AttackingRuler()));
            plan.people_follow = AskYesNo("帶著民眾嗎？"_big5);
        }
        if (options.may_burn) {
            const OfficerId speaker = FindByHonour(SortOrder::kAscending);
            ShowOfficerSpeech(speaker, FormatMessage(msg::kProposeBurning, speaker));
            plan.burn = AskYesNo(Format("在%s縱火嗎？"_big5, GetCityName(BattleCity())));
        }
        return plan;
    }

    void ShowRetreat(const RetreatOptions& options, const RetreatPlan& plan) override {
        if (plan.burn) PlayMapAnimationAtCity(BattleCity(), MapAnimation::kSabotage);
        // The fire is shown whoever the defender is, but the officer's remark is only for a player
        // who gave up his own city. It uses the same lookup as the proposal, so somebody must
        // still be serving in the city at this point.
        if (plan.burn && IsPlayerForce(BattleDefender())) {
            const OfficerId speaker = FindByHonour(SortOrder::kAscending);
            ShowOfficerSpeech(speaker, FormatMessage(msg::kCityBurns, speaker));
        }
        ShowTimedMessage(FormatMessage(ChooseRetreatNews(options, plan), AttackingRuler(), DefendingRuler()));
    }

    void ReportCapture(OfficerId prisoner) override { ShowMessageNumber(msg::kCapturedInRetreat, prisoner); }

    void ReportPeopleGone(OfficerId witness) override {
        ShowOfficerSpeech(witness, FormatMessage(msg::kPeopleAreGone, witness, DefendingRuler()));
    }

    std::optional<RebuildingAid> AskForRebuildingAid(OfficerId witness, const RebuildingAid& most) override {
        // Remembered before the campaign piece replaces it, and restored whether the plea was
        // granted or refused. If nothing was playing, the campaign piece goes on.
        const std::optional<MusicPiece> earlier_piece = GetCurrentMusic();
        PlayMusic(MusicPiece::kCampaign);
        ShowOfficerSpeech(witness, FormatMessage(msg::kCityInAshes, BattleCity(), witness, DefendingRuler()));
        const std::optional<RebuildingAid> aid = HearBurntOutPlea(most);
        if (earlier_piece) PlayMusic(*earlier_piece);
        return aid;
    }

private:
    static bool AskAbandonCity() {
        return AskYesNo(FormatMessage(msg::kAskAbandonCity, BattleCity(), DefendingRuler()));
    }
};

// Works digit by digit on Big5 text, in which each full-width digit takes two bytes: '7' is cut
// out at offset 14. The number must not be negative, as a minus sign has no place in the table.
std::string ToFullWidthDigits(int number) {
    constexpr std::string_view kDigits = "０１２３４５６７８９"_big5;
    constexpr std::size_t kBytesEach = 2;
    std::string text;
    for (const char digit : std::to_string(number)) text += kDigits.substr((digit - '0') * kBytesEach, kBytesEach);
    return text;
}

}  // namespace

void ExecuteInvasion(const ArmyRecord& attackers) {
    InvasionScreen screen;
    ExecuteInvasion(attackers, screen);
}

// Integer division does the rounding: 9999 gives "９千" and 25000 gives "２萬". Below 1000 it would
// leave a zero, so the bare "千" stands without a digit.
std::string DescribeArmySize(int soldiers) {
    constexpr int kThousand = 1000;
    constexpr int kMyriad = 10000;
    if (soldiers < kThousand) return std::string("千"_big5);
    if (soldiers < kMyriad) return Format("%s千"_big5, ToFullWidthDigits(soldiers / kThousand));
    return Format("%s萬"_big5, ToFullWidthDigits(soldiers / kMyriad));
}

}  // namespace tessaral
