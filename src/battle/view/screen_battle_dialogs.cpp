/*
 * Implements the battle's dialog interface by passing each request to the general screen functions
 * and translating arguments and answers on the way. The class keeps no state of its own, so a
 * single shared object serves every caller. Three requests do more than forward: returning to the
 * main screen, timing the outcome message to its music, and repeating the captive question until
 * an answer is accepted.
 */
#include "battle/view/screen_battle_dialogs.h"

#include "battle/state/units.h"
#include "battle/view/quick_battle_window.h"
#include "core/state/preferences.h"
#include "ui/dialogs/formation_dialog.h"
#include "ui/dialogs/message_box.h"
#include "ui/information/officer_sheet.h"
#include "ui/main_screen/main_screen.h"
#include "ui/main_screen/status_panel.h"
#include "ui/map/map_view.h"
#include "ui/screen/palettes.h"
#include "ui/tables/city_selection.h"
#include "ui/tables/officer_selection.h"

namespace tessaral {
namespace {

/// How long the outcome stays when there is no music to time it.
constexpr int kSilentOutcomeUnits = 3;

CaptiveFate ToFate(CaptiveDecision decision) {
    if (decision == CaptiveDecision::kHire) return CaptiveFate::kJoin;
    // Whatever is neither hire nor release ends as an execution, so a new `CaptiveDecision` value
    // needs its own case here.
    return decision == CaptiveDecision::kRelease ? CaptiveFate::kRelease : CaptiveFate::kExecute;
}

class ScreenBattleDialogs final : public BattleDialogs {
public:
    void ShowTimedMessage(std::string_view text, int wait_units) override {
        tessaral::ShowTimedMessage(text, std::nullopt, wait_units);
    }

    // The `tessaral::` matters: without it the name would find this member, which would call
    // itself without end.
    bool AskYesNo(std::string_view question) override { return tessaral::AskYesNo(question); }

    OfficerId SelectOfficer(std::string_view title, std::span<const OfficerId> officers,
                            Cancelling cancelling) override {
        // The table's flag is the reverse of the caller's permission: it is set just when
        // cancelling is refused.
        const TableFlag flags = cancelling == Cancelling::kRefused ? TableFlag::kRequired : TableFlag::kNone;
        return tessaral::SelectOfficer(
            {officers.begin(), officers.end()},
            {.title = std::string(title), .columns = kOfficerAbilityColumns, .flags = flags});
    }

    CityId SelectCity(std::string_view title, std::span<const CityId> cities) override {
        return SelectCityFromTable({cities.begin(), cities.end()}, {.title = std::string(title)});
    }

    void ShowUnitOfficerScreen(OfficerId officer, bool is_friend) override {
        ShowOfficerSheet(officer, {.soldiers = GetUnitFightingSoldiers(officer),
                                   .wounded = GetUnitWounded(officer),
                                   .stamina = GetUnitStamina(officer),
                                   .acted = HasUnitActed(officer),
                                   .enemy = !is_friend});
    }

    void ChooseFormation(OfficerId officer) override { tessaral::ChooseFormation(officer); }
    void ShowUnitFormations(ForceId force) override { tessaral::ShowUnitFormations(force); }

    std::unique_ptr<QuickBattleSummary> OpenQuickBattleSummary() override { return OpenQuickBattleWindow(); }

    void RestoreMainScreen(bool after_shown_battle) override {
        // The window data and the map view are reloaded only when the battle was shown on screen.
        // That comes before the status panel is redrawn and the palette fades in.
        if (after_shown_battle) {
            LoadMainWindowData();
            ResetMapView();
        }
        RedrawStatusPanel();
        FadeToSeasonPalette();
    }

    void RedrawCityOnMap(CityId city) override { tessaral::RedrawCityOnMap(city); }

    void AnnounceBattleOutcome(std::string_view text, bool won) override {
        PlayMusic(won ? MusicPiece::kVictory : MusicPiece::kDefeat);
        // The wait below lasts as long as the piece does, so a repeating piece would hold the
        // message until the player pressed something.
        SetMusicRepeat(false);
        // A local object, so the box lives until the function returns, after the music has
        // stopped.
        const MessageBox notice(text);
        // With no music the loop below ends at once, and this wait is what gives the player time
        // to read.
        if (!IsMusicPlaying()) WaitMessageSpeed(kSilentOutcomeUnits);
        // Runs one step at a time until the piece ends or input arrives, whichever is first.
        while (IsMusicPlaying() && !WaitStepsOrInput(1)) {
        }
        StopMusic();
    }

    void PlaySeasonMusic() override { tessaral::PlaySeasonMusic(); }

    OfficerList SelectGarrison(std::string_view title, std::span<const OfficerId> officers) override {
        const OfficerTableRequest request{
            .title = std::string(title), .columns = kOfficerLoyaltyColumns, .sort = OfficerColumn::kLoyalty};
        // The limit equals the number of officers offered, so all of them may be chosen. A
        // selection that returns nothing becomes an empty garrison list.
        return SelectOfficersMulti({officers.begin(), officers.end()}, static_cast<int>(officers.size()), request)
            .value_or(OfficerList{});
    }

    CaptiveFate AskCaptiveFate(OfficerId captive, CaptiveChoices choices,
                               const std::function<CaptiveReply(CaptiveFate)>& reply_to) override {
        // Made once, outside the loop, so that a refused answer is followed by a new question on
        // the same sheet.
        CaptiveSheet sheet(captive, {.hire = choices.join, .release = choices.release});
        for (;;) {
            const CaptiveFate fate = ToFate(sheet.Ask());
            const CaptiveReply reply = reply_to(fate);
            sheet.Say(reply.text);
            // The reply is spoken whether or not it was accepted. This is the sole way out of the
            // loop, so `reply_to` has to accept at least one fate that the sheet can return.
            if (reply.accepted) return fate;
        }
    }
};

}  // namespace

BattleDialogs& GetScreenBattleDialogs() {
    // Built on the first call and kept until the program ends, so the reference stays valid for
    // whoever stores it.
    static ScreenBattleDialogs dialogs;
    return dialogs;
}

}  // namespace tessaral
