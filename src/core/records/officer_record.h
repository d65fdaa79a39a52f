// What the game knows about one officer. Rules go through the accessors of officer.h.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/records/bit_mask.h"
#include "core/records/formations.h"
#include "core/records/ids.h"
#include "core/records/skills.h"

namespace tessaral {

enum class OfficerStatus : std::uint8_t {
    kRuler,
    kStrategist,
    kOfficer,
    kInTraining,
    kFree,
    kUndiscovered,
    kStandby,  ///< Has not appeared yet.
    kDead,     ///< Also an empty slot.
};

/// The kinds of command that an officer may be given.
enum class Duty : std::uint8_t {
    kNone = 0,
    kMilitary = 1,    // 軍事
    kPersonnel = 2,   // 人事
    kDomestic = 4,    // 內政
    kPlots = 8,       // 計謀
    kDiplomacy = 16,  // 外交
    kSpecial = 32,    // 特殊: city affairs
    kAny = 63,
    kOfRuler = kAny - kDomestic,
};
template <>
inline constexpr bool kIsBitMask<Duty> = true;

/// The one duty under which an officer is listed: the lowest that he holds.
enum class Office : std::uint8_t { kMilitary, kPersonnel, kDomestic, kPlots, kDiplomacy, kSpecial, kRuler };

/// Bit i stands for treasure i.
using ItemSet = std::uint32_t;

constexpr int kMaxFame = 10000;
constexpr int kMaxExperience = 60000;
constexpr int kMaxOfficerSoldiers = 20000;
constexpr int kMaxAbility = 100;
constexpr int kMaxTraining = 100;
constexpr int kMaxMorale = 100;
constexpr int kMaxLoyalty = 100;
constexpr int kMaxVigour = 100;
constexpr int kMaxLifespan = 7;
constexpr int kMaxHoldMonths = 6;
/// Compatibilities are points on a circle of this length; 150 is the same point as 0.
constexpr int kCompatibilityCircle = 150;
/// Years of birth and of debut are stored less this.
constexpr int kStoredYearBase = 100;
constexpr int kMaxOfficerNameBytes = 8;
constexpr int kMaxStyleNameBytes = 10;
/// The battle unit slot of an officer who is not in a battle.
constexpr int kNoBattleUnit = 255;

/// His changing state.
struct OfficerRecord {
    OfficerId previous;  ///< His neighbours in the one list that he stands in.
    OfficerId next;
    std::uint16_t fame = 0;
    std::uint16_t experience = 0;
    std::uint16_t soldiers = 0;
    OfficerStatus status = OfficerStatus::kDead;
    std::uint8_t lifespan = 0;  ///< Trait E, 0..7: old age begins at 35 + 6 × this.
    bool rough_spoken = false;  ///< Only the message scripts ask, to choose his words.
    bool governor = false;
    bool discontent = false;
    bool acted = false;
    std::uint8_t skill_count = 0;  ///< How many of his learnable skills he has learned.
    std::uint8_t debut_mode = 0;   ///< 0..3; unless 0, he first appears under a ruler with the same number.
    std::uint8_t war = 0;
    std::uint8_t intelligence = 0;
    std::uint8_t politics = 0;
    std::uint8_t charm = 0;
    std::uint8_t training = 0;
    std::uint8_t morale = 0;
    RankId rank;
    std::uint8_t loyalty = 0;
    CityId city;
    ForceId force;
    Duty duties = Duty::kNone;
    std::uint8_t fortune = 0;  ///< Trait F, 0..3: a computer ruler's windfalls, and how much he tends his realm.
    ItemSet items = 0;
    SkillSet skills = 0;

    bool operator==(const OfficerRecord&) const = default;
};

/// Who he is.
struct OfficerProfile {
    std::string name;        ///< Big5
    std::string style_name;  ///< Big5; his second, courtesy name.
    std::uint8_t compatibility = 0;
    std::uint8_t birth_value = 0;  ///< Year of birth less kStoredYearBase.
    std::uint8_t clan = 0;         ///< 0 for none.
    std::uint8_t skill_row = 0;
    std::array<Skill, kLearnableSkillCount> learnable_skills{};
    PersonId portrait{0};
    PersonId relative;
    std::uint8_t honour = 0;    ///< Trait A, 0..15: keeps faith with his lord and spares the people.
    std::uint8_t ambition = 0;  ///< Trait B, 0..15: rebels, will not submit, wants more.
    std::uint8_t calm = 0;      ///< Trait C, 0..7: defends, plans, is not provoked.
    std::uint8_t valour = 0;    ///< Trait D, 0..7: charges, duels, does not flee.
    bool female = false;
    std::uint16_t known_formations = 0;  ///< Bit f stands for formation f.

    bool operator==(const OfficerProfile&) const = default;
};

/// The state that only saved games carry; every officer enters the game with these defaults.
struct OfficerExtra {
    ForceId holding_force;  ///< Whom he secretly serves as a planted agent, or has pledged himself to.
    ForceId shunned_force;  ///< Whom he will not serve.
    std::uint8_t vigour = kMaxVigour;
    std::uint8_t battle_unit = kNoBattleUnit;
    Formation formation = Formation::kNone;
    std::uint8_t ailment = 0;  ///< 0..7
    bool planted_agent = false;
    std::uint8_t hold_months = 0;  ///< How long he has been an agent, or pledged.
    bool in_army = false;
    bool pledged = false;
    bool chosen = false;
    std::uint8_t training_months = 0;  ///< 0..15
    bool unselectable = false;

    bool operator==(const OfficerExtra&) const = default;
};

/// An officer outside the tables: on a standby list, or in the editor.
struct OfficerData {
    OfficerRecord record;
    OfficerProfile profile;

    bool operator==(const OfficerData&) const = default;
};

}  // namespace tessaral
