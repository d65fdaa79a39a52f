// What the game knows about one city. Rules go through the accessors of city.h.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/records/bit_mask.h"
#include "core/records/ids.h"
#include "framework/base/geometry.h"

namespace tessaral {

enum class CityFlag : std::uint16_t {
    kNone = 0,
    kPlague = 1,
    kLocusts = 2,
    kFlood = 4,
    kTyphoon = 8,
    kGoodHarvest = 16,
    kPoorHarvest = 32,
    // Done here this month:
    kSoldiersRaised = 64,
    kLevied = 2048,
    kInspected = 4096,
};
template <>
inline constexpr bool kIsBitMask<CityFlag> = true;

/// A city's figures by number, for tables, scripts, events and objectives.
enum class CityAttribute : std::uint8_t {
    kPopulation,
    kLoyalty,
    kDevelopment,
    kFloodControl,
    kCommerce,
    kDefence,
    kReserveMorale,
    kReserveTraining,
    // 1 or 0, and 1 only in a season in which it is felt:
    kPlague,
    kLocusts,
    kFlood,
    kTyphoon,
    kGoodHarvest,
    kPoorHarvest,
};

constexpr int kMaxCityReserve = 8'000'000;
constexpr int kMaxPopulation = 30000;
constexpr int kMaxCityDefence = 999;
constexpr int kMaxFloodControl = 100;
constexpr int kMaxCityLoyalty = 100;
constexpr int kMaxUnrest = 3;
constexpr int kMaxNeighbours = 6;
constexpr int kMaxCityNameBytes = 4;

/// The cities one road away; kNoCity fills the rest.
using Neighbours = std::array<CityId, kMaxNeighbours>;

/// Its changing state.
struct CityRecord {
    std::uint32_t reserve = 0;  ///< Soldiers whom no officer leads.
    OfficerId serving_head;
    OfficerId free_head;
    OfficerId hidden_head;
    OfficerId trainee_head;
    std::uint16_t population = 0;  ///< In hundreds.
    std::uint16_t defence = 0;
    CityFlag flags = CityFlag::kNone;
    std::uint8_t unrest = 0;
    std::uint16_t development = 0;
    std::uint16_t commerce = 0;
    CityId next_of_force;
    ForceId owner;
    std::uint8_t flood_control = 0;
    std::uint8_t loyalty = 0;
    std::uint8_t reserve_morale = 0;
    std::uint8_t reserve_training = 0;
    ForceId unrest_force;

    bool operator==(const CityRecord&) const = default;
};

/// Its fixed data.
struct CityProfile {
    std::string name;  ///< Big5
    Neighbours neighbours;
    std::uint16_t max_development = 0;
    std::uint16_t max_commerce = 0;
    Point country_point;   ///< On the whole-country picture.
    Point main_map_point;  ///< On the scrolling main map.
    bool waterside = false;
    bool seasonal_colours = false;  ///< Without it, battles use the alternative summer and winter colours.
    bool market = false;

    bool operator==(const CityProfile&) const = default;
};

}  // namespace tessaral
