/*
 * Draws the body of an officer's sheet at fixed positions: identity, abilities, condition, two
 * bars and two grids. DrawOfficerSheet calls the parts in turn, and each reads what it needs from
 * the officer's record. When the officer leads a unit in battle, the unit's figures replace some
 * of the recorded ones, and an enemy unit hides the names of his skills. Officers without a
 * master, and rulers, get dashes where a duty or a loyalty would stand.
 */
#include "ui/information/officer_sheet_content.h"

#include <vector>

#include "core/records/city.h"
#include "core/records/officer.h"
#include "core/records/ranks.h"
#include "core/rules/standing.h"
#include "framework/text/big5.h"
#include "ui/drawing/portraits.h"

namespace tessaral {
namespace {

constexpr Point kCellSize{40, 20};
constexpr Point kCellTextOffset{4, 2};
constexpr int kGridRows = 3;
constexpr Point kBarOffset{40, 5};
constexpr Point kBarSize{200, 6};
constexpr Point kBarNumberOffset{200, 0};
constexpr auto kBarPattern =
    PlanarFromGrid<8>(PixelGrid<6>{"BBBBBBBB", "ABABABAB", "AAAAAAAA", "AAAAAAAA", "AAAAAAAA", "8A8A8A8A"});

struct Grid {
    Point corner;
    int columns;

