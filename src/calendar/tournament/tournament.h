// The emperor's tournament of single combats, held in some Aprils when the fictional mode allows it.
#pragma once

#include <string_view>

#include "calendar/tournament/bracket.h"

namespace tessaral {

/// What the tournament shows and asks beyond the speeches and boxes of other events.
class TournamentPresenter {
public:
    virtual ~TournamentPresenter() = default;

    /// At most `kFightersPerForce` of them. When asked `again`, the earlier choice starts marked.
    virtual OfficerList ChooseFighters(const OfficerList& officers, std::string_view title, bool again) = 0;
    virtual void ShowBracket(const Bracket& bracket) = 0;
};

/// Called every month; decides for itself whether one is held.
void RunTournament();
void RunTournament(TournamentPresenter& presenter);

}  // namespace tessaral
