// The date, the options and the other values of which a game has just one.
#pragma once

#include <cstdint>

#include "core/records/game_records.h"

namespace tessaral {

// The calendar

inline int GetYear() { return Game().calendar.year; }
inline void SetYear(int year) { Game().calendar.year = year; }
inline int IncrementYear() { return ++Game().calendar.year; }
inline int GetMonth() { return Game().calendar.month; }
/// Gives the new month; 1 begins a new year.
inline int AdvanceMonth() { return Game().calendar.month = GetMonth() % kMonthsPerYear + 1; }
inline Season GetSeason() { return Game().calendar.season; }
inline void AdvanceSeason() {
    Game().calendar.season = static_cast<Season>((ToNumber(GetSeason()) + 1) % kSeasonCount);
}
/// Months played.
inline int GetTurnCounter() { return Game().state.month_counter; }
inline int IncrementTurnCounter() { return ++Game().state.month_counter; }

// The scenario

inline int GetScenarioNumber() { return Game().state.scenario; }
inline void SetScenarioNumber(int scenario) { Game().state.scenario = scenario; }
inline int GetScenarioOfficerCount() { return Game().calendar.scenario_officer_count; }
inline int GetRulerCount() { return Game().calendar.ruler_count; }
inline void SetRulerCount(int count) { Game().calendar.ruler_count = count; }

inline int GetStandbyOfficerCount() { return Game().calendar.standby_count; }
/// Less kStoredYearBase, like a birth value.
inline int GetStandbyDebutYear(int index) { return Game().calendar.debut_years[index]; }
inline int GetStandbyCursor() { return Game().state.standby_cursor; }
inline int AdvanceStandbyCursor() { return ++Game().state.standby_cursor; }

/// Bits 0..79 remember which historical events have happened; any other number is clear and stays so.
bool TestEventBit(int bit);
void SetEventBit(int bit);
void ClearEventBit(int bit);

// Options and flags. A test is true when any of the bits is set.

/// All of them at once, for a dialog that may have to put them back.
inline GameSettings& GetGameSettings() { return Game().state.settings; }

inline Option GetOptionWord() { return GetGameSettings().options; }
inline void SetOptionWord(Option options) { GetGameSettings().options = options; }
inline bool TestOptionFlag(Option options) { return HasAny(GetOptionWord(), options); }
inline void SetOptionFlag(Option options) { SetOptionWord(GetOptionWord() | options); }
inline void ClearOptionFlag(Option options) { SetOptionWord(Without(GetOptionWord(), options)); }

inline StateFlag GetStateWord() { return GetGameSettings().flags; }
inline void SetStateWord(StateFlag flags) { GetGameSettings().flags = flags; }
inline bool TestStateFlag(StateFlag flags) { return HasAny(GetStateWord(), flags); }
inline void SetStateFlag(StateFlag flags) { SetStateWord(GetStateWord() | flags); }
inline void ClearStateFlag(StateFlag flags) { SetStateWord(Without(GetStateWord(), flags)); }

inline Fiction GetFictionWord() { return GetGameSettings().fiction; }
inline void SetFictionWord(Fiction switches) { GetGameSettings().fiction = switches; }
inline bool TestFictionFlag(Fiction switches) { return HasAny(GetFictionWord(), switches); }
inline void SetFictionFlag(Fiction switches) { SetFictionWord(GetFictionWord() | switches); }
inline void ClearFictionFlag(Fiction switches) { SetFictionWord(Without(GetFictionWord(), switches)); }

/// kDifficultyEasy to kDifficultyHard.
inline int GetDifficulty() { return GetGameSettings().difficulty; }
inline void SetDifficulty(int difficulty) { GetGameSettings().difficulty = difficulty; }
/// How long messages stay, 0..5.
inline int GetMessageSpeed() { return GetGameSettings().message_speed; }
inline void SetMessageSpeed(int speed) { GetGameSettings().message_speed = speed; }

// The market: provisions for one gold. Add... and Sub... keep a rate in its range and give the new value.

inline int GetProvisionsBuyRate() { return Game().state.buy_rate; }
inline void SetProvisionsBuyRate(int rate) { Game().state.buy_rate = rate; }
int AddProvisionsBuyRate(int amount);
int SubProvisionsBuyRate(int amount);

inline int GetProvisionsSellRate() { return Game().state.sell_rate; }
inline void SetProvisionsSellRate(int rate) { Game().state.sell_rate = rate; }
int AddProvisionsSellRate(int amount);
int SubProvisionsSellRate(int amount);

// Seeds

/// The shared generator's state when the game was last saved.
inline std::uint32_t GetGeneralSeed() { return Game().state.general_seed; }
inline void SetGeneralSeed(std::uint32_t seed) { Game().state.general_seed = seed; }
inline std::uint32_t GetMonthlySeed() { return Game().state.monthly_seed; }
inline void SetMonthlySeed(std::uint32_t seed) { Game().state.monthly_seed = seed; }

}  // namespace tessaral
