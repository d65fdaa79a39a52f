/*
 * Builds what an officer table shows and which of its rows can be marked. Where a column's text
 * would not sort usefully, a separate numeric key decides the order, chosen with the descending
 * order in mind in which tables start. SetUpOfficerTable binds the columns to the caller's list
 * and then appends one flag column per formation, while ListOfficerRows turns a list into rows.
 * Both refer to officers by their place in the list, so one table needs the same list, in the same
 * order, for both.
 */
#include "ui/tables/officer_columns.h"

#include <algorithm>

#include "core/records/city.h"
#include "core/records/items.h"
#include "core/records/officer.h"
#include "core/records/ranks.h"
#include "core/records/turn.h"
#include "core/rules/battle_skills.h"
#include "core/rules/network.h"
#include "core/rules/standing.h"
#include "framework/text/big5.h"
#include "framework/text/format.h"

namespace tessaral {
namespace {

constexpr int kDaysOfBattle = 30;
/// Hermits and seers have no age, and sort as the oldest.
constexpr int kAgeOfSpecialPerson = 100;
constexpr int kFormationColumnWidth = 4;

bool IsRuling(OfficerId o) { return GetOfficerStatus(o) == OfficerStatus::kRuler; }

int CityKeyOf(OfficerId o) { return IsNoCity(GetOfficerCity(o)) ? 0 : GetOfficerCity(o).number(); }
std::string CityText(OfficerId o) {
    return IsNoCity(GetOfficerCity(o)) ? std::string(" －－"_big5) : GetCityName(GetOfficerCity(o));
}

std::string TitleText(OfficerId o) { return std::string(GetOfficerTitle(o)); }

// Also the index into the texts of ActedText: 0 for an officer of another force or when no force
// is in turn, 1 for one who has acted, 2 for one who has not. Descending order thus lists first
// those who have yet to act.
int ActedKey(OfficerId o) {
    if (IsNoForce(CurrentForce()) || GetOfficerForce(o) != CurrentForce()) return 0;
    return HasOfficerActed(o) ? 1 : 2;
}
std::string ActedText(OfficerId o) {
    constexpr std::string_view kTexts[] = {" --", " 完 "_big5, " 未 "_big5};
    return std::string(kTexts[ActedKey(o)]);
}

// One above the maximum puts rulers ahead of the most loyal officer; free officers get 0.
int LoyaltyKey(OfficerId o) {
    if (IsRuling(o)) return kMaxLoyalty + 1;
    return IsOfficerFree(o) ? 0 : GetOfficerLoyalty(o);
}
// An officer on standby is shown with dashes too, though he still sorts by his loyalty.
std::string LoyaltyText(OfficerId o) {
    return IsRuling(o) || IsOfficerOnStandby(o) || IsOfficerFree(o) ? " ---" : Format("%4u", GetOfficerLoyalty(o));
}

int AgeKey(OfficerId o) { return IsSpecialPerson(o) ? kAgeOfSpecialPerson : GetOfficerAge(o); }
std::string AgeText(OfficerId o) { return IsSpecialPerson(o) ? "  --" : Format("%4u", GetOfficerAge(o)); }

// Subtracted so that the lowest formation number has the highest key and comes first in descending
// order.
int FormationKey(OfficerId o) { return kFormationCount - ToNumber(GetOfficerFormation(o)); }
std::string FormationText(OfficerId o) { return GetFormationFullName(GetOfficerFormation(o)); }

// Joins the names in the order of the skill numbers. The column sorts by the number of skills, not
// by this text.
std::string SkillsText(OfficerId o) {
    std::string text;
    for (int number = 0; number < kSkillCount; ++number) {
        const auto skill = static_cast<Skill>(number);
        if (!OfficerHasBattleSkill(o, skill)) continue;
        // Added only before a second or later name, so that no separator stands at either end.
        if (!text.empty()) text += "‧"_big5;
        text += GetSkillName(skill);
    }
    return text.empty() ? std::string("無  "_big5) : text;
}

// Turned round as for formations: kNoRank gives 0, and a lower rank number gives a higher key.
int RankKey(OfficerId o) { return kNoRank.number() - GetOfficerGeneralRank(o).number(); }
std::string RankText(OfficerId o) { return GetRankNameOrNone(GetOfficerGeneralRank(o)); }

// Rulers come above all offices and free officers get 0. An office numbered 0 gets kDuties, just
// below the ruler's key.
int DutyKey(OfficerId o) {
    constexpr int kDuties = ToNumber(Office::kRuler);
    if (IsRuling(o)) return kDuties + 1;
    return IsOfficerFree(o) ? 0 : kDuties - ToNumber(GetOfficerDuty(o));
}
std::string DutyText(OfficerId o) {
    return std::string(IsRuling(o) || IsOfficerFree(o) ? "－－"_big5 : GetOfficeName(GetOfficerDuty(o)));
}

std::string PromotionText(OfficerId o) { return std::string(CanBePromoted(o) ? "可能"_big5 : "不可"_big5); }

int CountTreasures(OfficerId o) { return static_cast<int>(ListOfficerItems(o, /*with_seal=*/true).size()); }
std::string TreasuresText(OfficerId o) {
    return CountTreasures(o) == 0 ? std::string("無  "_big5) : Format("%2u件"_big5, CountTreasures(o));
}

// A march of 12 days leaves 18; one of 30 days or more leaves 0, not a negative number.
int CountBattleDays(OfficerId o) { return std::max(kDaysOfBattle - MarchDaysToTarget(o), 0); }
std::string BattleDaysText(OfficerId o) { return Format("%4u天  "_big5, CountBattleDays(o)); }

/// In the order of `OfficerColumn`.
constexpr ColumnDescriptor<OfficerId> kColumns[] = {
    {.title = "武將名"_big5, .width = 10, .person = [](OfficerId o) { return o; }},
    {.title = "君主名"_big5, .width = 10, .person = GetOfficerRuler},
    {.title = "所在"_big5, .width = 4, .value = CityKeyOf, .text = CityText},
    {.title = "身份"_big5, .width = 4, .value = GetOfficerTitleRank, .text = TitleText},
    {.title = "體力"_big5, .width = 4, .value = GetOfficerVigour},
    {.title = "行動"_big5, .width = 4, .value = ActedKey, .text = ActedText},
    {.title = "武力"_big5, .width = 4, .value = GetOfficerWar},
    {.title = "智力"_big5, .width = 4, .value = GetOfficerIntelligence},
    {.title = "政治"_big5, .width = 4, .value = GetOfficerPolitics},
    {.title = "魅力"_big5, .width = 4, .value = GetOfficerCharm},
    {.title = "忠誠"_big5, .width = 4, .value = LoyaltyKey, .text = LoyaltyText},
    {.title = "年齡"_big5, .width = 4, .value = AgeKey, .text = AgeText},
    {.title = "經驗值"_big5, .width = 6, .value = GetOfficerExperience},
    {.title = "勇名"_big5, .width = 5, .value = GetOfficerFame},
    {.title = "士兵"_big5, .width = 6, .value = GetOfficerSoldiers},
    {.title = "訓練"_big5, .width = 4, .value = GetOfficerTraining},
    {.title = "士氣"_big5, .width = 4, .value = GetOfficerMorale},
    {.title = "出陣陣形"_big5, .width = 8, .value = FormationKey, .text = FormationText},
    {.title = "特殊技能"_big5, .width = 34, .value = GetOfficerSkillCount, .text = SkillsText},
    {.title = "將軍"_big5, .width = 8, .value = RankKey, .text = RankText},
    {.title = "擔當"_big5, .width = 4, .value = DutyKey, .text = DutyText},
    {.title = "升遷"_big5, .width = 4, .flag = CanBePromoted, .text = PromotionText},
    {.title = "寶物"_big5, .width = 4, .value = CountTreasures, .text = TreasuresText},
    {.title = "戰鬥可能"_big5, .width = 8, .value = CountBattleDays, .text = BattleDaysText},
};

// Gives the order on the screen, which differs from that of the enumeration: the duty, numbered
// 20, stands fifth. A new column has to be added here to appear in the long form.
ColumnList ListLongColumns(bool with_battle_days) {
    using enum OfficerColumn;
    ColumnList list;
    for (const OfficerColumn column :
         {kName,         kRuler,    kCity,       kTitle,   kDuty,      kVigour,   kActed,    kWar,
          kIntelligence, kPolitics, kCharm,      kLoyalty, kAge,       kSoldiers, kTraining, kMorale,
          kExperience,   kFame,     kPromotable, kRank,    kFormation, kSkills,   kTreasures}) {
        list.push_back(ToNumber(column));
    }
    if (with_battle_days) list.push_back(ToNumber(kBattleDays));
    return list;
}

// Adds a yes-or-no column for each formation numbered above kUnformed and lists them on the second
// page, after the name that tells whose row it is.
void AddFormationPage(TableSetup& setup, const OfficerList& officers) {
    setup.second_page = {ToNumber(OfficerColumn::kName)};
    for (int number = ToNumber(Formation::kUnformed) + 1; number < kFormationCount; ++number) {
        const auto formation = static_cast<Formation>(number);
        // The formation is copied because the function outlives this pass of the loop; the
        // officers are held by reference.
        const auto knows = [&officers, formation](int entry) {
            return OfficerKnowsFormation(officers[entry], formation);
        };
        // Taken before the column is appended, when the size is still the number that the column
        // will get: 24 for the first formation, as the fixed columns are 0 to 23.
        setup.second_page.push_back(static_cast<int>(setup.columns.size()));
        setup.columns.push_back(MakeFlagColumn(GetFormationName(formation), kFormationColumnWidth, knows));
    }
}

}  // namespace

TableSetup SetUpOfficerTable(const OfficerList& officers, const OfficerTableRequest& request, bool single) {
    TableSetup setup{.title = request.title,
                     .columns = BindColumns<OfficerId>(kColumns, [&officers](int entry) { return officers[entry]; }),
                     .short_list = ListColumns(request.columns, OfficerColumn::kBattleDays),
                     .long_list = ListLongColumns(request.columns.Contains(OfficerColumn::kBattleDays)),
                     .mode = {.flags = request.flags, .single = single}};
    // Left at the setup's default otherwise, so that the rows are not sorted by a column nobody
    // asked for.
    if (request.sort) setup.sort_key = ToNumber(*request.sort);
    // Has to follow the binding of the fixed columns, whose numbers must stay equal to those of
    // OfficerColumn.
    AddFormationPage(setup, officers);
    return setup;
}

SelectionList ListOfficerRows(const OfficerList& officers, int limit, TableFlag flags) {
    std::vector<SelectionList::Row> rows;
    for (const OfficerId officer : officers) {
        // Read once, while the rows are built, so officers have to be made unselectable before the
        // table is opened.
        const bool selectable = !IsOfficerUnselectable(officer);
        // A mark on a row that cannot be selected could not be taken off, so it is set only where that is meant.
        const bool remembers =
            HasAny(flags, TableFlag::kKeepMarks) || (selectable && HasAny(flags, TableFlag::kReopen));
        // The size before the row is added is the officer's place in the list, which later leads
        // from the row back to him.
        rows.push_back({static_cast<int>(rows.size()), selectable, remembers && IsOfficerChosen(officer)});
    }
    return {std::move(rows), limit};
}

}  // namespace tessaral
