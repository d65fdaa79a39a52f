// Stands in for the layers above the core while it lives, and remembers what it was told.
#pragma once

#include <optional>
#include <vector>

#include "core/game_observer.h"

namespace tessaral {

// Each notice goes into a field that tests can read afterwards, with repeated notices kept in
// order of arrival.
class RecordingObserver : public GameObserver {
public:
    RecordingObserver() { SetGameObserver(this); }
    // Leaves no observer behind rather than the previous one, so two of these should not overlap.
    ~RecordingObserver() override { SetGameObserver(nullptr); }

    void OnRulerDied(OfficerId ruler) override { dead_rulers.push_back(ruler); }
    void OnCityChangedHands(CityId city) override { redrawn_cities.push_back(city); }
    void OnSkillLearned(OfficerId, Skill skill) override { learned_skills.push_back(skill); }
    void OnJointDevelopmentCancelled(OfficerId ruler) override { disappointed_rulers.push_back(ruler); }
    // Gives the same officer for every city, without looking at the candidates, so set the field
    // beforehand.
    OfficerId AskForGovernor(CityId, const OfficerList&) override { return governor_to_pick; }
    void OnGameOver(bool no_force_left) override { game_over_with_no_force = no_force_left; }

    OfficerId governor_to_pick;

    OfficerList dead_rulers;
    CityList redrawn_cities;
    std::vector<Skill> learned_skills;
    OfficerList disappointed_rulers;
    // Stays empty until the game is over, which tells "not over" from "over with a force left".
    std::optional<bool> game_over_with_no_force;
};

}  // namespace tessaral
