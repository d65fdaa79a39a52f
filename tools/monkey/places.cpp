/*
 * Tells where the game is from what can be seen outside: the help topic, the music, the shown
 * windows and a few flags. A table pairs each place's name with a test, and FindPlaces runs all
 * the tests, so several places can hold at once. The other two functions give a screen's
 * fingerprint and say whether the main screen is idle.
 */
#include "tools/monkey/places.h"

#include <algorithm>
#include <iterator>

#include "battle/presenter/help_topics.h"
#include "battle/view/battle_map_view.h"
#include "core/records/game_state.h"
#include "framework/graphics/surface.h"
#include "framework/sound/music.h"
#include "framework/views/view_list.h"
#include "ui/main_screen/command_groups.h"
#include "ui/main_screen/edge_scroll.h"
#include "ui/screen/help_topics.h"

namespace tessaral::tools {
namespace {

// The topic is a template argument, so that each instance is a plain function whose address fits
// the table.
template <int kTopic>
bool IsAt() {
    return GetHelpContext() == kTopic;
}

/// A group with a pop-up counts only once one of its items has been chosen.
template <CommandGroup kGroup>
bool IsInGroup() {
    // A group with four items spans the topics of items 0 to 3; one without items is held at 0 and
    // matches a single topic. The test needs the topics of a group's items to be consecutive.
    const int last_item = std::max<int>(std::ssize(GetCommandGroupLook(kGroup).items) - 1, 0);
    const int topic = GetHelpContext();
    return topic >= GetCommandHelpContext({kGroup, 0}) && topic <= GetCommandHelpContext({kGroup, last_item});
}

/// Misses the games in which the monkey has switched the music off.
template <MusicPiece kPiece>
bool IsAccompaniedBy() {
    return GetCurrentMusic() == kPiece && !IsAt<help_topic::kMusicRoom>();
}

struct Place {
    std::string_view name;
    bool (*is_here)();
};

// The position here is the bit in Places and the index that GetPlaceName takes, so a name and its
// test must stay in one row.
constexpr Place kPlaces[] = {
    {"640x400", [] { return Is400LineMode() && IsWaitingForCommand(); }},
    {"640x480", [] { return Is480LineMode() && IsWaitingForCommand(); }},
    {"800x600", [] { return Is800Wide() && IsWaitingForCommand(); }},
    {"move", IsInGroup<CommandGroup::kMove>},
    {"invade", IsInGroup<CommandGroup::kInvade>},
    {"personnel", IsInGroup<CommandGroup::kPersonnel>},
    {"duty", IsInGroup<CommandGroup::kDuty>},
    {"information", IsInGroup<CommandGroup::kInformation>},
    {"system", IsInGroup<CommandGroup::kSystem>},
    {"rest", IsInGroup<CommandGroup::kRest>},
    {"diplomacy", IsInGroup<CommandGroup::kDiplomacy>},
    {"military", IsInGroup<CommandGroup::kMilitary>},
    {"plots", IsInGroup<CommandGroup::kPlots>},
    {"search", IsInGroup<CommandGroup::kSearch>},
    {"city-affairs", IsInGroup<CommandGroup::kCityAffairs>},
    {"develop", IsInGroup<CommandGroup::kDevelop>},
    {"battle", [] { return GetBattleMapView().IsOpen(); }},
    {"unit-orders", IsAt<battle_help::kUnitMenu>},
    {"unit-move", IsAt<battle_help::kMove>},
    {"unit-attack", IsAt<battle_help::kAttack>},
    {"withdrawal", IsAt<battle_help::kWithdraw>},
    {"duel", IsAccompaniedBy<MusicPiece::kDuel>},
    {"council", IsAccompaniedBy<MusicPiece::kCouncil>},
    {"save", IsAt<help_topic::kSave>},
    {"load", IsAt<help_topic::kLoad>},
    {"loaded-game", [] { return TestOptionFlag(Option::kResumeMonth); }},
    {"editor", IsAt<help_topic::kOfficerEditor>},
    {"music-room", IsAt<help_topic::kMusicRoom>},
};
static_assert(std::size(kPlaces) == kPlaceCount);

}  // namespace

std::string_view GetPlaceName(int place) { return kPlaces[place].name; }

Places FindPlaces() {
    Places places;
    for (int place = 0; place < kPlaceCount; ++place) places[place] = kPlaces[place].is_here();
    return places;
}

// Topic 7 with windows of 200 by 100 and 640 by 480 gives 7, 200, 100, 640, 480.
Screen DescribeScreen() {
    Screen screen{GetHelpContext()};
    for (const View* view : GetShownViews()) {
        const Rect rect = view->ScreenRect();
        screen.insert(screen.end(), {rect.w, rect.h});
    }
    return screen;
}

bool IsWaitingForCommand() {
    // A second shown window means that something is still open, even under the main screen's
    // topic.
    return IsAt<help_topic::kMainScreen>() && IsHotAreaCursorOn() && GetShownViews().size() == 1;
}

}  // namespace tessaral::tools
