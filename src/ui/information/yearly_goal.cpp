/*
 * Puts a force's goal for the year into words and shows them in a balloon beside the ruler's
 * portrait. YearlyGoalText first settles whether the goal is reached or has lapsed, from the flags
 * stored with it. Only an open goal goes on to DescribeOpenGoal, which compares the present state
 * of the game with the target. A goal can thus read as reached as soon as its condition holds,
 * even before its flag is set.
 */
#include "ui/information/yearly_goal.h"

#include "core/records/city.h"
#include "core/records/force.h"
#include "core/records/items.h"
#include "core/records/officer.h"
#include "core/rules/queries.h"
#include "core/rules/territory.h"
#include "core/script/format_message.h"
#include "framework/base/run_state.h"
#include "framework/text/big5.h"
#include "messages/ui/yearly_goal.h"
#include "ui/dialogs/balloon.h"
#include "ui/drawing/portraits.h"
#include "ui/windows/movable_window.h"

namespace tessaral {
namespace {

RunState<RememberedPlace> remembered_place;

/// `message` while the goal is still `open`.
template <typename... Given>
std::string WhileOpen(bool open, MessageTaking<Given...> message, const Given&... arguments) {
    // The caller works out the arguments in either case, so they must be obtainable even when the
    // goal is reached and they go unused.
    return open ? FormatMessage(message, arguments...) : FormatMessage(msg::kGoalReached);
}

std::string DescribeShortfall(Message<0, 1, int> message, const ForceObjective& goal, int present) {
    // With a goal of 5000 soldiers and 3200 present, the message names 1800. At 5000 or more
    // nothing remains, and the text for a reached goal appears instead of a zero or negative
    // number.
    const int remaining = GetObjectiveAmount(goal) - present;
    return WhileOpen(remaining > 0, message, goal.city, remaining);
}

// Defence is the default branch, so an attribute without a case of its own is described as
// defence.
Message<0, 1, int> GetCityValueMessage(CityAttribute attribute) {
    switch (attribute) {
        case CityAttribute::kDevelopment: return msg::kGoalDevelopment;
        case CityAttribute::kFloodControl: return msg::kGoalFloodControl;
        case CityAttribute::kCommerce: return msg::kGoalCommerce;
        default: return msg::kGoalDefence;
    }
}

std::string DescribeOpenGoal(ForceId force, const ForceObjective& goal) {
    // Looked up before the switch for every kind of goal, though only the alliance, joint
    // development, goodwill and rebellion texts use it.
    const OfficerId other_ruler = GetForceRuler(goal.force);
    switch (goal.kind) {
        case ObjectiveKind::kNone: return FormatMessage(msg::kGoalNone);
        case ObjectiveKind::kOwnCity:
            return WhileOpen(GetCityOwner(goal.city) != force, msg::kGoalCity, goal.city,
                             GetCityRulerOfficer(goal.city));
        case ObjectiveKind::kSoldiers: return DescribeShortfall(msg::kGoalSoldiers, goal, GetForceTotalSoldiers(force));
        case ObjectiveKind::kOfficerCount: {
            // Officers in training count towards the goal as well as those in service.
            const OfficerList officers = CollectForceOfficers(OfficerFilter::kServingOrTraining, force);
            return DescribeShortfall(msg::kGoalOfficers, goal, static_cast<int>(officers.size()));
        }
        case ObjectiveKind::kRecruit: {
            const OfficerId wanted = GetObjectiveOfficer(goal);
            return WhileOpen(GetOfficerForce(wanted) != force, msg::kGoalRecruit, wanted);
        }
        case ObjectiveKind::kCityValue: {
            // A goal that names no attribute is measured by the city's defence.
            const CityAttribute attribute = goal.attribute.value_or(CityAttribute::kDefence);
            return DescribeShortfall(GetCityValueMessage(attribute), goal, GetCityAttribute(goal.city, attribute));
        }
        // No present state is compared here, nor for joint development, goodwill, rebellion and
        // riot. These texts stay the same until goal.met or goal.closed changes what
        // YearlyGoalText chooses.
        case ObjectiveKind::kAlliance: return FormatMessage(msg::kGoalAlliance, other_ruler, GetObjectiveAmount(goal));
        case ObjectiveKind::kJointDevelopment:
            return FormatMessage(msg::kGoalJointDevelopment, other_ruler, GetWeaponName(GetObjectiveWeapon(goal)));
        case ObjectiveKind::kGoodwill: return FormatMessage(msg::kGoalGoodwill, other_ruler, GetObjectiveAmount(goal));
        case ObjectiveKind::kRebellion: return FormatMessage(msg::kGoalRebellion, other_ruler);
        case ObjectiveKind::kItem: {
            const ItemId item = GetObjectiveItem(goal);
            return WhileOpen(!DoesForceHoldItem(force, item), msg::kGoalTreasure, GetItemName(item));
        }
        case ObjectiveKind::kRiot: return FormatMessage(msg::kGoalRiot, goal.city);
    }
    // Reached only when the kind is none of the values above; the text is then empty.
    return {};
}

class YearlyGoalWindow final : public MovableWindow {
public:
    explicit YearlyGoalWindow(ForceId force)
        : MovableWindow(*remembered_place, {400, 112}, OutsideClick::kCloses), force_(force) {
        AddCancelButton({352, 8});
    }

    void DrawContent() override {
        MovableWindow::DrawContent();
        Context().PrintAt({80, 8}, "%s大人，今年的目標是什麼？"_big5, GetForceName(force_));
        DrawOfficerPortrait(Context(), {8, 24}, GetForceRuler(force_));
        // The text is worked out anew on each drawing, so a redraw shows the state of that moment.
        DrawTextBalloonLeft(Context(), {72, 52}, YearlyGoalText(force_));
    }

private:
    ForceId force_;
};

}  // namespace

void ShowYearlyGoal(ForceId force) {
    if (!IsNoForce(force)) YearlyGoalWindow(force).RunModal();
}

std::string YearlyGoalText(ForceId force) {
    const ForceObjective& goal = GetForceObjective(force);
    // A plot that has worked stays a success even when its victim is gone.
    const bool plot = goal.kind == ObjectiveKind::kRebellion || goal.kind == ObjectiveKind::kRiot;
    // This test must come before the one for a closed goal. A riot that is both met and closed
    // reads as reached, while a recruitment that is met and closed falls through and reads as
    // lapsed.
    if (goal.met && (plot || !goal.closed)) return FormatMessage(msg::kGoalReached);
    return goal.closed ? FormatMessage(msg::kGoalLapsed) : DescribeOpenGoal(force, goal);
}

}  // namespace tessaral
