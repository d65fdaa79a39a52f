// The numbers that name officers, cities, forces, treasures, ranks and persons. Each is a type of its own.
#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

namespace tessaral {

/// One of the `Count` numbers from `First` on. Made without a number it is "none", which files store as `None`.
template <typename Tag, int First, int Count, int None>
class Id {
public:
    static constexpr int kFirst = First;
    static constexpr int kCount = Count;

    constexpr Id() = default;
    constexpr explicit Id(int number) : number_(static_cast<std::int16_t>(number)) {}

    constexpr int number() const { return number_; }
    /// Whether the number has a record.
    constexpr bool valid() const { return number_ >= First && number_ < First + Count; }
    /// The position of a valid number in a table of `kCount` entries.
    constexpr std::size_t index() const { return static_cast<std::size_t>(number_ - First); }

    friend constexpr auto operator<=>(const Id&, const Id&) = default;

private:
    std::int16_t number_ = None;
};

constexpr int kOfficerCount = 400;
constexpr int kCityCount = 47;
constexpr int kForceCount = 21;
constexpr int kItemCount = 32;
constexpr int kRankCount = 55;

/// A slot of the officer tables, 1..400. Slots are reused: who sits in one is told by his PersonId.
using OfficerId = Id<struct OfficerTag, 1, kOfficerCount, -1>;
using CityId = Id<struct CityTag, 1, kCityCount, 255>;
using ForceId = Id<struct ForceTag, 1, kForceCount, 255>;
/// A treasure, 0..31.
using ItemId = Id<struct ItemTag, 0, kItemCount, 255>;
/// A general's rank, 0 (the highest) to 54.
using RankId = Id<struct RankTag, 0, kRankCount, 255>;
/// A portrait number, which is also a person's identity in every scenario.
using PersonId = Id<struct PersonTag, 0, 733, -1>;

constexpr OfficerId kNoOfficer;
constexpr CityId kNoCity;
constexpr ForceId kNoForce;
constexpr ItemId kNoItem;
constexpr RankId kNoRank;
constexpr PersonId kNoPerson;

constexpr bool IsNoOfficer(OfficerId officer) { return officer == kNoOfficer; }
constexpr bool IsNoCity(CityId city) { return city == kNoCity; }
constexpr bool IsNoForce(ForceId force) { return force == kNoForce; }
constexpr bool IsNoItem(ItemId item) { return item == kNoItem; }
constexpr bool IsNoRank(RankId rank) { return rank == kNoRank; }

using OfficerList = std::vector<OfficerId>;
using CityList = std::vector<CityId>;
using ForceList = std::vector<ForceId>;
using ItemList = std::vector<ItemId>;

/// The slots kept for the officers that the player registers in the editor.
constexpr OfficerId kFirstRegisteredOfficer{293};
constexpr int kRegisteredOfficerCount = 100;

// Speakers without a slot: they have a name and a portrait and nothing else.
constexpr OfficerId kGenericEmperor{401};
constexpr OfficerId kGenericDiaochan{402};
constexpr OfficerId kGenericCommoner1{403};
constexpr OfficerId kGenericCommoner2{404};
constexpr OfficerId kGenericCommoner3{405};
constexpr OfficerId kGenericCommoner4{406};
constexpr OfficerId kGenericEnvoy{407};
constexpr OfficerId kGenericSoldier{408};

/// Consecutive numbers, for a range-based `for`.
template <typename IdType>
class IdRange {
public:
    struct Iterator {
        int number;
        constexpr IdType operator*() const { return IdType{number}; }
        constexpr void operator++() { ++number; }
        constexpr bool operator==(const Iterator&) const = default;
    };

    constexpr IdRange() = default;
    constexpr IdRange(IdType first, int count) : first_(first.number()), count_(count) {}

    constexpr Iterator begin() const { return {first_}; }
    constexpr Iterator end() const { return {first_ + count_}; }

private:
    int first_ = IdType::kFirst;
    int count_ = IdType::kCount;
};

constexpr IdRange<OfficerId> AllOfficers() { return {}; }
constexpr IdRange<CityId> AllCities() { return {}; }
constexpr IdRange<ForceId> AllForces() { return {}; }
constexpr IdRange<ItemId> AllItems() { return {}; }
constexpr IdRange<RankId> AllRanks() { return {}; }
constexpr IdRange<OfficerId> RegisteredOfficerSlots() { return {kFirstRegisteredOfficer, kRegisteredOfficerCount}; }

/// An enumerator's number, for tables and formulas.
template <typename Enum>
requires std::is_enum_v<Enum>
constexpr int ToNumber(Enum value) { return static_cast<int>(value); }

}  // namespace tessaral
