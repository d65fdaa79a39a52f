/*
 * Turns the names written in the sources into the numbers of the game's own tables. The readers
 * share one search, which goes through a table's numbers in order and compares each name,
 * converted to UTF-8, with the one sought. An unknown name fails at the field it came from.
 */
#include "tools/data/world/names.h"

#include <iterator>

#include "core/records/items.h"
#include "core/records/ranks.h"
#include "framework/text/big5.h"

namespace tessaral::tools {

namespace {

template <typename Value, typename NameOf>
Value FindByName(const std::string& name, const Field& where, const char* kind, int first, int end, NameOf name_of) {
    for (int number = first; number < end; ++number) {
        const auto value = static_cast<Value>(number);
        if (ToUtf8(name_of(value)) == name) return value;
    }
    where.Fail(std::string("there is no ") + kind + " called " + name);
}

}  // namespace

Skill ReadSkill(const Field& name) {
    return FindByName<Skill>(name.Text(), name, "skill", 0, kSkillCount, GetSkillName);
}

// The search starts at 1, so a source cannot name formation 0.
Formation ReadFormation(const Field& name) {
    return FindByName<Formation>(name.Text(), name, "formation", 1, kFormationCount, GetFormationName);
}

// The end is exclusive, so with n weapons the numbers 1 to n are tried.
Weapon ReadWeapon(const Field& name) {
    return FindByName<Weapon>(name.Text(), name, "weapon", 1, 1 + std::size(kAllWeapons), GetWeaponName);
}

RankId ReadRank(const Field& name) {
    return FindByName<RankId>(name.Text(), name, "rank", 0, kRankCount,
                              [](RankId rank) { return GetOfficeRank(rank).name; });
}

ItemId FindTreasure(const std::string& name, const Field& where) {
    return FindByName<ItemId>(name, where, "treasure", 0, kItemCount, GetItemName);
}

}  // namespace tessaral::tools