    int CellCount() const { return columns * kGridRows; }
    // Cells are numbered row by row from the upper left. In the formation grid, cell 5 lies in
    // column 1 of row 1, so its text starts at {8 + 40 + 4, 212 + 20 + 2} = {52, 234}.
    Point TextPosition(int cell) const {
        return corner + Point{cell % columns * kCellSize.x, cell / columns * kCellSize.y} + kCellTextOffset;
    }
};

// With three rows each, the grids hold 12 formations and 6 skills.
constexpr Grid kFormationGrid{{8, 212}, 4};
constexpr Grid kSkillGrid{{176, 212}, 2};

bool IsMasterless(OfficerId officer) { return IsOfficerFree(officer) || IsOfficerUndiscovered(officer); }

/// Only a vassal has a duty and a loyalty.
bool IsVassal(OfficerId officer) {
    return GetOfficerStatus(officer) != OfficerStatus::kRuler && !IsMasterless(officer);
}

void DrawIdentity(DrawContext& context, OfficerId officer) {
    DrawOfficerPortrait(context, {8, 8}, officer);
    const std::string style_name = GetOfficerStyleName(officer);
    // The longest makes way for the buttons beside it.
    context.DrawTextAt({style_name.size() == kMaxStyleNameBytes ? 76 : 80, 12}, style_name);
    context.DrawTextAt({80, 32}, GetOfficerName(officer));
    // A masterless officer has no ruler to name, so the place stays empty.
    if (!IsMasterless(officer)) context.PrintAt({160, 32}, "%8s軍"_big5, GetOfficerName(GetOfficerRuler(officer)));
    context.PrintAt({80, 52}, "身份 %4s"_big5, IsOfficerUndiscovered(officer) ? "未發"_big5 : GetOfficerTitle(officer));
    context.DrawTextAt({160, 52}, GetRankNameWithSuffix(GetOfficerGeneralRank(officer)));
    context.PrintAt({80, 72}, "所在 %s"_big5, GetCityName(GetOfficerCity(officer)));
    context.PrintAt({160, 72}, "擔當 %s"_big5,
                    IsVassal(officer) ? GetOfficeName(GetOfficerDuty(officer)) : "－－"_big5);
    // The age is passed in either case, but the format with dashes has no place for it. The
    // loyalty below works the same way.
    context.PrintAt({8, 92}, IsSpecialPerson(officer) ? "年齡  --"_big5 : "年齡 %3u"_big5, GetOfficerAge(officer));
    context.PrintAt({8, 112}, IsVassal(officer) ? "忠誠 %3u"_big5 : "忠誠 ---"_big5, GetOfficerLoyalty(officer));
}

void DrawAbilities(DrawContext& context, OfficerId officer) {
    context.PrintAt({80, 92}, "武力 %3u"_big5, GetOfficerWar(officer));
    context.PrintAt({80, 112}, "智力 %3u"_big5, GetOfficerIntelligence(officer));
    context.PrintAt({80, 132}, "政治 %3u"_big5, GetOfficerPolitics(officer));
    context.PrintAt({80, 152}, "魅力 %3u"_big5, GetOfficerCharm(officer));
}

std::string_view DescribeAction(OfficerId officer, bool acted) {
    // Whether an officer has acted is told only for the player's own force, and not for those in
    // training, who get the dashes too.
    if (IsOfficerInTraining(officer) || IsMasterless(officer) || !IsOfficerOfPlayerForce(officer)) return "--";
    return acted ? "完"_big5 : "未"_big5;
}

// Soldiers, wounded, stamina and the acted mark come from the unit when there is one; training and
// morale come from the officer's record in both cases. The number of wounded is known only for a
// unit, hence the dashes without one. The context is taken by value, as in DrawFormations, because
// both change the text colour and should do so on their own copy.
void DrawCondition(DrawContext context, OfficerId officer, const std::optional<SheetUnitFigures>& unit) {
    context.PrintAt({152, 92}, "士兵數 %5u"_big5, unit ? unit->soldiers : GetOfficerSoldiers(officer));
    context.PrintAt({152, 112}, "負傷兵 %5s"_big5, unit ? std::to_string(unit->wounded) : "-----");
    context.PrintAt({160, 132}, "訓練%7u"_big5, GetOfficerTraining(officer));
    context.PrintAt({160, 152}, "士氣%7u"_big5, GetOfficerMorale(officer));
    context.PrintAt({8, 152}, "行動  %s"_big5, DescribeAction(officer, unit ? unit->acted : HasOfficerActed(officer)));
    // The red is meant for the vigour alone. That line is therefore printed last, although it
    // stands above others on the sheet; anything printed after it would turn red as well.
    if (GetOfficerAilment(officer) != 0) context.SetTextColour(colour::kRed);
    context.PrintAt({8, 132}, "體力 %3u"_big5, unit ? unit->stamina : GetOfficerVigour(officer));
}

// The maximum must not be zero, as it divides. Only the bar is capped, not the number beside it:
// with a maximum of 1000, a value of 250 fills 250 * 200 / 1000 = 50 pixels, and 1200 fills all
// 200 but still reads 1200.
void DrawBar(DrawContext& context, Point position, std::string_view label, int value, int maximum) {
    context.DrawTextAt(position, label);
    Rect bar = RectFromPoints(position + kBarOffset, kBarSize);
    // Blackens the full length first, so the part that the pattern leaves uncovered shows as the
    // empty rest of the bar.
    context.FillRect(bar, colour::kBlack);
    bar.w = std::min(value, maximum) * kBarSize.x / maximum;
    context.FillPatternRect(bar, kBarPattern);
    context.PrintAt(position + kBarNumberOffset, "%5u", value);
}

void DrawGridLines(const DrawContext& context, const Grid& grid) {
    // Runs up to and including the last index, because a grid needs one line more than it has
    // columns; the rows below do the same.
    for (int column = 0; column <= grid.columns; ++column) {
        const Point top = grid.corner + Point{column * kCellSize.x, 0};
        context.FillRect(RectFromPoints(top, {1, kGridRows * kCellSize.y}), colour::kWhite);
    }
    for (int row = 0; row <= kGridRows; ++row) {
        const Point left = grid.corner + Point{0, row * kCellSize.y};
        context.FillRect(RectFromPoints(left, {grid.columns * kCellSize.x, 1}), colour::kWhite);
    }
}

void DrawSkills(DrawContext& context, OfficerId officer, bool secret) {
    DrawGridLines(context, kSkillGrid);
    // Known skills are gathered first, so they fill the cells from the front without gaps,
    // whatever their numbers.
    std::vector<std::string_view> names;
    for (int number = 0; number < kSkillCount; ++number) {
        const auto skill = static_cast<Skill>(number);
        if (HasOfficerSkill(officer, skill)) names.push_back(secret ? "——"_big5 : GetSkillName(skill));
    }
    // Pads the list to exactly one entry per cell, which keeps names[cell] below within bounds. An
    // officer with two skills gets four cells of question marks; a seventh skill would be cut off.
    names.resize(kSkillGrid.CellCount(), "？？"_big5);
    for (int cell = 0; cell < kSkillGrid.CellCount(); ++cell) {
        context.DrawTextAt(kSkillGrid.TextPosition(cell), names[cell]);
    }
}

void DrawFormations(DrawContext context, OfficerId officer) {
    DrawGridLines(context, kFormationGrid);
    for (int cell = 0; cell < kFormationGrid.CellCount(); ++cell) {
        // Formations are numbered from 1, so cell 0 shows formation 1. Unlike skills, every cell
        // names its formation, and the colour tells whether the officer knows it.
        const auto formation = static_cast<Formation>(cell + 1);
        context.SetTextColour(OfficerKnowsFormation(officer, formation) ? colour::kWhite : colour::kRed);
        context.DrawTextAt(kFormationGrid.TextPosition(cell), GetFormationName(formation));
    }
}

}  // namespace

void DrawOfficerSheet(DrawContext context, OfficerId officer, const std::optional<SheetUnitFigures>& unit) {
    DrawIdentity(context, officer);
    DrawAbilities(context, officer);
    DrawCondition(context, officer, unit);
    DrawBar(context, {8, 172}, "勇名"_big5, GetOfficerFame(officer), kMaxFame);
    DrawBar(context, {8, 192}, "經驗"_big5, GetOfficerExperience(officer), kMaxExperience);
    // Without a unit the skills are named, since the test for an enemy needs one.
    DrawSkills(context, officer, unit && unit->enemy);
    DrawFormations(context, officer);
}

}  // namespace tessaral
