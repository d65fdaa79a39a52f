// What an invasion shows between the army's departure and the battle, and what it asks of the players involved.
#pragma once

#include <optional>

#include "core/records/army.h"
#include "core/records/ids.h"

namespace tessaral {

/// The defender's call for help.
struct AidRequest {
    ForceId ally;
    OfficerId envoy;
};

/// What a defender who thinks of giving up the city may do.
struct RetreatOptions {
    /// False when not one soldier could reach the city in time.
    bool has_soldiers = true;
    CityList escape_cities;
    bool people_would_follow = false;
    bool may_burn = false;
};

struct RetreatPlan {
    /// Without one, all the city's officers are taken.
    CityId escape_city = kNoCity;
    bool people_follow = false;
    bool burn = false;
};

/// What the conqueror gives to a burnt city.
struct RebuildingAid {
    int gold = 0;
    int provisions = 0;
};

/// The city and the two forces are BattleCity, BattleAttacker and BattleDefender. Only a player's force is ever asked.
/// The defaults show nothing; they fight, with as many as possible, and neither ask for help nor give it.
class InvasionPresenter {
public:
    virtual ~InvasionPresenter() = default;

    virtual void ShowDeparture() {}
    /// Only to a player who is attacked.
    virtual void AnnounceArmySize(int /*soldiers*/) {}
    virtual void ShowAttack() {}

    // Without `has_army`, or against an ally of its own, the force cannot say yes.
    virtual bool WillJoinAttack(ForceId /*partner*/, bool /*has_army*/) { return false; }
    virtual bool WillAidDefence(const AidRequest& /*request*/, bool /*has_army*/) { return false; }
    virtual std::optional<AidRequest> ChooseAidRequest(const ForceList& /*allies*/, const OfficerList& /*envoys*/) {
        return std::nullopt;
    }

    /// Fills in one to `limit` officers and sets their formations. The army's envoy, if any, comes first and must go.
    virtual void ChooseArmy(const OfficerList& candidates, int limit, ArmyRecord& army) {
        army.officers = candidates;
        if (std::ssize(candidates) > limit) army.officers.resize(limit);
    }

    /// The city has nobody to defend it.
    virtual void ReportDefenceless() {}
    /// For a city without officers, whose owner could still send some.
    virtual bool WillGiveUpEmptyCity() { return false; }
    /// Nothing to stand and fight.
    virtual std::optional<RetreatPlan> ChooseRetreat(const RetreatOptions& /*options*/) { return std::nullopt; }
    /// Before any officer has left.
    virtual void ShowRetreat(const RetreatOptions& /*options*/, const RetreatPlan& /*plan*/) {}
    /// Only when a player attacks or defends.
    virtual void ReportCapture(OfficerId /*prisoner*/) {}
    /// These two only to a player who attacks; the witness is one of his officers.
    virtual void ReportPeopleGone(OfficerId /*witness*/) {}
    virtual std::optional<RebuildingAid> AskForRebuildingAid(OfficerId /*witness*/, const RebuildingAid& /*most*/) {
        return std::nullopt;
    }
};

}  // namespace tessaral
