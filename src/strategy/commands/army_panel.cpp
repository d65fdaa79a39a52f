/*
 * Fills an army with officers chosen by a player and lays out the panel that shows them.
 * EnterArmyOfficers opens the table over army.officers, and ArmyPanelLayout turns the result into
 * a ConditionsPanel, moving its running height y_ down with each row added, so rows have to be
 * added from top to bottom before Finish. ChooseSideArmy joins the two in a CommandDialog that can
 * only end in OK.
 */
#include "strategy/commands/army_panel.h"

#include <utility>

#include "core/records/officer.h"
#include "core/script/format_message.h"
#include "messages/commands/invasion.h"
#include "ui/dialogs/formation_dialog.h"

namespace tessaral {
namespace {

constexpr OfficerColumns kArmyColumns{OfficerColumn::kCity,         OfficerColumn::kVigour,    OfficerColumn::kWar,
                                      OfficerColumn::kIntelligence, OfficerColumn::kSoldiers,  OfficerColumn::kTraining,
                                      OfficerColumn::kMorale,       OfficerColumn::kBattleDays};

constexpr int kRowHeight = 24;
constexpr int kButtonHeight = 16;
/// A button's caption stands so far below its top.
constexpr int kTextDrop = 2;
constexpr int kBottomMargin = 4;
constexpr int kFieldX = 12;
constexpr int kFieldWidth = 80;
constexpr int kValueX = 112;
constexpr int kNameX = 16;
constexpr int kFormationX = 104;
constexpr int kFormationWidth = 36;
constexpr int kColumnWidth = 156;

}  // namespace

FieldInput EnterArmyOfficers(ArmyRecord& army, const OfficerList& candidates, int limit, std::string title,
                             TableFlag flags) {
    return EnterOfficers(army.officers, candidates, limit,
                         {std::move(title), kArmyColumns, OfficerColumn::kSoldiers, flags});
}

void ArmyPanelLayout::AddField(std::string value) {
    panel_.field_places.push_back({kFieldX, y_, kFieldWidth, kButtonHeight});
    panel_.notes.push_back({{kValueX, y_ + kTextDrop}, std::move(value)});
    y_ += kRowHeight;
}

void ArmyPanelLayout::AddOfficers(const OfficerList& officers) {
    const int count = static_cast<int>(officers.size());
    AddField(Format("%u人"_big5, count));
    for (int i = 0; i < count; ++i) {
        const OfficerId officer = officers[i];
        // Even indices go left and odd ones right. The fourth officer (i = 3) gets x = 156 and
        // stands 24 below the first row.
        const int x = i % 2 * kColumnWidth;
        const int y = y_ + i / 2 * kRowHeight;
        panel_.notes.push_back({{kNameX + x, y + kTextDrop}, GetOfficerName(officer)});
        // The officer is captured by value because the button is pressed long after this loop has
        // ended.
        panel_.more_buttons.push_back({{kFormationX + x, y, kFormationWidth, kButtonHeight},
                                       GetFormationName(GetOfficerFormation(officer)),
                                       [officer] { ChooseFormation(officer); }});
    }
    // Rounds up to whole rows: five officers take three rows, or 72.
    y_ += (count + 1) / 2 * kRowHeight;
}

ConditionsPanel ArmyPanelLayout::Finish() const {
    ConditionsPanel panel = panel_;
    panel.height = y_ + kBottomMargin;
    return panel;
}

void ChooseSideArmy(const OfficerList& candidates, int limit, ArmyRecord& army) {
    const bool has_envoy = !IsNoOfficer(army.envoy);
    // The envoy is entered beforehand, so the table opens with him already marked.
    if (has_envoy) army.officers = {army.envoy};

    CommandDialog dialog;
    dialog.AddField(kArmyOfficersLabel, [&] {
        if (has_envoy) SetOfficerUnselectable(army.envoy);
        const TableFlag flags = dialog.TableFlags() | TableFlag::kRequired | TableFlag::kKeepMarks;
        const FieldInput input = EnterArmyOfficers(army, candidates, limit, FormatMessage(msg::kChooseSideArmy), flags);
        // A cancel becomes another asking, so the input cannot be given up and the result of Run
        // needs no test below.
        return input == FieldInput::kCancelled ? FieldInput::kAskAgain : input;
    });
    dialog.Run([&] {
        ArmyPanelLayout layout;
        layout.AddOfficers(army.officers);
        ConditionsPanel panel = layout.Finish();
        panel.cancellable = false;
        return panel;
    });
}

}  // namespace tessaral
