// The sheet with all that is known of one officer. From it the player reaches his treasures and his biography.
#pragma once

#include <memory>
#include <string_view>

#include "core/records/ids.h"

namespace tessaral {

/// Nothing for kNoOfficer.
void ShowOfficerSheet(OfficerId officer);

/// What the sheet shows of the unit that an officer leads in a battle.
struct SheetUnitFigures {
    /// Those fit to fight.
    int soldiers = 0;
    int wounded = 0;
    int stamina = 0;
    bool acted = false;
    /// An enemy's skills are counted but not named.
    bool enemy = false;
};

void ShowOfficerSheet(OfficerId officer, const SheetUnitFigures& unit);

enum class CaptiveDecision { kHire = 0, kRelease = 1, kBehead = 2 };

/// Beheading is always on offer.
struct CaptiveOffers {
    bool hire = true;
    bool release = true;
};

class OfficerSheetWindow;

/// A captive's sheet, on the screen for as long as the object lives.
class CaptiveSheet {
public:
    CaptiveSheet(OfficerId captive, CaptiveOffers offers);
    ~CaptiveSheet();

    /// The player cannot cancel.
    CaptiveDecision Ask();
    /// His answer, in a balloon beside his portrait, for one message-speed unit.
    void Say(std::string_view text);

private:
    std::unique_ptr<OfficerSheetWindow> window_;
};

}  // namespace tessaral
