// All records of a game in one copyable value, and the one game that is being played.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>

#include "core/records/bit_mask.h"
#include "core/records/city_record.h"
#include "core/records/force_record.h"
#include "core/records/ids.h"
#include "core/records/officer_record.h"
#include "framework/base/run_state.h"

namespace tessaral {

enum class Option : std::uint16_t {
    kNone = 0,
    kSoundEffects = 1,
    kMusic = 2,
    kWatchBattles = 8,
    kFictionalMode = 16,
    kResumeMonth = 32,  ///< A game has just been loaded: its month goes on from the stored turn.
    kNewGame = 64,      ///< Set from the opening until a new game's first monthly step.
    kDeviceSwitch = 256,
};
template <>
inline constexpr bool kIsBitMask<Option> = true;

enum class StateFlag : std::uint16_t {
    kNone = 0,
    kBattlePending = 2,
    kUnified = 4,
    kRegisteredOfficers = 8,  ///< They take part in this game.
    kReturnToOpening = 16,
};
template <>
inline constexpr bool kIsBitMask<StateFlag> = true;

/// What the fictional mode throws out or draws anew. A historical game starts by clearing them all.
enum class Fiction : std::uint16_t {
    kNone = 0,
    kBloodRelations = 1,
    kInclination = 2,
    kCharacter = 4,
    kPersonality = 8,
    kSpecialSkills = 16,
    kTreasures = 32,
    kHostility = 64,
    kTournament = 128,
    kAll = 0xFFFF,
};
template <>
inline constexpr bool kIsBitMask<Fiction> = true;

enum class Season : std::uint8_t { kSpring, kSummer, kAutumn, kWinter };

// The difficulty is a number because formulas multiply by it.
constexpr int kDifficultyEasy = 0;
constexpr int kDifficultyNormal = 1;
constexpr int kDifficultyHard = 2;

constexpr int kScenarioCount = 7;
constexpr int kMaxMessageSpeed = 5;
constexpr int kEventBitCount = 80;
constexpr int kMaxStandbyOfficers = 380;
constexpr int kMonthsPerYear = 12;
constexpr int kSeasonCount = 4;
/// The year before any scenario is loaded; registered officers' ages are reckoned from it.
constexpr int kOpeningYear = 183;
constexpr int kMinBuyRate = 1;
constexpr int kUsualBuyRate = 4;
constexpr int kMaxBuyRate = 7;
constexpr int kMinSellRate = 8;
constexpr int kUsualSellRate = 11;
constexpr int kMaxSellRate = 14;

/// The part of the game state that outlives the loading of a scenario.
struct GameSettings {
    Option options = Option::kSoundEffects | Option::kMusic | Option::kNewGame;
    std::uint8_t display_option = 3;  ///< 0..7
    StateFlag flags = StateFlag::kNone;
    std::uint8_t difficulty = kDifficultyEasy;
    Fiction fiction = Fiction::kAll;
    std::uint8_t message_speed = 3;

    bool operator==(const GameSettings&) const = default;
};

/// How one force stands to another.
struct ForceRelation {
    std::uint8_t alliance_months = 0;  ///< 0..63, the same both ways.
    bool share_border = false;         ///< Derived; the same both ways.
    bool has_aided = false;            ///< One way: the other force owes this one a favour.

    bool operator==(const ForceRelation&) const = default;
};

struct GameState {
    GameSettings settings;
    std::uint16_t standby_cursor = 0;  ///< How many of the standby list have made their debut.
    std::uint8_t scenario = 1;
    std::uint8_t turn_index = 0;
    std::array<ForceId, kForceCount + 1> turn_order;  ///< Ends at the first kNoForce.
    std::array<bool, kForceCount> player{};
    std::array<std::array<ForceRelation, kForceCount>, kForceCount> relations{};
    std::uint8_t buy_rate = kUsualBuyRate;
    std::uint8_t sell_rate = kUsualSellRate;
    std::uint32_t general_seed = 0;
    std::uint32_t monthly_seed = 0;
    std::bitset<kEventBitCount> events;
    std::uint16_t month_counter = 0;

    bool operator==(const GameState&) const = default;
};

struct CalendarRecord {
    std::uint16_t year = kOpeningYear;
    std::uint16_t scenario_officer_count = 0;  ///< The scenario fills officer slots 1 to this.
    std::uint16_t standby_count = 0;
    std::uint8_t month = 1;
    Season season = Season::kSpring;
    std::uint8_t ruler_count = 0;
    std::array<std::uint8_t, kForceCount> force_colours{};
    std::array<std::uint8_t, kMaxStandbyOfficers> debut_years{};  ///< Less kStoredYearBase.

    bool operator==(const CalendarRecord&) const = default;
};

/// Tables are indexed with `id.index()`.
struct GameRecords {
    /// An empty land: the roads are there, but no officer and no force.
    GameRecords();

    GameState state;
    CalendarRecord calendar;
    std::array<CityRecord, kCityCount> cities;
    std::array<CityProfile, kCityCount> city_profiles;
    std::array<ForceRecord, kForceCount> forces;
    std::array<OfficerRecord, kOfficerCount> officers;
    std::array<OfficerProfile, kOfficerCount> officer_profiles;
    std::array<OfficerExtra, kOfficerCount> officer_extras;
    std::array<OfficerId, kItemCount> item_owners;

    bool operator==(const GameRecords&) const = default;
};

/// The game being played, behind every accessor.
inline GameRecords& Game() {
    static RunState<GameRecords> records;
    return *records;
}

/// Makes these the records being played: the city network is rebuilt and it is nobody's turn.
void ReplaceGame(const GameRecords& records);

}  // namespace tessaral
