// Everything that the rules show on the battle screen. The rules change the record first and then say what to draw.
//
// This class itself shows nothing and waits for nothing: it is the display of a quick battle. The view overrides it.
#pragma once

#include <span>
#include <string_view>

#include "battle/state/battlefield.h"
#include "framework/sound/music.h"
#include "framework/sound/sound_effects.h"

namespace tessaral {

/// While one is on, the cells without its flag (`IsCellDeployable`, `IsCellInMoveRange`, `IsCellInSkillRange`) are dim.
enum class MapOverlay { kDeployment, kMovementRange, kSkillRange };

/// A small animation with its sound, on the cells of several units at once.
enum class GroupEffect {
    kMorale,
    kHealing,  ///< The morale pictures with the longer sound.
    kWater,
    kSorcery,  ///< Illusion too.
    kTrickTurnedBack,
    kRattanArmour,
    kSparedByWaterGod,
    kRockfall,
    kSandfall,
    kCriticalBlow,
};

/// A large animation over the unit that uses a skill, in the order of HANIME.JX.
enum class UnitAnimation {
    kPrayForRain,
    kChangeWeather,
    kConfusion,  ///< Infighting too.
    kDivination,
    kRally,  ///< Inspire and encourage.
    kFireArrows,
    kIllusion,
    kSorcery,
};

/// A figure drawn in lines and dots round a cell. The rings and the meteor come with their sound and pause and leave
/// the map clean; the star stays until the map is redrawn.
enum class MapFigure {
    kPentagram,  ///< Hermit cure, silent.
    kWaterRing,  ///< A ring of 73 pixels, then a ripple.
    kSweepRing,  ///< A ring of 64 pixels.
    kMeteor,
};

/// How long a battle message stays, in units of the message speed.
constexpr int kBattleMessageUnits = 2;

class BattleDisplay {
public:
    virtual ~BattleDisplay() = default;

    // The screen as a whole.

    /// Fades out, loads the pictures, starts the music and shows the info bar and the map in the battle's colours.
    virtual void OpenBattleScreen(const BattlefieldTiles& /*tiles*/, MusicPiece /*music*/) {}
    /// Draws the whole screen again, in the battle's colours, after a duel.
    virtual void RestoreBattleScreen() {}
    /// Fades to black and clears the screen.
    virtual void CloseBattleScreen() {}

    // Words.

    virtual void OfficerSays(OfficerId /*officer*/, std::string_view /*text*/) {}
    /// A centred box without buttons or sound.
    virtual void ShowBattleMessage(std::string_view /*text*/, int /*wait_units*/) {}
    /// The same box, which stays until it is closed.
    virtual void OpenNotice(std::string_view /*text*/) {}
    virtual void CloseNotice() {}

    // Time and sound; each does what the framework's call of that name does.

    virtual void WaitSteps(int /*steps*/) {}
    virtual void WaitStepsOrInput(int /*units*/) {}
    virtual void WaitMessageSpeed(int /*units*/) {}
    virtual void PlaySoundEffect(SoundEffect /*sound*/) {}
    virtual void StopSoundEffect() {}

    // The map. A cell off the map or out of view is ignored.

    virtual void RedrawCell(Cell /*cell*/) {}
    virtual void RedrawBattleMap() {}
    /// Gives the castle its "taken" picture; the caller redraws it.
    virtual void SetCastleTileTaken(Cell /*cell*/) {}
    /// Both redraw the map. Showing an overlay that is on already shows its flags as they are now.
    virtual void ShowOverlay(MapOverlay /*overlay*/) {}
    virtual void HideOverlay(MapOverlay /*overlay*/) {}
    virtual bool IsCellInView(Cell /*cell*/) const { return true; }
    virtual void CenterMapOnCell(Cell /*cell*/) {}
    virtual void FlashUnit(OfficerId /*officer*/) {}

    // The info bar.

    /// Weather, wind, days left, troop counts, and the map.
    virtual void RedrawInfoBarForDay() {}
    virtual void RedrawTroopCounts() {}
    virtual void DrawProvisions() {}
    virtual void DrawWeatherIcon() {}
    virtual void DrawAllReinforcementIcons() {}

    // Effects. Units that are off the map or out of view are skipped.

    /// The clash on the border between two units.
    virtual void AnimateBetweenUnits(OfficerId /*a*/, OfficerId /*b*/) {}
    /// The dust of a charge or an ambush on the unit's cell.
    virtual void AnimateUnitHit(OfficerId /*unit*/) {}
    /// Clashes between one unit and several around it.
    virtual void AnimateHitOnUnits(OfficerId /*centre*/, std::span<const OfficerId> /*units*/) {}
    virtual void AnimateArrowVolley(OfficerId /*from*/, OfficerId /*to*/, bool /*fire*/) {}
    /// Bounces the hundreds of fighting soldiers over each unit at once, and redraws their cells.
    virtual void ShowTroopsPopups(std::span<const OfficerId> /*units*/) {}
    virtual void PlayGroupEffect(GroupEffect /*effect*/, std::span<const OfficerId> /*units*/) {}
    virtual void PlayUnitAnimation(UnitAnimation /*animation*/, OfficerId /*officer*/) {}
    /// The flames of a fire attack.
    virtual void PlayTargetCellAnimation(OfficerId /*caster*/, Cell /*target*/) {}
    virtual void PlayMapFigure(MapFigure /*figure*/, Cell /*centre*/) {}
    /// A thunderbolt on the unit, which then flashes three times.
    virtual void FlashUnitCellThrice(OfficerId /*officer*/) {}

    // Colours.

    virtual void FlashBattleColours() {}
    virtual void DarkenBattleColours() {}
    virtual void ApplyBattleColours() {}
};

}  // namespace tessaral
