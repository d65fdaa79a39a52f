/*
 * Carries an envoy's mission from the menu item to the report on his return. A table with one row
 * for each ProposalKind says what the kind requires, which fields it asks for and which texts it
 * uses, so CommandDiplomacy is the same for all of them. It checks the requirements, lets a
 * ProposalForm collect a DiplomacyProposal with a forecast by the adviser, and after OK has
 * SendEnvoy negotiate and report. The checks come first because some of the fields rely on them.
 */
#include "strategy/commands/diplomacy.h"

#include "core/records/city.h"
#include "core/records/force.h"
#include "core/records/officer.h"
#include "core/records/turn.h"
#include "core/rules/force_life.h"
#include "core/rules/queries.h"
#include "core/rules/territory.h"
#include "messages/commands/diplomacy.h"
#include "strategy/commands/command_dialog.h"
#include "strategy/commands/gift_choice.h"
#include "strategy/commands/negotiation.h"
#include "strategy/rules/advice.h"
#include "strategy/rules/favours.h"
#include "strategy/rules/joint_development.h"
#include "strategy/rules/reach.h"
#include "strategy/rules/surrender.h"
#include "strategy/rules/treaties.h"
#include "ui/dialogs/list_menu.h"
#include "ui/dialogs/message_box.h"
#include "ui/dialogs/number_pad.h"
#include "ui/dialogs/speech_window.h"
#include "ui/tables/city_selection.h"
#include "ui/tables/officer_selection.h"
#include "ui/tables/ruler_selection.h"

namespace tessaral {
namespace {

constexpr std::string_view kTargetRulerLabel = "對象君主"_big5;
constexpr int kAidNoticeUnits = 3;

/// The fields that a proposal's dialog is put together from. Each knows how to ask for its value and how to show it.
class ProposalForm {
public:
    // The whole proposal is put under the dialog's snapshot, so a change cancelled half-way
    // restores all fields together. The dialog and its functions refer to this object, so a form
    // must stay where it was built.
    ProposalForm(ForceId force, int vigour) : force_(force), vigour_(vigour) { dialog_.RevertOnCancel(proposal_); }

    const DiplomacyProposal& proposal() const { return proposal_; }

    void AddTarget(ForceFilter filter, Message<> title) {
        // Captures the filter and title by value, since the function runs after this call has
        // returned. The rulers are collected anew at each asking.
        AddRuler(kTargetRulerLabel, [=, this] { return AskRuler(CollectForces(filter, force_), title); });
    }

    void AddEnvoy(Message<> title) {
        Add(
            "使者武將"_big5, [=, this] { return Enter(proposal_.envoy, SelectEnvoy(title)); },
            [this] { return GetOfficerName(proposal_.envoy); });
    }

    void AddTerm() {
        Add(
            "同盟期限"_big5, [this] { return AskTerm(); }, [this] { return Format("%u個月"_big5, proposal_.months); });
    }

    // The city comes first because the partners offered are the forces within reach of it.
    void AddCityAndPartner() {
        Add(
            kTargetCityLabel, [this] { return AskJointCity(); }, [this] { return GetCityName(proposal_.city); });
        AddRuler("共同君主"_big5, [this] {
            return AskRuler(ListForcesInReach(force_, proposal_.city), msg::kJointOperationPartnerTitle,
                            kRulerWealthColumns);
        });
    }

    void AddPartnerAndWeapon() {
        AddRuler(kTargetRulerLabel, [this] {
            // Relies on CheckJointDevAllowed, which refuses the command when there is no next
            // weapon.
            const ForceList partners = ListDevelopmentPartners(force_, *NextNewWeapon(force_));
            const FieldInput input = AskRuler(partners, msg::kDevelopmentPartnerTitle);
            // The weapons on offer depend on the partner, so a new partner leads on to the weapon
            // list even from the panel. A cancel is passed through unchanged.
            return input == FieldInput::kEntered ? FieldInput::kLeadsOn : input;
        });
        Add(
            "兵器種類"_big5, [this] { return AskWeapon(); },
            [this] { return std::string(GetWeaponName(proposal_.weapon)); });
    }

