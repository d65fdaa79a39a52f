// The 46 sound effects, of which one sounds at a time.
// The player's option lives in the game state, so the game plays them through core/state/preferences.h.
#pragma once

#include <string_view>

namespace tessaral {

/// Scripts and tables hold these numbers.
enum class SoundEffect {
    kGoodHarvest = 0,
    kPlague = 1,
    kRebellion = 2,  ///< a city or an army breaks away
    kStorm = 3,
    kLocusts = 4,
    kInvasion = 5,  ///< on the map, at the attacked city
    kSuccess = 6,
    kFailure = 7,  ///< also every refusal and piece of bad news
    kLevelUp = 8,
    kAttention = 9,  ///< the player's turn, or a warning to him
    kRevolt = 10,    ///< on the map
    kSabotage = 11,  ///< on the map: a plot, or a city burnt
    kFireAttack = 12,
    kConfusionPlot = 13,
    kConfused = 14,
    kMorale = 15,
    kRainPrayer = 16,  ///< also a change of weather
    kDivination = 17,
    kThunder = 18,
    kSpellCast = 19,
    kSpellHit = 20,
    kFlood = 21,
    kWaterWard = 22,  ///< a unit is spared by the flood
    kRattanArmour = 23,
    kPlotReversed = 24,
    kAttack = 25,
    kJointAttack = 26,
    kCharge = 27,
    kArrows = 28,
    kFireArrows = 29,
    kMire = 30,
    kExtinguish = 31,
    kHealing = 32,
    kChallenge = 33,  ///< a duellist calls out his name
    kHorse = 34,
    kClash = 35,
    kWound = 36,
    kSwing = 37,
    kUnhorsed = 38,
    kBowShot = 39,
    kDaggerThrow = 40,
    kFlurry = 41,
    kCriticalBlow = 42,
    kSandfall = 43,
    kRockfall = 44,
    kWarCry = 45,
};

inline constexpr int kSoundEffectCount = 46;

/// The name of its wave file in the game folder.
std::string_view GetSoundEffectFile(SoundEffect effect);

/// Plays the effect once, in place of the one that is sounding. False when effects are switched off, the effect is
/// unknown, or its file cannot be played.
bool PlaySoundEffect(SoundEffect effect, bool effects_on);
void StopSoundEffect();
/// A poll of the message pump, so callers may loop on it.
bool IsSoundEffectPlaying();

}  // namespace tessaral
