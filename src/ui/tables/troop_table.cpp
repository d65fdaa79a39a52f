/*
 * Lets the player set how many soldiers each listed officer leads, drawing on a city's reserve and
 * giving back to it. `RunTroopTable` builds a single-choice table, and `Distribute` keeps it
 * running until the player confirms or cancels. Picking a row asks for a number, while the two
 * icon buttons go through all rows; both ways lead to `ReassignTroops`, which updates the records,
 * redraws the title and rules out cancelling.
 */
#include "ui/tables/troop_table.h"

#include <algorithm>

#include "core/records/city.h"
#include "core/records/officer.h"
#include "core/rules/rosters.h"
#include "core/rules/standing.h"
#include "framework/text/big5.h"
#include "messages/ui/troop_table.h"
#include "ui/art/button_sheet.h"
#include "ui/dialogs/message_box.h"
#include "ui/dialogs/number_pad.h"
#include "ui/tables/officer_columns.h"

namespace tessaral {
namespace {

// These ids must stay clear of the table's own commands, which start at 256.
constexpr int kReturnAllId = 100;
constexpr int kFillUpId = 101;
// In a single-choice table the page buttons start at 96 and have 40 of room, so these two begin at
// 136.
constexpr Point kReturnAllPosition{136, 34};
constexpr Point kFillUpPosition{136, 58};

constexpr OfficerColumns kTroopColumns{OfficerColumn::kWar, OfficerColumn::kIntelligence, OfficerColumn::kLoyalty,
                                       OfficerColumn::kSoldiers, OfficerColumn::kRank};

// The fixed field widths keep the text equally long while the figures change, so the window width
// worked out from the first title goes on fitting.
std::string DescribeReserve(CityId city) {
    return Format("預備兵:%8ld  訓練:%3d  士氣:%3d"_big5, GetCityReserve(city), GetCityReserveTraining(city),
                  GetCityReserveMorale(city));
}

// The new total an officer may have, not the number to add. With 300 soldiers, a capacity of 1000
// and a reserve of 500 it is 800.
int GetMostSoldiers(CityId city, OfficerId officer) {
    return std::min(GetSoldierCapacity(officer), GetOfficerSoldiers(officer) + GetCityReserve(city));
}

// `soldiers` must not exceed the reserve; the limit from `GetMostSoldiers` sees to that. The
// officer is served first, because training and morale are set to zero once the reserve is empty.
void TakeFromReserve(CityId city, OfficerId officer, int soldiers) {
    AddOfficerSoldiers(officer, soldiers, GetCityReserveTraining(city), GetCityReserveMorale(city));
    SetCityReserve(city, GetCityReserve(city) - soldiers);
    if (GetCityReserve(city) > 0) return;
    SetCityReserveTraining(city, 0);
    SetCityReserveMorale(city, 0);
}

TableSetup SetUpTroopTable(CityId city, const OfficerList& officers) {
    const OfficerTableRequest request{
        .title = DescribeReserve(city), .columns = kTroopColumns, .sort = OfficerColumn::kWar};
    TableSetup setup = SetUpOfficerTable(officers, request, /*single=*/true);
    setup.long_list = ListColumnsUpTo(ToNumber(OfficerColumn::kTreasures));
    return setup;
}

/// Changes the records at once, which is why it cannot be cancelled after the first move.
class TroopTable final : public TableWindow {
public:
    // The list and the rows are used as long as the window exists. `ShowOkButton` comes last since
    // it lays the buttons out again, by which time it must be settled whether the cancel button is
    // shown.
    TroopTable(CityId city, bool allow_cancel, const OfficerList& officers, SelectionList& rows, TableState& state)
        : TableWindow(SetUpTroopTable(city, officers), rows, state), city_(city), officers_(officers) {
        constexpr ButtonFaces kFaces = kButtonSheet.Faces("troop_face");
        Add<IconButton>(kReturnAllId, kReturnAllPosition, kFaces, kButtonSheet["return_troops"]);
        Add<IconButton>(kFillUpId, kFillUpPosition, kFaces, kButtonSheet["fill_troops"]);
        CancelButton().SetShown(allow_cancel);
        if (!allow_cancel) ForbidCancelling();
        ShowOkButton();
    }

    // Confirming with soldiers left in the reserve asks first, and a no goes back to the table. As
    // the first move forbids cancelling, false means that nothing has changed.
    bool Distribute() {
        while (Browse([this] { AskSoldiers(Rows().Marked(officers_).front()); }) != SelectionEnd::kCancelled) {
            if (GetCityReserve(city_) == 0 || AskYesNo(FormatMessage(msg::kLeaveReserveUnassigned))) return true;
        }
        return false;
    }

private:
    void DrawTitle() override {
        DrawContext context = Context();
        context.SetTextColours(colour::kWhite, colour::kNavy);
        context.SetTextStyle(DrawOperation::kCopy);
        context.DrawTextAt(kTitlePosition, DescribeReserve(city_));
    }

    void OnCommand(int id) override {
        if (id != kReturnAllId && id != kFillUpId) return TableWindow::OnCommand(id);
        const ScreenUpdateBatch batch;
        // Goes from the top in the order shown, so the sort decides who is filled first. With a
        // reserve of 500, an officer lacking 300 gets them all and the next, lacking 400, gets
        // 200.
        for (int row = 0; row < Rows().Count(); ++row) {
            if (id == kFillUpId && GetCityReserve(city_) == 0) break;
            // Sorting moves the rows but not `officers_`; `entry` leads back to the officer's
            // place in that list.
            const OfficerId officer = officers_[Rows()[row].entry];
            ReassignTroops(officer, id == kFillUpId ? GetMostSoldiers(city_, officer) : 0);
            RedrawRow(row);
        }
    }

    void AskSoldiers(OfficerId officer) {
        if (GetOfficerSoldiers(officer) + GetCityReserve(city_) == 0)
            return ShowMessageNumber(msg::kNoSoldiersToAssign);
        const std::string title = FormatMessage(msg::kHowManySoldiersToLead, officer);
        // The answer is the new total: 200 for an officer with 300 sends 100 back. Closing the pad
        // without a number changes nothing.
        const std::optional<int> soldiers = AskNumber({.maximum = GetMostSoldiers(city_, officer), .title = title});
        if (soldiers) ReassignTroops(officer, *soldiers);
    }

    void ReassignTroops(OfficerId officer, int soldiers) {
        const int change = soldiers - GetOfficerSoldiers(officer);
        // An unchanged number returns before `ForbidCancelling`, so the player can still cancel
        // after it.
        if (change == 0) return;
        if (change < 0) {
            ReturnSoldiersToReserve(officer, city_, -change);
        } else {
            TakeFromReserve(city_, officer, change);
        }
        DrawTitle();
        ForbidCancelling();
    }

    CityId city_;
    const OfficerList& officers_;
};

}  // namespace

// The state is new each time, so nothing is remembered between openings. The window is a temporary
// that is destroyed before `rows` and `fresh_state`, to which its destructor still writes.
bool RunTroopTable(CityId city, bool allow_cancel, const OfficerList& officers) {
    SelectionList rows = ListOfficerRows(officers, 1, TableFlag::kNone);
    TableState fresh_state;
    return TroopTable(city, allow_cancel, officers, rows, fresh_state).Distribute();
}

}  // namespace tessaral
