/*
 * Chooses the monkey's next gesture from a seed and from what the game shows. Answer acts blindly
 * now and then, sometimes cancels with a right click, and otherwise hands the front window to
 * AimAt, which tries the kinds of window in turn and falls back on UseControl. Interrupt can cut
 * into a wait but mostly lets it pass. The constructor draws the player's habits once, so they
 * hold for its whole life. The choices, those on the battlefield included, share one sequence of
 * rolls, so an added or reordered roll shifts the ones after it.
 */
#include "tools/monkey/player.h"

#include <algorithm>

#include "app/opening/ruler_screen.h"
#include "app/shell/game_window.h"
#include "battle/presenter/help_topics.h"
#include "battle/view/windows/battle_window.h"
#include "core/records/city.h"
#include "core/records/force.h"
#include "core/records/turn.h"
#include "core/rules/queries.h"
#include "framework/input/keys.h"
#include "framework/text/big5.h"
#include "framework/views/view_list.h"
#include "strategy/rules/reach.h"
#include "tools/monkey/battle_aim.h"
#include "tools/monkey/places.h"
#include "ui/art/number_pad_sheet.h"
#include "ui/dialogs/number_pad.h"
#include "ui/main_screen/command_groups.h"
#include "ui/main_screen/command_panel.h"
#include "ui/map/city_picker.h"
#include "ui/screen/help_topics.h"
#include "ui/screen/screen_layout.h"
#include "ui/tables/table_window.h"
#include "ui/widgets/text_buttons.h"

