// Shows and asks on the screen what the core's rules have to tell the player.
#pragma once

#include "core/game_observer.h"

namespace tessaral {

class ScreenObserver final : public GameObserver {
public:
    void OnRulerDied(OfficerId ruler) override;
    void OnCityChangedHands(CityId city) override;
    void OnSkillLearned(OfficerId officer, Skill skill) override;
    void OnJointDevelopmentCancelled(OfficerId ruler) override;
    OfficerId AskForGovernor(CityId city, const OfficerList& officers) override;
    void OnNoCommandsLeft() override;
    void OnGameOver(bool no_force_left) override;
};

}  // namespace tessaral
