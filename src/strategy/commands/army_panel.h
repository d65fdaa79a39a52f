// The choice of an army's officers and their formations, for the invader and for every other side of his battle.
#pragma once

#include "core/records/army.h"
#include "strategy/commands/command_dialog.h"

namespace tessaral {

inline constexpr std::string_view kArmyOfficersLabel = "出陣武將"_big5;

/// A player picks up to `limit` officers of the candidates, for the battle at BattleCity.
FieldInput EnterArmyOfficers(ArmyRecord& army, const OfficerList& candidates, int limit, std::string title,
                             TableFlag flags);

/// Lays out a panel row by row, from the top.
class ArmyPanelLayout {
public:
    /// The next field's button, with its value beside it.
    void AddField(std::string value);
    /// The officers' field, and below it their names in two columns, each with the button of his formation.
    void AddOfficers(const OfficerList& officers);
    ConditionsPanel Finish() const;

private:
    ConditionsPanel panel_;
    int y_ = 36;
};

/// For the sides that did not ask for the battle, and cannot back out of it here. The army's envoy has to go.
void ChooseSideArmy(const OfficerList& candidates, int limit, ArmyRecord& army);

}  // namespace tessaral