    // Uses the optional choice of a gift, while AddTribute uses the one for a gift that is the
    // purpose of the mission.
    void AddCondition() {
        AddGift("  條件  "_big5, [this] { return ChooseOptionalGift(force_); });
    }

    void AddTribute() {
        AddGift(" 貢物名 "_big5, [this] { return ChooseGift(force_); });
    }

    /// `comment` gives what the adviser says of the proposal as it stands.
    bool Run(const std::function<std::string(OfficerId adviser)>& comment) {
        // Looked up once, so the same adviser speaks for as long as the dialog is open. His
        // comment is made again each time, since it depends on the inputs.
        const OfficerId adviser = GetUsableAdvisor(force_);
        return dialog_.Run([&] {
            ConditionsPanel panel{.speaker = adviser, .comment = comment(adviser)};
            // The functions read the proposal at this moment, so the lines show the latest inputs.
            for (const auto& value : values_) panel.values.push_back(value());
            return panel;
        });
    }

private:
    // Registers a field and its line of text together. The panel sets value i beside the button of
    // field i, so neither list may be extended without the other.
    void Add(std::string_view label, std::function<FieldInput()> ask, std::function<std::string()> value) {
        dialog_.AddField(label, std::move(ask));
        values_.push_back(std::move(value));
    }

    void AddRuler(std::string_view label, std::function<FieldInput()> ask) {
        Add(label, std::move(ask), [this] { return GetForceName(proposal_.target); });
    }

    void AddGift(std::string_view label, const std::function<std::optional<Gift>()>& choose) {
        // Copies choose, because the reference parameter no longer exists when the dialog asks.
        const auto ask = [choose, this] {
            const std::optional<Gift> gift = choose();
            // Nothing is stored without a gift, so an earlier one survives a cancel.
            if (!gift) return FieldInput::kCancelled;
            proposal_.gift = *gift;
            return FieldInput::kEntered;
        };
        Add(label, ask, [this] { return FormatProposalGift(proposal_.gift); });
    }

    // Both the dialog's mode and the acting force go into the request. Enter stores the ruler only
    // if one was chosen.
    FieldInput AskRuler(const ForceList& forces, Message<> title, RulerColumns columns = kRulerDiplomacyColumns) {
        return Enter(proposal_.target,
                     SelectRulerFromTable(forces, {force_, FormatMessage(title), columns, dialog_.TableFlags()}));
    }

    OfficerId SelectEnvoy(Message<> title) const {
        // CheckProposalAllowed asks for the envoys without TiredOfficers::kMarked, so the list
        // here need not be the same as the one tested there.
        return SelectOfficer(
            ListEnvoys(force_, vigour_, TiredOfficers::kMarked),
            {FormatMessage(title), kOfficerTaskColumns, OfficerColumn::kPolitics, dialog_.TableFlags()});
    }

    FieldInput AskTerm() {
        const std::string title = FormatMessage(msg::kAllianceTermTitle);
        return Enter(proposal_.months,
                     AskNumber({.minimum = kShortestAlliance, .maximum = kLongestAlliance, .title = title}));
    }

    FieldInput AskJointCity() {
        const CityId city =
            SelectCityFromTable(ListJointOpCities(force_),
                                {.title = FormatMessage(msg::kJointOperationCityTitle), .flags = dialog_.TableFlags()});
        // Declining to replace the promise counts as a cancel. The city is stored only after this,
        // so the old one remains.
        if (IsNoCity(city) || !ConfirmReplacingPromise()) return FieldInput::kCancelled;
        proposal_.city = city;
        // Leads on even from the panel, because a partner chosen for the old city may not be in
        // reach of the new one.
        return FieldInput::kLeadsOn;
    }

