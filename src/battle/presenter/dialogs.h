// The game's common boxes, tables and sheets, and the main screen, as a battle and its settlement use them. Unlike the
// display, these appear in a quick battle too. This class itself shows nothing and takes the first answer that ends a
// question; the view overrides it.
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "battle/presenter/input.h"
#include "core/records/ids.h"

namespace tessaral {

enum class CaptiveFate { kJoin, kRelease, kExecute };

/// The buttons of a captive's sheet. Execution is always offered.
struct CaptiveChoices {
    bool join = true;
    bool release = true;
};

struct CaptiveReply {
    std::string text;
    bool accepted = true;
};

/// All that is seen of a quick battle: each side's units and their soldiers. It is shown for as long as it lives.
class QuickBattleSummary {
public:
    virtual ~QuickBattleSummary() = default;

    virtual void Redraw() {}
    /// Leaves the player time to read it.
    virtual void Pause() {}
};

class BattleDialogs {
public:
    virtual ~BattleDialogs() = default;

    /// A centred box without buttons or sound.
    virtual void ShowTimedMessage(std::string_view /*text*/, int /*wait_units*/) {}
    virtual bool AskYesNo(std::string_view /*question*/) { return true; }

    /// One officer from a table of abilities; none when cancelled.
    virtual OfficerId SelectOfficer(std::string_view /*title*/, std::span<const OfficerId> officers, Cancelling) {
        return officers.front();
    }
    /// None when cancelled.
    virtual CityId SelectCity(std::string_view /*title*/, std::span<const CityId> cities) { return cities.front(); }

    /// The officer's sheet, with less on it for an enemy of the current side.
    virtual void ShowUnitOfficerScreen(OfficerId /*officer*/, bool /*is_friend*/) {}
    /// Stores the formation that the player chooses for him.
    virtual void ChooseFormation(OfficerId /*officer*/) {}
    virtual void ShowUnitFormations(ForceId /*force*/) {}

    virtual std::unique_ptr<QuickBattleSummary> OpenQuickBattleSummary() {
        return std::make_unique<QuickBattleSummary>();
    }

    // The settlement.

    /// Brings back the main screen: its pictures and the map view after a shown battle, and always the status panel
    /// and the season's colours.
    virtual void RestoreMainScreen(bool /*after_shown_battle*/) {}
    virtual void RedrawCityOnMap(CityId /*city*/) {}
    /// A box that stays while the piece of victory or defeat plays, or until a key or a click.
    virtual void AnnounceBattleOutcome(std::string_view /*text*/, bool /*won*/) {}
    virtual void PlaySeasonMusic() {}

    /// Any number of the officers, from a table sorted by loyalty; none when cancelled.
    virtual OfficerList SelectGarrison(std::string_view /*title*/, std::span<const OfficerId> /*officers*/) {
        return {};
    }

    /// The captive's sheet. After each choice he speaks the reply; the sheet closes when he has accepted one.
    virtual CaptiveFate AskCaptiveFate(OfficerId /*captive*/, CaptiveChoices choices,
                                       const std::function<CaptiveReply(CaptiveFate)>& /*reply_to*/) {
        return choices.release ? CaptiveFate::kRelease : CaptiveFate::kExecute;
    }
};

}  // namespace tessaral
