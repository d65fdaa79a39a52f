/*
 * Carries the rules' display calls to the map view, the info bar, the effects and the dialogs.
 * `BuildBattleWindows` creates the display and the input and installs them as the presenter;
 * opening a battle then loads the pictures and replaces the shared map view with one for its
 * tiles. An open map view is the sign that a battle is on the screen, and the info bar is drawn
 * only then. Closing the battle blanks the screen and empties the view, while the presenter stays
 * installed for the next one.
 */
#include "battle/view/battle_screen.h"

#include <optional>

#include "battle/presenter/presenter.h"
#include "battle/view/battle_colours.h"
#include "battle/view/battle_map_view.h"
#include "battle/view/battle_pictures.h"
#include "battle/view/effects/arrow_volley.h"
#include "battle/view/effects/combat_effects.h"
#include "battle/view/effects/map_figures.h"
#include "battle/view/effects/skill_effects.h"
#include "battle/view/info_bar.h"
#include "battle/view/screen_battle_dialogs.h"
#include "battle/view/windows/screen_battle_input.h"
#include "core/state/preferences.h"
#include "ui/dialogs/message_box.h"
#include "ui/dialogs/speech_window.h"
#include "ui/screen/palettes.h"

namespace tessaral {
namespace {

// Fades first, so that the clearing itself is not seen.
void BlankScreen() {
    FadeToBlack();
    ClearGameScreen();
}

// Draws everything while the palette is still black from `BlankScreen`; the fade to the battle
// colours at the end then reveals a finished picture.
void ShowBattleScreen() {
    DrawInfoBar();
    GetBattleMapView().Redraw();
    ApplyBattleColours();
}

/// The rules also run over the main map, when a defender retreats without a fight and in the settlement.
void OnInfoBar(void (*draw)()) {
    // With the view closed the info bar's place belongs to another screen, so the call is dropped.
    if (GetBattleMapView().IsOpen()) draw();
}

class ScreenBattleDisplay final : public BattleDisplay {
public:
    // The pictures must be loaded and the view set before `ShowBattleScreen`, which draws from
    // both. Assigning to `map_` replaces the view that `GetBattleMapView` gives to everyone else.
    void OpenBattleScreen(const BattlefieldTiles& tiles, MusicPiece music) override {
        BlankScreen();
        LoadBattleGraphics();
        map_ = BattleMapView(tiles);
        PlayMusic(music);
        ShowBattleScreen();
    }
    // Keeps the view as it is, with its scroll position and overlays, and only paints it again.
    void RestoreBattleScreen() override {
        if (!map_.IsOpen()) return;
        BlankScreen();
        ShowBattleScreen();
    }
    void CloseBattleScreen() override {
        BlankScreen();
        // An empty view closes the map, so later redraws and info bar calls do nothing.
        map_ = {};
    }

    void OfficerSays(OfficerId officer, std::string_view text) override { ShowOfficerSpeech(officer, text); }
    void ShowBattleMessage(std::string_view text, int wait_units) override {
        ShowTimedMessage(text, std::nullopt, wait_units);
    }
    // Only one notice is held: opening another destroys the one before it.
    void OpenNotice(std::string_view text) override { notice_.emplace(text); }
    void CloseNotice() override { notice_.reset(); }

    // Here and below, `tessaral::` picks the free function; the bare name would find the member
    // and call itself without end.
    void WaitSteps(int steps) override { tessaral::WaitSteps(steps); }
    void WaitStepsOrInput(int units) override { tessaral::WaitStepsOrInput(units); }
    void WaitMessageSpeed(int units) override { tessaral::WaitMessageSpeed(units); }
    void PlaySoundEffect(SoundEffect sound) override { tessaral::PlaySoundEffect(sound); }
    void StopSoundEffect() override { tessaral::StopSoundEffect(); }

