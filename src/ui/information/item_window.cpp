/*
 * Shows one treasure in a modal window: its picture, kind, bonus and powers above a rule, its name
 * and description below. The fixed texts come from a table indexed by the treasure's number, while
 * the name and the bonus are asked of the item records at each draw. The owner is needed only for
 * the bonus, since for some items it depends on who holds them. An invalid item is turned away
 * before the window is made, and the table lookup relies on that.
 */
#include "ui/information/item_window.h"

#include "core/records/items.h"
#include "core/script/format_message.h"
#include "framework/base/run_state.h"
#include "framework/text/big5.h"
#include "messages/ui/treasures.h"
#include "ui/dialogs/scene_pictures.h"
#include "ui/windows/movable_window.h"

namespace tessaral {
namespace {

// Leaves 32 pixels free on either side of the 240-pixel window.
constexpr Rect kNameRule{32, 92, 176, 4};
constexpr Point kNamePosition{8, 100};
// The width within which the name is centred, in narrow glyphs.
constexpr int kNameColumns = 28;

// One row of the table. The texts are views of literals, so nothing is copied; `powers` may be
// empty or hold a line break.
struct ItemText {
    std::string_view kind;
    Message<> description;
    /// Its special effect, then the skills that it lends.
    std::string_view powers;
};

constexpr std::string_view kMilitaryBook = "兵書"_big5;
constexpr std::string_view kHistory = "史書"_big5;
constexpr std::string_view kStrangeBook = "異書"_big5;
constexpr std::string_view kMap = "地圖"_big5;
constexpr std::string_view kMedicalBook = "醫書"_big5;
constexpr std::string_view kWeapon = "武器"_big5;
constexpr std::string_view kHorse = "名馬"_big5;

/// By the treasures' numbers.
constexpr ItemText kItemTexts[kItemCount] = {
    {kMilitaryBook, msg::kAboutArtOfWar, "反計‧沈著‧水神"_big5},
    {kMilitaryBook, msg::kAboutTwentyFourChapters, "佈陣"_big5},
    {kHistory, msg::kAboutZuoCommentary, {}},
    {kMilitaryBook, msg::kAboutSixTeachings, "反計"_big5},
    {kStrangeBook, msg::kAboutBookOfConcealment, "幻術"_big5},
    {kStrangeBook, msg::kAboutArtsOfGreatPeace, "妖術"_big5},
    {kMap, msg::kAboutMapOfShu, "速攻‧強行->成都‧\n梓潼‧永安‧江州"_big5},
    {kMap, msg::kAboutMapOfNanman, "速攻‧強行->雲南‧\n建寧"_big5},
    {kMilitaryBook, msg::kAboutMengdeNewBook, "沈著"_big5},
    {kHistory, msg::kAboutHistoricalRecords, {}},
    {kMedicalBook, msg::kAboutWayOfGreatPeace, "１個月後恢復健康\n仙術"_big5},
    {kMedicalBook, msg::kAboutBlueBagBook, "１個月後恢復健康\n治療"_big5},
    {kWeapon, msg::kAboutHeavenSword, {}},
    {kWeapon, msg::kAboutBlueSteelSword, {}},
    {kWeapon, msg::kAboutSkyHalberd, {}},
    {kWeapon, msg::kAboutGreenDragonBlade, {}},
    {kWeapon, msg::kAboutSerpentSpear, {}},
    {kWeapon, msg::kAboutIronSpineSpear, {}},
    {kWeapon, msg::kAboutAncientSabre, {}},
    {kWeapon, msg::kAboutTwinSwords, {}},
    {kWeapon, msg::kAboutSevenStarSword, {}},
    {kWeapon, msg::kAboutTwinHalberds, {}},
    {kWeapon, msg::kAboutThreePointedBlade, {}},
    {kWeapon, msg::kAboutGreatAxe, {}},
    {kWeapon, msg::kAboutIronWhip, {}},
    {kWeapon, msg::kAboutSpikedMace, {}},
    {kWeapon, msg::kAboutMeteorHammer, {}},
    {kHorse, msg::kAboutRedHare, "撤退成功率100﹪\n速攻‧強行‧騎射"_big5},
    {kHorse, msg::kAboutDilu, "撤退成功率100﹪\n速攻‧強行"_big5},
    {kHorse, msg::kAboutFlyingLightning, "撤退成功率100﹪\n速攻"_big5},
    {kHorse, msg::kAboutShadowRunner, "撤退成功率100﹪\n強行"_big5},
    {"玉璽"_big5, msg::kAboutImperialSeal, "只對君主有效\n魅力100 名聲+100"_big5},
};

RunState<RememberedPlace> remembered_place;

// Names one bonus at most: intelligence goes before politics, and politics before war. An item
// with none gives an empty string, which leaves its line in the window blank.
std::string DescribeBonus(OfficerId owner, ItemId item) {
    if (const int bonus = GetItemIntelligenceBonus(owner, item); bonus != 0) return Format("智力 +%u"_big5, bonus);
    if (const int bonus = GetItemPoliticsBonus(owner, item); bonus != 0) return Format("政治 +%u"_big5, bonus);
    // Unlike the two above, this one does not depend on the owner.
    if (const int bonus = GetItemWarBonus(item); bonus != 0) return Format("武力 +%u"_big5, bonus);
    return {};
}

class ItemWindow final : public MovableWindow {
public:
    ItemWindow(OfficerId owner, ItemId item)
        : MovableWindow(*remembered_place, {240, 184}, OutsideClick::kCloses, FrameStyle::kBronzeRod),
          owner_(owner),
          item_(item) {
        AddSmallCloseButton({212, 8});
    }

    void DrawContent() override {
        MovableWindow::DrawContent();
        DrawContext& context = Context();
        const ItemText& text = kItemTexts[item_.index()];
        context.DrawFrameBorder(kNameRule, FrameStyle::kBronzeRod);
        DrawItemPicture(context, item_);
        context.PrintAt({96, 12}, "種類 %s"_big5, text.kind);
        context.DrawTextAt({96, 32}, DescribeBonus(owner_, item_));
        // Starts at 52 and must end above the rule at 92, which is room for two lines at the
        // 20-pixel spacing of the rows above.
        context.DrawTextAt({96, 52}, text.powers);
        const std::string name = GetItemName(item_);
        // Bytes serve as columns, because a Big5 character takes two bytes and is two narrow
        // glyphs wide. A name of three characters has 6 bytes and is indented by (28 - 6) / 2 = 11
        // glyphs. Multiplying before halving keeps the half glyph of an odd difference, and the
        // cast keeps the subtraction signed should a name exceed 28 bytes.
        const int indent = (kNameColumns - static_cast<int>(name.size())) * kNarrowGlyphWidth / 2;
        context.DrawTextAt(kNamePosition + Point{indent, 0}, name);
        context.DrawTextAt({16, 120}, FormatMessage(text.description));
    }

private:
    OfficerId owner_;
    ItemId item_;
};

}  // namespace

void ShowItemWindow(OfficerId owner, ItemId item) {
    // The temporary window lives until RunModal returns, so this call blocks until the player
    // closes it.
    if (item.valid()) ItemWindow(owner, item).RunModal();
}

}  // namespace tessaral
