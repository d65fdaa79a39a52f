// What the core's rules need from the layers above them. app/ installs the real observer once.
#pragma once

#include "core/records/ids.h"
#include "core/records/skills.h"

namespace tessaral {

/// The defaults show nothing and take the first answer, so the rules also run without a screen.
class GameObserver {
public:
    virtual ~GameObserver() = default;

    /// Must settle the succession, or end the force, before it returns. The ruler has left his city's list but is
    /// still recorded as ruler.
    virtual void OnRulerDied(OfficerId /*ruler*/) {}
    /// The city has another owner, or none any more, and wants redrawing on the map.
    virtual void OnCityChangedHands(CityId /*city*/) {}
    /// Only for a player's officer.
    virtual void OnSkillLearned(OfficerId /*officer*/, Skill /*skill*/) {}
    /// A player's ruler has lost his partner in a weapon development.
    virtual void OnJointDevelopmentCancelled(OfficerId /*ruler*/) {}
    /// The player picks a city's governor from its officers; none when he cancels.
    virtual OfficerId AskForGovernor(CityId /*city*/, const OfficerList& officers) { return officers.front(); }
    /// The player asked for a command when the month's were used up.
    virtual void OnNoCommandsLeft() {}
    /// The last player's force, or the last force of all, is gone. The real observer ends the program.
    virtual void OnGameOver(bool /*no_force_left*/) {}
};

GameObserver& GetGameObserver();
/// The observer must outlive its use; null restores the default.
void SetGameObserver(GameObserver* observer);

}  // namespace tessaral