    void RedrawCell(Cell cell) override { map_.RedrawCell(cell); }
    void RedrawBattleMap() override { map_.Redraw(); }
    void SetCastleTileTaken(Cell cell) override { map_.SetCastleTileTaken(cell); }
    // The view only records the overlay, so the whole map is redrawn to show it.
    void ShowOverlay(MapOverlay overlay) override {
        map_.SetOverlay(overlay, true);
        map_.Redraw();
    }
    void HideOverlay(MapOverlay overlay) override {
        map_.SetOverlay(overlay, false);
        map_.Redraw();
    }
    bool IsCellInView(Cell cell) const override { return map_.IsCellInView(cell); }
    void CenterMapOnCell(Cell cell) override { map_.CenterOnCell(cell); }
    void FlashUnit(OfficerId officer) override { tessaral::FlashUnit(officer); }

    void RedrawInfoBarForDay() override {
        for (const auto draw : {tessaral::DrawWeatherIcon, DrawWindIcon, DrawDaysLeft, DrawTroopCounts})
            OnInfoBar(draw);
        // The weather is part of every cell's picture, so a new day needs the whole map drawn
        // again. On a closed view this draws nothing.
        map_.Redraw();
    }
    void RedrawTroopCounts() override { OnInfoBar(DrawTroopCounts); }
    void DrawProvisions() override { OnInfoBar(tessaral::DrawProvisions); }
    void DrawWeatherIcon() override { OnInfoBar(tessaral::DrawWeatherIcon); }
    void DrawAllReinforcementIcons() override { OnInfoBar(tessaral::DrawAllReinforcementIcons); }

    void AnimateBetweenUnits(OfficerId a, OfficerId b) override { tessaral::AnimateBetweenUnits(a, b); }
    void AnimateUnitHit(OfficerId unit) override { tessaral::AnimateUnitHit(unit); }
    void AnimateHitOnUnits(OfficerId centre, std::span<const OfficerId> units) override {
        tessaral::AnimateHitOnUnits(centre, units);
    }
    void AnimateArrowVolley(OfficerId from, OfficerId to, bool fire) override {
        tessaral::AnimateArrowVolley(from, to, fire);
    }
    void ShowTroopsPopups(std::span<const OfficerId> units) override { tessaral::ShowTroopsPopups(units); }
    void PlayGroupEffect(GroupEffect effect, std::span<const OfficerId> units) override {
        tessaral::PlayGroupEffect(effect, units);
    }
    void PlayUnitAnimation(UnitAnimation animation, OfficerId officer) override {
        tessaral::PlayUnitAnimation(animation, officer);
    }
    void PlayTargetCellAnimation(OfficerId caster, Cell target) override {
        tessaral::PlayTargetCellAnimation(caster, target);
    }
    void PlayMapFigure(MapFigure figure, Cell centre) override { tessaral::PlayMapFigure(figure, centre); }
    void FlashUnitCellThrice(OfficerId officer) override { tessaral::FlashUnitCellThrice(officer); }

    void FlashBattleColours() override { tessaral::FlashBattleColours(); }
    void DarkenBattleColours() override { tessaral::DarkenBattleColours(); }
    void ApplyBattleColours() override { tessaral::ApplyBattleColours(); }

private:
    // A reference to the shared view, not a copy, so the effects and the info bar see the same map
    // as this display.
    BattleMapView& map_ = GetBattleMapView();
    std::optional<MessageBox> notice_;
};

// Held here because the presenter gets plain pointers to them; they must outlive its use of them.
std::optional<ScreenBattleDisplay> display;
std::optional<ScreenBattleInput> input;

}  // namespace

// `emplace` builds each object in place and gives a reference to it, whose address goes to the
// presenter.
void BuildBattleWindows() { InstallBattlePresenter({&display.emplace(), &input.emplace(), &GetScreenBattleDialogs()}); }

void DestroyBattleWindows() {
    // Comes first, so that the presenter no longer points at the display and the input when they
    // are destroyed. Resetting the display also closes a notice that is still open.
    InstallBattlePresenter({});
    display.reset();
    input.reset();
    // The view outlives the display, so a battle left half-way must be closed here.
    GetBattleMapView() = {};
}

}  // namespace tessaral