    // Asks whether an existing joint operation may be given up. The question comes while the
    // fields are first filled in and is not repeated for changes on the panel, which can only be
    // reached after a yes or without a partner.
    bool ConfirmReplacingPromise() const {
        const ForceId partner = GetJointOpPartner(force_);
        if (dialog_.IsPanelUp() || IsNoForce(partner)) return true;
        return AskYesNo(
            FormatMessage(msg::kReplaceJointOperationQuestion, GetJointOpTarget(force_), GetForceRuler(partner)));
    }

    FieldInput AskWeapon() {
        // Depends on the partner chosen in the field before, so that field has to be asked first.
        const std::vector<Weapon> weapons = ListDevelopableWeapons(force_, proposal_.target);
        std::vector<std::string> rows;
        for (Weapon weapon : weapons) {
            rows.push_back(Format("%-9s金%5u 期限%2u個月"_big5, GetWeaponName(weapon), WeaponDevCost(weapon),
                                  WeaponDevMonths(weapon)));
        }
        const std::optional<int> row = ShowListMenu(rows);
        if (!row) return FieldInput::kCancelled;
        // The rows were made in the order of the weapons, so the row number is also the index of
        // the weapon.
        proposal_.weapon = weapons[*row];
        return FieldInput::kEntered;
    }

