// The 32 treasures: what they are, who owns them, and what they add to his abilities.
#pragma once

#include <string>
#include <string_view>

#include "core/records/ids.h"
#include "core/records/officer_record.h"

namespace tessaral {

namespace item {

// Books
constexpr ItemId kArtOfWar{0};            // 孫子兵法
constexpr ItemId kTwentyFourChapters{1};  // 兵法二十四編
constexpr ItemId kZuoCommentary{2};       // 春秋左氏傳
constexpr ItemId kSixTeachings{3};        // 六韜
constexpr ItemId kBookOfConcealment{4};   // 遁甲天書
constexpr ItemId kArtsOfGreatPeace{5};    // 太平要術
constexpr ItemId kMapOfShu{6};            // 西蜀地形圖
constexpr ItemId kMapOfNanman{7};         // 平蠻指掌圖
constexpr ItemId kMengdeNewBook{8};       // 孟德新書
constexpr ItemId kHistoricalRecords{9};   // 史記
// Special books
constexpr ItemId kWayOfGreatPeace{10};  // 太平清領道
constexpr ItemId kBlueBagBook{11};      // 青囊書
// Weapons
constexpr ItemId kHeavenSword{12};        // 倚天劍
constexpr ItemId kBlueSteelSword{13};     // 青釭劍
constexpr ItemId kSkyHalberd{14};         // 方天畫戟
constexpr ItemId kGreenDragonBlade{15};   // 青龍偃月刀
constexpr ItemId kSerpentSpear{16};       // 丈八蛇矛
constexpr ItemId kIronSpineSpear{17};     // 鐵脊蛇矛
constexpr ItemId kAncientSabre{18};       // 古錠刀
constexpr ItemId kTwinSwords{19};         // 雙股劍
constexpr ItemId kSevenStarSword{20};     // 七星劍
constexpr ItemId kTwinHalberds{21};       // 雙鐵戟
constexpr ItemId kThreePointedBlade{22};  // 三尖兩刃刀
constexpr ItemId kGreatAxe{23};           // 大斧
constexpr ItemId kIronWhip{24};           // 鐵鞭
constexpr ItemId kSpikedMace{25};         // 鐵蒺藜骨朵
constexpr ItemId kMeteorHammer{26};       // 流星鎚
// Horses
constexpr ItemId kRedHare{27};          // 赤兔馬
constexpr ItemId kDilu{28};             // 的盧
constexpr ItemId kFlyingLightning{29};  // 爪黃飛電
constexpr ItemId kShadowRunner{30};     // 絕影

constexpr ItemId kImperialSeal{31};  // 玉璽

}  // namespace item

// The kinds of treasure
constexpr ItemSet kBookItems = 0x000003FF;
constexpr ItemSet kSpecialBookItems = 0x00000C00;
constexpr ItemSet kWeaponItems = 0x07FFF000;
constexpr ItemSet kHorseItems = 0x78000000;
constexpr ItemSet kSealItems = 0x80000000;
// The books by what they teach
constexpr ItemSet kIntelligenceBookItems = 0x0000013B;
constexpr ItemSet kPoliticsBookItems = 0x000002C4;

struct ItemRecord {
    std::string_view name;
    int war_bonus = 0;
    int intelligence_value = 0;  ///< A divisor: the smaller, the more the book teaches.
    int politics_value = 0;
};

constexpr ItemSet GetItemBit(ItemId item) { return item.valid() ? ItemSet{1} << item.index() : 0; }

/// A number without a treasure reaches the seal, here and in GetItemOwner.
const ItemRecord& GetItemRecord(ItemId item);
inline std::string GetItemName(ItemId item) { return std::string(GetItemRecord(item).name); }
inline int GetItemWarBonus(ItemId item) { return GetItemRecord(item).war_bonus; }
inline int GetItemIntelligenceValue(ItemId item) { return GetItemRecord(item).intelligence_value; }
inline int GetItemPoliticsValue(ItemId item) { return GetItemRecord(item).politics_value; }
/// All treasures of its kind; empty for kNoItem.
ItemSet GetItemKindMask(ItemId item);

// Ownership

OfficerId GetItemOwner(ItemId item);
bool DoesOfficerOwnItem(OfficerId officer, ItemId item);
/// Its owner serves the force, openly or as its agent.
bool DoesForceHoldItem(ForceId force, ItemId item);
bool OwnsItemInMask(OfficerId officer, ItemSet items);
inline bool OwnsItemOfSameKind(OfficerId officer, ItemId item) {
    return OwnsItemInMask(officer, GetItemKindMask(item));
}
inline bool OwnsSpecialBook(OfficerId officer) { return OwnsItemInMask(officer, kSpecialBookItems); }
inline bool OwnsHorse(OfficerId officer) { return OwnsItemInMask(officer, kHorseItems); }
/// In rising order.
ItemList ListOfficerItems(OfficerId officer, bool with_seal);

/// Takes it from its owner. Given to kNoOfficer, it is lost until somebody finds it.
void GiveItem(ItemId item, OfficerId officer);
void TransferAllItems(OfficerId from, OfficerId to);
inline void DropAllItems(OfficerId officer) { TransferAllItems(officer, kNoOfficer); }

// Bonuses. A book teaches less the more its reader knows; of several treasures only the best counts.

int GetItemIntelligenceBonus(OfficerId officer, ItemId item);
int GetItemPoliticsBonus(OfficerId officer, ItemId item);
int GetBookIntelligenceBonus(OfficerId officer);
int GetBookPoliticsBonus(OfficerId officer);
int GetWeaponWarBonus(OfficerId officer);

}  // namespace tessaral