namespace tessaral::tools {
namespace {

using platform::Event;

constexpr std::array kBlindPercents{2, 5, 20};
constexpr std::array kCancelPercents{2, 4, 10};
constexpr std::array kGroupWeights{1, 2, 4};
// At 400, against at most 4 for an ordinary group and 12 for invading, rest wins most draws.
constexpr std::array kRestWeights{2, 6, 40, 400};
constexpr std::array kInvadeWeights{2, 6, 12};

constexpr int kRarely = 15;
constexpr int kOften = 50;
constexpr int kMostly = 85;

/// One interruption in so many waits.
constexpr int kSkipOdds = 6;
constexpr int kImpatienceOdds = 300;
constexpr int kLongestHold = 12;
constexpr int kWatchersHold = 200;
/// A drag may end this far outside the game's window.
constexpr int kDragMargin = 40;

// Places in the windows.
constexpr Point kIntoButton{12, 12};
constexpr Point kFirstMenuRow{12, 26};
constexpr Point kIntoCity{10, 10};
constexpr Rect kFirstTableRow{16, 104, 64, kTableRowHeight};
constexpr SheetPicture kPadPicture = kNumberPadSheet["pad"];
/// Above the keys, where a click sets the slider.
constexpr Rect kPadSlider{0, 0, kPadPicture.width, 16};

Point MiddleOf(const Rect& rect) { return rect.Position() + rect.Size() / 2; }

// Falls back on the middle of the window when no control has this id.
Point MiddleOfControl(const View& window, int id) {
    const auto is_wanted = [id](const Element* control) { return control->Id() == id; };
    const auto control = std::ranges::find_if(window.Children(), is_wanted);
    return MiddleOf(control == window.Children().end() ? window.ScreenRect() : (*control)->ScreenRect());
}

template <typename Kind>
bool Is(const Element& element) {
    return dynamic_cast<const Kind*>(&element) != nullptr;
}

// Known by its exact size alone, so any window as large as the pad's picture passes.
bool IsNumberPad(const View& window) { return window.GetRect().Size() == Point{kPadPicture.width, kPadPicture.height}; }

bool Accepts(const Element& control) {
    const auto* button = dynamic_cast<const TextButton*>(&control);
    return control.Id() == kOkButtonId || control.Id() == kAcceptRulersButton ||
           (button != nullptr && button->Caption() == "可"_big5);
}

/// Saying yes gets further than saying no.
int WeighControl(const Element& control) {
    constexpr int kUsual = 3;
    constexpr int kAccepting = 20;
    const auto* button = dynamic_cast<const PushButton*>(&control);
    // A weight of 0 is never drawn, so hidden and disabled buttons get no aimed clicks. With an
    // accepting button at 20, a cancel button at 1 and the window's own area at 2, the first is
    // taken 20 times in 23.
    if (button != nullptr && (!button->IsShown() || !button->IsEnabled())) return 0;
    if (control.Id() == kCancelButtonId) return 1;
    return Accepts(control) ? kAccepting : kUsual;
}

/// Its first row takes over a force, so that a game goes on into its late years.
bool IsWatchersMenu(const View& window) {
    return GetHelpContext() == help_topic::kMainScreen && IsNoPlayerForceLeft() && window.Children().empty();
}

/// These menus would cut every game and every battle short.
bool IsAboutToGiveUp() {
    return GetHelpContext() == help_topic::kEndMenu || GetHelpContext() == battle_help::kWithdraw;
}

}  // namespace

// The dice must be declared before the two percentages, which already roll them while they are
// initialised.
Player::Player(std::uint32_t seed)
    : dice_(seed), blind_percent_(dice_.Among(kBlindPercents)), cancel_percent_(dice_.Among(kCancelPercents)) {
    for (int& weight : group_weights_) weight = dice_.Among(kGroupWeights);
    // Rest and invade replace what the loop gave them, so these two lines must come after it.
    group_weights_[ToNumber(CommandGroup::kRest)] = dice_.Among(kRestWeights);
    group_weights_[ToNumber(CommandGroup::kInvade)] = dice_.Among(kInvadeWeights);
}

Gesture Player::Answer() {
    if (dice_.Chance(blind_percent_)) return ActBlindly();
    // Must come before AimAt, which needs a front window. With 5 percent blind and 4 percent
    // cancelling, about 91 answers in 100 get that far.
    if (GetShownViews().empty()) return Click(Anywhere());
    if (dice_.Chance(IsAboutToGiveUp() ? kMostly : cancel_percent_)) return RightClick(Anywhere());
    return AimAt(*GetShownViews().front());
}

std::optional<Gesture> Player::Interrupt(platform::WaitReason reason) {
    if (dice_.Below(kImpatienceOdds) == 0) {
        // Both buttons take a delegated battle back, and a game that the computer plays alone.
        return IsNoPlayerForceLeft() ? HoldBothButtons(Anywhere(), kWatchersHold) : ActBlindly();
    }
    // The second roll is made only for a pause that can be skipped; other waits leave the dice
    // alone here.
    if (reason == platform::WaitReason::kSkippablePause && dice_.Below(kSkipOdds) == 0) return Click(Anywhere());
    return std::nullopt;
}

Gesture Player::ActBlindly() {
    enum Act { kClick, kRightClick, kHold, kHoldBoth, kDrag, kDragWindow, kKey, kCharacter, kEscape, kMenu, kClose };
    // One weight for each act, in the order of the enumeration. They add up to 100, so each is a
    // percentage: a roll of 47 passes 30, 6 and 10, and the 1 that is left falls to kHoldBoth.
    constexpr std::array kWeights{30, 6, 10, 4, 10, 20, 6, 6, 6, 1, 1};
    // Counts on kDelete being the last key; one numbered after it would never be sent.
    constexpr int kKeyCount = ToNumber(platform::Key::kDelete) + 1;
    constexpr int kAsciiCount = 128;

    const Point point = Anywhere();
    const Point far = dice_.Inside(InsetRect(GetGameArea(), -kDragMargin));
    switch (static_cast<Act>(dice_.Weighted(kWeights))) {
        case kClick: return Click(point);
        case kRightClick: return RightClick(point);
        case kHold: return Hold(point, 1 + dice_.Below(kLongestHold));
        case kHoldBoth: return HoldBothButtons(point, 1 + dice_.Below(kLongestHold));
        case kDrag: return Drag(point, far);
        case kDragWindow:
            return Drag(GetShownViews().empty() ? point : dice_.Inside(GetShownViews().front()->ScreenRect()), far);
        case kKey: return Send({.type = Event::Type::kKey, .key = static_cast<platform::Key>(dice_.Below(kKeyCount))});
        case kCharacter:
            return Send({.type = Event::Type::kCharacter, .character = static_cast<char>(dice_.Below(kAsciiCount))});
        case kEscape: return Send({.type = Event::Type::kCharacter, .character = kKeyEscape});
        case kMenu: return Send({.type = Event::Type::kMenuCommand, .command = kVersionMenuCommand});
        case kClose: break;
    }
    return Send({.type = Event::Type::kCloseRequest});
}

Gesture Player::AimAt(const View& window) {
    // A special case whose roll fails falls through to the tests below, so a window of any kind
    // can still reach UseControl.
    if (GetHelpContext() == help_topic::kOpening && dice_.Chance(kOften)) return Click(window.Origin() + kFirstMenuRow);
    if (IsWatchersMenu(window) && dice_.Chance(kMostly)) return Click(window.Origin() + kFirstMenuRow);
    if (Is<CommandPanel>(window) && dice_.Chance(kMostly)) return GiveCommand(window);
    if (Is<TableWindow>(window) && dice_.Chance(kOften)) return Click(ChooseRow(window));
    if (Is<CityPickerWindow>(window) && dice_.Chance(kMostly)) return Click(ChooseCity(window));
    if (Is<BattleWindow>(window)) {
        if (std::optional<Gesture> gesture = AimAtBattlefield(window, dice_)) return *gesture;
    }
    // Half of the visits to the pad go on to UseControl; the rest are shared evenly between its OK
    // key and the slider.
    if (IsNumberPad(window) && dice_.Chance(kOften)) {
        return Click(dice_.Chance(kOften) ? MiddleOfControl(window, pad_key::kOk)
                                          : window.Origin() + dice_.Inside(kPadSlider));
    }
    return UseControl(window);
}

Gesture Player::GiveCommand(const View& panel) {
    // The drawn index is taken as the group's number, so the weights must lie in the order of
    // CommandGroup.
    const auto group = static_cast<CommandGroup>(dice_.Weighted(group_weights_));
    return Click(panel.Origin() + GetCommandGroupLook(group).position + kIntoButton);
}

/// The window's own area counts as a control too: it holds a menu's rows and the editor's grids.
Gesture Player::UseControl(const View& window) {
    constexpr int kAreaWeight = 2;
    constexpr int kEditorScreenWeight = 20;
    const bool is_editor_screen =
        GetHelpContext() == help_topic::kOfficerEditor && window.GetRect().w >= kPlayAreaSize.x;
    // One weight for each child in order, then the window's own: with two children, index 2 means
    // the window. That last weight is above 0, which Weighted needs when every button is disabled,
    // since it would otherwise run past the end.
    std::vector<int> weights;
    for (const Element* control : window.Children()) weights.push_back(WeighControl(*control));
    weights.push_back(is_editor_screen ? kEditorScreenWeight : kAreaWeight);
    const std::size_t index = dice_.Weighted(weights);
    const Element& target = *(index < window.Children().size() ? window.Children()[index] : &window);
    // A button is hit in the middle; other targets anywhere inside, as the place may matter there.
    if (Is<PushButton>(target)) return Click(MiddleOf(target.ScreenRect()));

    const Point point = dice_.Inside(target.ScreenRect());
    return dice_.Chance(kRarely) ? Drag(point, Anywhere()) : Click(point);
}

/// Most tables are short.
Point Player::ChooseRow(const View& table) {
    constexpr int kNextRowPercent = 70;
    Point point = table.Origin() + dice_.Inside(kFirstTableRow);
    // The first row is kept 30 times in 100, the second 21 and the third about 15, as long as the
    // table is tall enough. The walk stops before a row that would begin at or below the bottom
    // edge.
    while (dice_.Chance(kNextRowPercent) && point.y + kTableRowHeight < table.ScreenRect().Bottom()) {
        point.y += kTableRowHeight;
    }
    return point;
}

/// Most choices are among the player's own cities or among his neighbours'.
Point Player::ChooseCity(const View& picker) {
    const ForceId force = CurrentForce();
    CityList cities;
    if (!IsNoForce(force) && dice_.Chance(kMostly)) {
        cities = dice_.Chance(kOften) ? CollectForceCities(CityFilter::kOwn, force) : ListCitiesBorderingForce(force);
    }
    // The list is empty without a current force, when the roll above fails, or when nothing
    // matches; then any city on the map will do.
    const CityId city = cities.empty() ? CityId{CityId::kFirst + dice_.Below(kCityCount)} : dice_.Among(cities);
    return picker.Origin() + GetCityMapPoint(city) + kIntoCity;
}

Point Player::Anywhere() { return dice_.Inside(GetGameArea()); }

}  // namespace tessaral::tools