    ForceId force_;
    int vigour_;
    DiplomacyProposal proposal_;
    CommandDialog dialog_;
    std::vector<std::function<std::string()>> values_;
};

// The order of these calls is the order in which the player is asked and in which the lines stand
// on the panel. The same holds for the functions below.
void AddAllianceFields(ProposalForm& form) {
    form.AddTarget(ForceFilter::kNotAllied, msg::kAllianceTargetTitle);
    form.AddTerm();
    form.AddEnvoy(msg::kAllianceEnvoyTitle);
    form.AddCondition();
}

void AddJointOperationFields(ProposalForm& form) {
    form.AddCityAndPartner();
    form.AddEnvoy(msg::kRequestEnvoyTitle);
    form.AddCondition();
}

// The tribute comes last, and CheckGoodwillAllowed has made sure beforehand that there is
// something to choose.
void AddGoodwillFields(ProposalForm& form) {
    form.AddTarget(ForceFilter::kExisting, msg::kGoodwillTargetTitle);
    form.AddEnvoy(msg::kGoodwillEnvoyTitle);
    form.AddTribute();
}

void AddSurrenderFields(ProposalForm& form) {
    form.AddTarget(ForceFilter::kExisting, msg::kSurrenderTargetTitle);
    form.AddEnvoy(msg::kPersuadingEnvoyTitle);
}

void AddJointDevelopmentFields(ProposalForm& form) {
    form.AddPartnerAndWeapon();
    form.AddEnvoy(msg::kPersuadingEnvoyTitle);
}

// Asks for no gift: what the ally gives is not the player's choice, and SendEnvoy reads it from
// the proposal after the negotiation.
void AddAidFields(ProposalForm& form) {
    form.AddTarget(ForceFilter::kAllied, msg::kAidTargetTitle);
    form.AddEnvoy(msg::kRequestEnvoyTitle);
}

/// What the player is told when he cannot make the proposal.
using Refusal = std::optional<std::string>;

// For the kinds that need only the shared tests. It fills the column, so the check can be called
// for each row without a test for null.
Refusal CheckNothingMore(ForceId /*force*/) { return std::nullopt; }

Refusal CheckJointOpAllowed(ForceId force) {
    if (ListJointOpCities(force).empty()) return FormatMessage(msg::kNoJointOperationTarget);
    return std::nullopt;
}

Refusal CheckGoodwillAllowed(ForceId force) {
    if (ListGiftKinds(force).empty()) return FormatMessage(msg::kNothingToGive);
    return std::nullopt;
}

// Goes from the most basic obstacle to the most particular. The weapon has to be found before its
// cost and partners can be looked up, so a force that knows all weapons is told so and not that
// its gold is short.
Refusal CheckJointDevAllowed(ForceId force) {
    if (GetForceDevWeapon(force) != Weapon::kNone) {
        return FormatMessage(msg::kDevelopmentUnderWay, GetForceRuler(GetDevPartner(force)),
                             GetWeaponName(GetForceDevWeapon(force)));
    }
    const std::optional<Weapon> weapon = NextNewWeapon(force);
    if (!weapon) return FormatMessage(msg::kAllWeaponsKnown);
    // Tested against the next new weapon, the same one that AddPartnerAndWeapon uses to list the
    // partners.
    if (GetForceGold(force) < WeaponDevCost(*weapon)) return FormatMessage(msg::kNoGoldForWeapon);
    if (ListDevelopmentPartners(force, *weapon).empty()) return FormatMessage(msg::kAlliancesTooShort);
    return std::nullopt;
}

// One kind of proposal as data. A new kind needs a row at the position of its ProposalKind, with
// its own function for the fields and, if it has special requirements, its own check.
struct ProposalCommand {
    int vigour;
    /// There must be such a force.
    ForceFilter counterpart;
    // Called after the shared tests have passed, so it can take an envoy and a counterpart for
    // granted.
    Refusal (*check)(ForceId);
    void (*add_fields)(ProposalForm&);
    CommandComment hopeful;
    CommandComment doubtful;
    // (envoy, host)
    Message<2> success_report;
    Message<2> failure_report;
};

/// By ProposalKind.
constexpr ProposalCommand kDiplomacyProposalTable[] = {
    {kAllianceVigour, ForceFilter::kNotAllied, CheckNothingMore, AddAllianceFields, msg::kAllianceHopeful,
     msg::kAllianceDoubtful, msg::kAllianceMadeReport, msg::kAllianceFailedReport},
    {kJointOperationVigour, ForceFilter::kAllied, CheckJointOpAllowed, AddJointOperationFields,
     msg::kJointOperationHopeful, msg::kJointOperationDoubtful, msg::kJointOperationMadeReport,
     msg::kJointOperationFailedReport},
    {kGoodwillVigour, ForceFilter::kExisting, CheckGoodwillAllowed, AddGoodwillFields, msg::kGoodwillHopeful,
     msg::kGoodwillDoubtful, msg::kGoodwillTakenReport, msg::kGoodwillSpurnedReport},
    {kSurrenderVigour, ForceFilter::kNotAllied, CheckNothingMore, AddSurrenderFields, msg::kSurrenderHopeful,
     msg::kSurrenderDoubtful, msg::kSurrenderMadeReport, msg::kSurrenderFailedReport},
    {kJointDevelopmentVigour, ForceFilter::kAllied, CheckJointDevAllowed, AddJointDevelopmentFields,
     msg::kDevelopmentHopeful, msg::kDevelopmentDoubtful, msg::kDevelopmentMadeReport, msg::kDevelopmentFailedReport},
    {kAidVigour, ForceFilter::kAllied, CheckNothingMore, AddAidFields, msg::kAidHopeful, msg::kAidDoubtful,
     msg::kAidMadeReport, msg::kAidFailedReport},
};

// The number of the kind is the index of its row, so the rows have to follow the order of the
// enumeration.
const ProposalCommand& GetCommand(ProposalKind kind) { return kDiplomacyProposalTable[ToNumber(kind)]; }

// Finds the first reason against the proposal, or nothing when it may be made. The tests common to
// all kinds come before the kind's own.
Refusal CheckProposalAllowed(const ProposalCommand& command, ForceId force) {
    if (ListEnvoys(force, command.vigour).empty()) return FormatMessage(msg::kNoEnvoy);
    if (CollectForces(command.counterpart, force).empty()) {
        // Kinds that need an ally say that there is none; the others say that there is nobody to
        // approach.
        return FormatMessage(command.counterpart == ForceFilter::kAllied ? msg::kNoAlly : msg::kNoRulerToApproach);
    }
    return command.check(force);
}

// Makes the adviser's comment on the proposal as it stands. JudgeWithAdvisor gets the answer that
// ComputerAccepts gives, and the adviser it is to be seen through.
std::string FormatForecast(ProposalKind kind, const DiplomacyProposal& proposal, OfficerId adviser) {
    // Kinds without a city count it as 0. A proposal to force 3 by officer 120 gets the key 123;
    // with city 10 it would be 133.
    const int city = IsNoCity(proposal.city) ? 0 : proposal.city.number();
    const int key = city + proposal.target.number() + proposal.envoy.number();
    const bool hopeful = JudgeWithAdvisor(adviser, key, ComputerAccepts(kind, proposal));
    return FormatAdviserComment(hopeful ? GetCommand(kind).hopeful : GetCommand(kind).doubtful, proposal.city, adviser,
                                proposal.envoy, kNoOfficer, GetForceRuler(proposal.target));
}

// Expects aid of one kind, gold or provisions. The other amount is then 0, so the sum is the
// amount of the goods named: 500 gold and no provisions give 500.
void ShowAidReceived(OfficerId giver, const Gift& aid) {
    const std::string_view goods = GetGiftKindName(aid.gold != 0 ? GiftKind::kGold : GiftKind::kProvisions);
    ShowTimedMessage(FormatMessage(msg::kAidArrived, giver, goods, aid.gold + aid.provisions), SoundEffect::kSuccess,
                     kAidNoticeUnits);
}

void SendEnvoy(ProposalKind kind, ForceId force, DiplomacyProposal proposal) {
    // After a surrender the force has no ruler to look up.
    const OfficerId host = GetForceRuler(proposal.target);
    // Kept beside the host, so that the reports below name the two as they were when the envoy set
    // out.
    const OfficerId envoy = proposal.envoy;
    const AudienceOutcome outcome = Negotiate(kind, force, proposal);
    // An executed envoy cannot report, so his ruler speaks for him and the usual report is
    // skipped.
    if (outcome == AudienceOutcome::kExecuted) {
        const OfficerId ruler = GetForceRuler(force);
        return ShowOfficerSpeech(ruler, FormatMessage(msg::kRulerMournsEnvoy, ruler, envoy, host));
    }
    const bool accepted = outcome == AudienceOutcome::kAccepted;
    // The goods are announced before the envoy speaks. They are read from the proposal only now,
    // since the aid form never asked for any.
    if (accepted && kind == ProposalKind::kAid) ShowAidReceived(host, proposal.gift);
    // An ambush has a text of its own. Refused, angered and unanswered audiences share the failure
    // report of the kind.
    const Message<2> failure =
        outcome == AudienceOutcome::kAmbushed ? msg::kEnvoyWasDrivenOff : GetCommand(kind).failure_report;
    ShowOfficerSpeech(envoy, FormatMessage(accepted ? GetCommand(kind).success_report : failure, envoy, host));
}

}  // namespace

// The item becomes the ProposalKind directly, so the menu has to list the kinds in the order of
// the table.
bool CommandDiplomacy(int item) {
    const auto kind = static_cast<ProposalKind>(item);
    const ProposalCommand& command = GetCommand(kind);
    const ForceId force = CurrentForce();
    if (!CheckCommandsLeft(force)) return false;
    // Done before the form is built, so the player is not asked for inputs that could lead
    // nowhere.
    if (const Refusal refusal = CheckProposalAllowed(command, force)) {
        ShowTimedText(*refusal);
        return false;
    }

    ProposalForm form(force, command.vigour);
    // Has to precede Run: without fields the dialog would go straight to an empty panel.
    command.add_fields(form);
    if (!form.Run([&](OfficerId adviser) { return FormatForecast(kind, form.proposal(), adviser); })) return false;
    SendEnvoy(kind, force, form.proposal());
    // True whatever the envoy achieved, since a refusal by the host is also a command carried out.
    return true;
}

}  // namespace tessaral
