// The abilities of an officer being registered: rolled by his temperament, then shaped with spare points.
#pragma once

#include <array>
#include <string_view>

#include "core/records/officer_record.h"

namespace tessaral {

enum class RollType { kAllRounder, kThinker, kWarrior };

/// Calm makes a thinker and valour a warrior.
RollType GetRollType(const OfficerProfile& profile);
std::string_view GetRollTypeName(RollType type);

class DraftAbilities {
public:
    /// The rows of the registration screen.
    enum Row { kWar, kIntelligence, kPolitics, kCharm, kPoints };
    static constexpr int kAbilityCount = 4;
    static constexpr int kRowCount = 5;

    DraftAbilities() = default;
    explicit DraftAbilities(RollType type) : type_(type) {}
    /// Those of an officer who exists, with no points to spend.
    DraftAbilities(RollType type, const OfficerRecord& record);

    RollType Type() const { return type_; }
    int Value(int row) const { return values_[row]; }
    /// What the ability cannot be lowered below.
    int Rolled(int row) const { return rolled_[row]; }

    /// The hidden margins by which this officer may exceed the maxima of his type.
    void RollExtraCaps();
    void RollBaseAbilities();
    /// Now and then the type's signature ability comes out at its best. That starts a streak, in which every roll
    /// beats the last; eight in a row make a perfect officer.
    void RerollAbilities();
    /// Takes the present values for the rolled ones and ends a streak, as whenever the registration screen opens.
    void Settle();

    /// Each moves one point and tells whether it could.
    bool Raise(int ability);
    bool Lower(int ability);

private:
    int PlainRoll(int row) const;
    int StreakRoll(int row);
    bool LuckyRoll(int row);

    RollType type_ = RollType::kAllRounder;
    std::array<int, kRowCount> values_{};
    std::array<int, kRowCount> rolled_{};
    std::array<int, kAbilityCount> extra_caps_{};
    int streak_ = 0;
};

}  // namespace tessaral
