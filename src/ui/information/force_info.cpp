/*
 * Shows one force in a modal window that has two forms, chosen when it opens by whether the force
 * is the one in turn. Both begin with the ruler's portrait, names and prestige. The short form
 * then sets the force's figures beside its relations with the force in turn. The full form adds
 * joint ventures, known weapons and a table of all other forces, for which the window is made
 * taller. Values are read from the records at each draw, but the form and the size stay fixed.
 */
#include "ui/information/force_info.h"

#include "core/records/city.h"
#include "core/records/force.h"
#include "core/records/officer.h"
#include "core/records/turn.h"
#include "core/rules/queries.h"
#include "core/rules/relations.h"
#include "core/rules/territory.h"
#include "framework/base/run_state.h"
#include "framework/text/big5.h"
#include "ui/art/button_sheet.h"
#include "ui/drawing/button_graphics.h"
#include "ui/drawing/portraits.h"
#include "ui/information/officer_lists.h"
#include "ui/information/yearly_goal.h"
#include "ui/widgets/picture_buttons.h"
#include "ui/windows/movable_window.h"

namespace tessaral {
namespace {

constexpr int kGoalId = 257;
constexpr int kOfficersId = 258;

constexpr Point kOtherForceSize{304, 116};
constexpr Point kOwnForceSize{392, 136};

// The list of the other forces, below the own force's figures.
constexpr int kRelationColumns = 3;
constexpr Point kRelationCell{128, 20};
// 80 pixels to the right of kFirstRelation, so that the heads stand over the figures and not over
// the names.
constexpr Point kFirstRelationHeader{88, 132};
constexpr Point kFirstRelation{8, 152};

// The two forms differ in size, and each remembers its own place.
RunState<RememberedPlace> own_force_place;
RunState<RememberedPlace> other_force_place;

// Makes room for the table of DrawRelations and must count the same forces. Seven others need (7 +
// 2) / 3 = 3 rows, and the heads take one more: 4 * 20 = 80 pixels, for a height of 216. Without
// others there are no heads either, and nothing is added.
Point OwnWindowSize(ForceId force) {
    const int others = static_cast<int>(CollectForces(ForceFilter::kExisting, force).size());
    const int rows = (others + kRelationColumns - 1) / kRelationColumns;
    return kOwnForceSize + Point{0, rows == 0 ? 0 : (rows + 1) * kRelationCell.y};
}

// Gives text in both cases, so the formats that take it use %s even for numbers.
std::string NumberOrDashes(bool applies, int number) { return applies ? std::to_string(number) : "--"; }

// Asks whether the two are allied instead of testing the months for zero, so an alliance with 0
// months left would show 0 and not dashes.
std::string AllianceMonthsOrDashes(ForceId a, ForceId b) {
    return NumberOrDashes(AreForcesAllied(a, b), GetAllianceMonths(a, b));
}

void DrawRuler(DrawContext& context, ForceId force) {
    const OfficerId ruler = GetForceRuler(force);
    DrawOfficerPortrait(context, {8, 8}, ruler);
    DrawSheetPicture(context, {8, 90}, kButtonSheet["prestige"], DrawOperation::kTransparent);
    context.PrintAt({40, 92}, "%4u", GetForcePrestige(force));
    context.PrintAt({80, 8}, "%-8s %s", GetOfficerName(ruler), GetOfficerStyleName(ruler));
}

void DrawOtherForce(DrawContext& context, ForceId force) {
    const ForceId viewer = CurrentForce();
    context.PrintAt({80, 32}, "金   %7lu"_big5, GetForceGold(force));
    context.PrintAt({192, 32}, "軍糧  %7lu"_big5, GetForceProvisions(force));
    context.PrintAt({80, 52}, "士兵 %7lu"_big5, GetForceTotalSoldiers(force));
    // The hostility that this force feels towards the viewer. DrawRelations asks in the same
    // direction, from the other force to the own one.
    context.PrintAt({192, 52}, "敵對心    %3u"_big5, GetForceHostility(force, viewer));
    context.PrintAt({80, 72}, "武將數   %3u"_big5, CountForceOfficers(force));
    context.PrintAt({192, 72}, "同盟   %2s個月"_big5, AllianceMonthsOrDashes(force, viewer));
    context.PrintAt({80, 92}, "城市數    %2u"_big5, ListForceCityChain(force).size());
    context.PrintAt({192, 92}, "鄰接城市   %s"_big5, DoForcesShareBorder(force, viewer) ? "有"_big5 : "無"_big5);
}

// The left column is the joint attack and the right one the joint weapon research. Each has its
// own test for being under way: a target city for the attack, a partner for the research.
void DrawJointVentures(DrawContext& context, ForceId force) {
    const CityId target = GetJointOpTarget(force);
    const bool attacking = !IsNoCity(target);
    context.PrintAt({168, 52}, "共同 %8s"_big5, GetForceName(GetJointOpPartner(force)));
    // The second format has no place for a name, so the name fetched for kNoCity is not shown.
    context.PrintAt({168, 72}, attacking ? "進攻城市 %4s"_big5 : "進攻城市 －－"_big5, GetCityName(target));
    context.PrintAt({168, 92}, "期限   %2s個月"_big5, NumberOrDashes(attacking, GetJointOpMonths(force)));

    const bool developing = !IsNoForce(GetDevPartner(force));
    context.PrintAt({280, 52}, "研究 %8s"_big5, GetForceName(GetDevPartner(force)));
    // The weapon is looked up only while there is a partner; otherwise four wide dashes fill the
    // eight columns.
    context.PrintAt({280, 72}, "武器 %8s"_big5, developing ? GetWeaponName(GetForceDevWeapon(force)) : "－－－－"_big5);
    context.PrintAt({280, 92}, "完成 %2s個月後"_big5, NumberOrDashes(developing, GetForceDevMonths(force)));
}

std::string ListKnownWeapons(ForceId force) {
    std::string names;
    for (const Weapon weapon : kAllWeapons) {
        // Each name brings its own space after it, so an empty string means that no weapon is
        // known.
        if (ForceKnowsWeapon(force, weapon)) names += Format("%s ", GetWeaponName(weapon));
    }
    return names.empty() ? std::string("無"_big5) : names;
}

void DrawRelations(DrawContext& context, ForceId force) {
    const ForceList others = CollectForces(ForceFilter::kExisting, force);
    if (others.empty()) return;
    for (int column = 0; column < kRelationColumns; ++column) {
        context.DrawTextAt(kFirstRelationHeader + Point{column * kRelationCell.x, 0}, "敵 同"_big5);
    }
    for (int i = 0; i < std::ssize(others); ++i) {
        // Fills row by row. The fifth force, i = 4, is in column 1 of row 1, which makes the
        // offset (128, 20) and the position (136, 172).
        const Point cell{i % kRelationColumns * kRelationCell.x, i / kRelationColumns * kRelationCell.y};
        context.PrintAt(kFirstRelation + cell, "%-8s %3u %2s", GetForceName(others[i]),
                        GetForceHostility(others[i], force), AllianceMonthsOrDashes(others[i], force));
    }
}

void DrawOwnForce(DrawContext& context, ForceId force) {
    if (IsForceImperial(force)) context.DrawTextAt({240, 8}, "皇帝"_big5);
    context.PrintAt({80, 32}, "金 %7lu"_big5, GetForceGold(force));
    context.PrintAt({168, 32}, "軍糧  %7lu"_big5, GetForceProvisions(force));
    context.PrintAt({280, 32}, "士兵  %7lu"_big5, GetForceTotalSoldiers(force));
    context.PrintAt({80, 52}, "武將數 %3u"_big5, CountForceOfficers(force));
    context.PrintAt({80, 72}, "城市數 %3u"_big5, ListForceCityChain(force).size());
    DrawJointVentures(context, force);
    context.PrintAt({8, 112}, "所持兵器:%s"_big5, ListKnownWeapons(force));
    DrawRelations(context, force);
}

class ForceInfoWindow final : public MovableWindow {
public:
    // The base is constructed before force_ and own_, so its arguments must come from the
    // parameters and not from the members.
    ForceInfoWindow(ForceId force, bool own)
        : MovableWindow(own ? *own_force_place : *other_force_place, own ? OwnWindowSize(force) : kOtherForceSize,
                        OutsideClick::kClosesAndGoesOn),
          force_(force),
          own_(own) {
        // Puts the button 44 pixels from the right edge in both forms: 392 - 348 and 304 - 260.
        AddCancelButton({own ? 348 : 260, 8});
        if (own) Add<IconButton>(kGoalId, Point{308, 8}, kButtonSheet.Faces("sheet_face"), kButtonSheet["goal"]);
        Add<BitmapButton>(kOfficersId, Point{own ? 288 : 240, 8}, kButtonSheet.Faces("officers"),
                          DrawOperation::kTransparent);
    }

    void DrawContent() override {
        MovableWindow::DrawContent();
        DrawRuler(Context(), force_);
        if (own_) {
            DrawOwnForce(Context(), force_);
        } else {
            DrawOtherForce(Context(), force_);
        }
    }

private:
    void OnCommand(int id) override {
        switch (id) {
            // Comes only from the full form, the only one that has this button.
            case kGoalId: ShowYearlyGoal(force_); break;
            case kOfficersId: SelectOfficerOfForce(force_); break;
            default: MovableWindow::OnCommand(id);
        }
    }

    ForceId force_;
    bool own_;
};

}  // namespace

void ShowForceInfo(ForceId force) {
    // Whether the force is in turn is settled here, once for the life of the window.
    if (!IsNoForce(force)) ForceInfoWindow(force, force == CurrentForce()).RunModal();
}

}  // namespace tessaral
