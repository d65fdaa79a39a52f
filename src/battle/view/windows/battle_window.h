// The base of the windows that ask the player something during a battle. While one waits the map stays alive: the cell
// under the pointer is marked, the banners of the units that can still act wave, and a press at an edge scrolls.
#pragma once

#include <optional>

#include "battle/state/grid.h"
#include "battle/view/windows/map_hover.h"
#include "ui/screen/scroll_cursor.h"
#include "ui/windows/movable_window.h"

namespace tessaral {

enum class MapClicks { kAnswer, kIgnored };

/// Neither is set after a cancel.
struct BattleAnswer {
    std::optional<int> choice;
    std::optional<Cell> cell;
};

class BattleWindow : public DialogWindow {
public:
    /// Shows the window, waits for the player and hides it again.
    BattleAnswer Ask();

    bool OnLeftButton(EventRecord& event) override;
    void OnTick(EventRecord& event) override;

protected:
    BattleWindow(RememberedPlace& place, MapClicks map_clicks) : place_(place), map_clicks_(map_clicks) {}

    /// Places the window where the player last dragged one of its kind, or else there.
    void PlaceAt(const Rect& first_place);
    void PlaceInMiddle(Point size);
    void OnFreeAreaClick(Point /*point*/) override { place_.Drag(*this); }

private:
    ScrollDirection ScrollDirectionAt(Point point) const;
    void ScrollWhileHeld(ScrollDirection direction);
    bool Covers(const Rect& rect) const;
    void SetBannerPhase(int phase);

    RememberedPlace& place_;
    MapClicks map_clicks_;
    MapHover hover_;
    int ticks_ = 0;
    std::optional<Cell> clicked_cell_;
};

}  // namespace tessaral
