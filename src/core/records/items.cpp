/*
 * Holds the fixed table of treasures, tracks who owns each, and turns ownership into ability
 * bonuses. Ownership is stored twice: as an owner per item in Game().item_owners, and as a bit per
 * item in the officer's own record. Questions about one item read the first, while questions about
 * a kind and the bonuses read the second. GiveItem updates both, so every change of hands has to
 * pass through it or the two would disagree.
 */
#include "core/records/items.h"

#include <algorithm>
#include <bit>

#include "core/records/officer.h"
#include "framework/text/big5.h"

namespace tessaral {
namespace {

// The row is the item number, so the order must match the item constants and the kind masks. The
// numbers are war bonus, intelligence divisor and politics divisor.
constexpr ItemRecord kItems[kItemCount] = {
    {"孫子兵法"_big5, 0, 3, 0},      // 0
    {"兵法二十四編"_big5, 0, 4, 0},  // 1
    {"春秋左氏傳"_big5, 0, 0, 4},    // 2
    {"六韜"_big5, 0, 4, 0},          // 3
    {"遁甲天書"_big5, 0, 4, 0},      // 4
    {"太平要術"_big5, 0, 4, 0},      // 5
    {"西蜀地形圖"_big5, 0, 0, 5},    // 6
    {"平蠻指掌圖"_big5, 0, 0, 5},    // 7
    {"孟德新書"_big5, 0, 5, 0},      // 8
    {"史記"_big5, 0, 0, 3},          // 9
    {"太平清領道"_big5, 0, 0, 0},    // 10
    {"青囊書"_big5, 0, 0, 0},        // 11
    {"倚天劍"_big5, 12, 0, 0},       // 12
    {"青釭劍"_big5, 11, 0, 0},       // 13
    {"方天畫戟"_big5, 10, 0, 0},     // 14
    {"青龍偃月刀"_big5, 9, 0, 0},    // 15
    {"丈八蛇矛"_big5, 9, 0, 0},      // 16
    {"鐵脊蛇矛"_big5, 9, 0, 0},      // 17
    {"古錠刀"_big5, 8, 0, 0},        // 18
    {"雙股劍"_big5, 8, 0, 0},        // 19
    {"七星劍"_big5, 7, 0, 0},        // 20
    {"雙鐵戟"_big5, 7, 0, 0},        // 21
    {"三尖兩刃刀"_big5, 7, 0, 0},    // 22
    {"大斧"_big5, 6, 0, 0},          // 23
    {"鐵鞭"_big5, 6, 0, 0},          // 24
    {"鐵蒺藜骨朵"_big5, 5, 0, 0},    // 25
    {"流星鎚"_big5, 5, 0, 0},        // 26
    {"赤兔馬"_big5, 0, 0, 0},        // 27
    {"的盧"_big5, 0, 0, 0},          // 28
    {"爪黃飛電"_big5, 0, 0, 0},      // 29
    {"絕影"_big5, 0, 0, 0},          // 30
    {"玉璽"_big5, 0, 0, 0},          // 31
};

std::size_t ItemSlotIndex(ItemId item) { return item.valid() ? item.index() : kItemCount - 1; }

/// One point for every `value` points, or part of them, by which the reader falls short of perfection.
int BookBonus(int value, int base_ability) {
    // Adding value - 1 rounds the division up. With a cap of 100, a book of value 4 gives a reader
    // of 90 (4 + 99 - 90) / 4 = 3, and a reader of 100 gets 3 / 4 = 0. The test for 0 prevents a
    // division by zero.
    return value == 0 ? 0 : SubFloorZero(value + kMaxAbility - 1, base_ability) / value;
}

template <typename Bonus>
int BestBonus(OfficerId officer, ItemSet kind, Bonus bonus_of) {
    int best = 0;
    // Each round drops the lowest set bit, so a set of 0b1010 visits items 1 and 3.
    for (ItemSet rest = GetOfficerItemSet(officer) & kind; rest != 0; rest &= rest - 1) {
        best = std::max(best, bonus_of(ItemId{std::countr_zero(rest)}));
    }
    return best;
}

}  // namespace

const ItemRecord& GetItemRecord(ItemId item) { return kItems[ItemSlotIndex(item)]; }

ItemSet GetItemKindMask(ItemId item) {
    for (ItemSet kind : {kBookItems, kSpecialBookItems, kWeaponItems, kHorseItems, kSealItems}) {
        if ((kind & GetItemBit(item)) != 0) return kind;
    }
    return 0;
}

OfficerId GetItemOwner(ItemId item) { return Game().item_owners[ItemSlotIndex(item)]; }

bool DoesOfficerOwnItem(OfficerId officer, ItemId item) {
    // An unowned item has kNoOfficer as its owner, so without the first test kNoOfficer would seem
    // to own it.
    return !IsNoOfficer(officer) && GetItemOwner(item) == officer;
}

bool DoesForceHoldItem(ForceId force, ItemId item) {
    const OfficerId owner = GetItemOwner(item);
    return !IsNoOfficer(owner) && (GetOfficerForce(owner) == force || IsPlantedAgentOf(owner, force));
}

bool OwnsItemInMask(OfficerId officer, ItemSet items) { return (GetOfficerItemSet(officer) & items) != 0; }

ItemList ListOfficerItems(OfficerId officer, bool with_seal) {
    ItemList items;
    for (ItemId item : AllItems()) {
        if (DoesOfficerOwnItem(officer, item) && (with_seal || item != item::kImperialSeal)) items.push_back(item);
    }
    return items;
}

void GiveItem(ItemId item, OfficerId officer) {
    // ItemSlotIndex would turn an invalid number into the seal, so it is refused here instead.
    if (!item.valid()) return;
    OfficerId& owner = Game().item_owners[item.index()];
    // The old owner's bit must go before `owner`, a reference into the table, is overwritten.
    if (!IsNoOfficer(owner)) GetOfficerRecord(owner).items &= ~GetItemBit(item);
    owner = officer;
    if (!IsNoOfficer(owner)) GetOfficerRecord(owner).items |= GetItemBit(item);
}

void TransferAllItems(OfficerId from, OfficerId to) {
    // The list is complete before the first item moves, so changing owners does not disturb the
    // loop.
    for (ItemId item : ListOfficerItems(from, /*with_seal=*/true)) GiveItem(item, to);
}

int GetItemIntelligenceBonus(OfficerId officer, ItemId item) {
    // Takes the base ability, because GetOfficerIntelligence itself adds this bonus and would call
    // back here without end.
    return BookBonus(GetItemIntelligenceValue(item), GetOfficerBaseIntelligence(officer));
}

int GetItemPoliticsBonus(OfficerId officer, ItemId item) {
    return BookBonus(GetItemPoliticsValue(item), GetOfficerBasePolitics(officer));
}

int GetBookIntelligenceBonus(OfficerId officer) {
    return BestBonus(officer, kIntelligenceBookItems,
                     [=](ItemId book) { return GetItemIntelligenceBonus(officer, book); });
}

int GetBookPoliticsBonus(OfficerId officer) {
    return BestBonus(officer, kPoliticsBookItems, [=](ItemId book) { return GetItemPoliticsBonus(officer, book); });
}

// A weapon's bonus does not depend on its bearer: holding those of 12 and 11 gives 12, not 23.
int GetWeaponWarBonus(OfficerId officer) { return BestBonus(officer, kWeaponItems, GetItemWarBonus); }

}  // namespace tessaral
