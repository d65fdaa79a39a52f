#include "tools/monkey/places.h"

#include <iterator>

#include "battle/presenter/help_topics.h"
#include "battle/view/battle_map_view.h"
#include "core/records/game_state.h"
#include "framework/graphics/surface.h"
#include "framework/sound/music.h"
#include "framework/views/view_list.h"
#include "ui/main_screen/command_groups.h"
#include "ui/main_screen/edge_scroll.h"

namespace tessaral::tools {
namespace {

constexpr int kTopicStep = 10;

template <int kTopic>
bool IsAt() {
    return GetHelpContext() == kTopic;
}

/// A group with a pop-up counts only once one of its items has been chosen.
template <CommandGroup kGroup>
bool IsInGroup() {
    const CommandGroupLook& look = GetCommandGroupLook(kGroup);
    const int beyond = GetHelpContext() - look.help_context;
    return look.items.empty() ? beyond == 0 : beyond > 0 && beyond <= kTopicStep * std::ssize(look.items);
}

/// Misses the games in which the monkey has switched the music off.
template <MusicPiece kPiece>
bool IsAccompaniedBy() {
    return GetCurrentMusic() == kPiece && !IsAt<topic::kMusicRoom>();
}

struct Place {
    std::string_view name;
    bool (*is_here)();
};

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
    {"save", IsAt<topic::kSave>},
    {"load", IsAt<topic::kLoad>},
    {"loaded-game", [] { return TestOptionFlag(Option::kResumeMonth); }},
    {"editor", IsAt<topic::kEditor>},
    {"music-room", IsAt<topic::kMusicRoom>},
};
static_assert(std::size(kPlaces) == kPlaceCount);

}  // namespace

std::string_view GetPlaceName(int place) { return kPlaces[place].name; }

Places FindPlaces() {
    Places places;
    for (int place = 0; place < kPlaceCount; ++place) places[place] = kPlaces[place].is_here();
    return places;
}

bool IsWaitingForCommand() { return IsAt<topic::kMainScreen>() && IsHotAreaCursorOn() && GetShownViews().size() == 1; }

}  // namespace tessaral::tools
