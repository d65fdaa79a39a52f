// The tournament's table of entrants and its bracket, on the screen.
#pragma once

#include "calendar/tournament/tournament.h"

namespace tessaral {

class TournamentScreen final : public TournamentPresenter {
public:
    OfficerList ChooseFighters(const OfficerList& officers, std::string_view title, bool again) override;
    /// Stays until a key or a click when a player has fighters in it, and otherwise for a short while.
    void ShowBracket(const Bracket& bracket) override;
};

}  // namespace tessaral
