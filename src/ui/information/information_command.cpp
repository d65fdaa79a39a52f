/*
 * Runs a map of all cities as the hub of the information screens. A click on a city opens its
 * window on top of the map, and the formations and condition buttons also leave the map open. A
 * list button instead ends the map's loop and leaves a pointer to the wanted list; the command
 * then browses that list and opens a new map, until the player leaves without choosing one. Since
 * each map is new, it starts by showing the owners again.
 */
#include "ui/information/information_command.h"

#include "core/records/city.h"
#include "core/records/turn.h"
#include "core/rules/queries.h"
#include "core/rules/territory.h"
#include "ui/art/button_sheet.h"
#include "ui/dialogs/formation_dialog.h"
#include "ui/drawing/button_graphics.h"
#include "ui/information/city_info.h"
#include "ui/information/force_info.h"
#include "ui/information/officer_lists.h"
#include "ui/main_screen/edge_scroll.h"
#include "ui/map/city_picker.h"
#include "ui/map/country_map.h"
#include "ui/screen/help_topics.h"
#include "ui/tables/city_selection.h"
#include "ui/tables/ruler_selection.h"

namespace tessaral {
namespace {

// The lists take consecutive ids from here, 257 to 261 for the five of them. A sixth would collide
// with kConditionButtonId, so the ids below would have to move up.
constexpr int kFirstListId = 257;
constexpr int kConditionButtonId = 262;
constexpr int kFormationsButtonId = 263;

struct InformationList {
    SheetPicture icon;
    int help_context;
    // A plain function pointer, so the lambdas in the table cannot capture; they ask for the force
    // in turn when they are called.
    void (*browse)();
};

void BrowseAllRulers() {
    BrowseRulers(CollectAllForces(), {.viewer = CurrentForce(), .columns = kRulerWealthColumns}, ShowForceInfo);
}

// The order sets the ids and places of the buttons, and OnCommand turns an id back into an index
// here.
constexpr InformationList kLists[] = {
    {kButtonSheet["own_officers"], 4440, [] { SelectOfficerOfForce(CurrentForce()); }},
    {kButtonSheet["all_officers"], 4450, [] { SelectOfficerOfForce(kNoForce); }},
    {kButtonSheet["own_cities"], 4460, [] { BrowseCities(ListForceCityChain(CurrentForce()), {}, ShowCityInfo); }},
    {kButtonSheet["all_cities"], 4470, [] { BrowseCities(CollectAllCities(), {}, ShowCityInfo); }},
    {kButtonSheet["rulers"], 4480, BrowseAllRulers},
};

/// In the order of `ListCityConditions`.
constexpr SheetPicture kConditionButtonIcons[] = {
    kButtonSheet["show_plague"],  kButtonSheet["show_locusts"],      kButtonSheet["show_flood"],
    kButtonSheet["show_typhoon"], kButtonSheet["show_good_harvest"], kButtonSheet["show_poor_harvest"],
};

/// The picker over all cities, with a button for each list; it can also show where disasters and harvests are.
class InformationMap final : public CityPickerWindow {
public:
    InformationMap(const CityList& cities, SelectionList& rows)
        : CityPickerWindow(cities, rows, {.flags = TableFlag::kCancelByOutsideClick, .single = true}) {
        int id = kFirstListId;
        for (const InformationList& list : kLists) AddButton(id++, list.icon);
        condition_button_ = &AddButton(kConditionButtonId, kButtonSheet["show_owners"]);
        AddButton(kFormationsButtonId, kButtonSheet["formations"]);
        // The slot after the last button: 263 + 1 - 257 = 7, the eighth place.
        CancelButton().SetPosition(ButtonPosition(kFormationsButtonId + 1 - kFirstListId));
    }

    /// The list for which the player has left the map, if any.
    const InformationList* WantedList() const { return wanted_list_; }

private:
    IconButton& AddButton(int id, const SheetPicture& icon) {
        return Add<IconButton>(id, ButtonPosition(id - kFirstListId), kButtonSheet.Faces("picker_face"), icon);
    }

    void OnCommand(int id) override {
        if (id == kConditionButtonId) {
            ShowNextCondition();
        } else if (id == kFormationsButtonId) {
            // This dialog runs inside the map's loop, which is not cancelled here and so goes on
            // afterwards.
            const HelpContextScope help(help_topic::kFormations);
            const DialogStateScope own_loop;
            ShowUnitFormations(CurrentForce());
        } else {
            // Whatever arrives here and is not the cancel button is taken as an index into kLists,
            // so a new button needs a branch of its own above. The pointer may outlive the window
            // because the table is static.
            if (id != kCancelButtonId) wanted_list_ = &kLists[id - kFirstListId];
            CancelModalLoop();
        }
    }

    // Steps from the owners through the conditions and back. With six conditions, no value becomes
    // 0, and 5 becomes 6, which equals the size and is reset to no value.
    void ShowNextCondition() {
        condition_ = condition_ ? *condition_ + 1 : 0;
        if (condition_ == ListCityConditions().size()) condition_.reset();
        condition_button_->SetIcon(condition_ ? kConditionButtonIcons[*condition_] : kButtonSheet["show_owners"]);
        const ScreenUpdateBatch batch;
        RedrawControl(*condition_button_);
        // Redraws just the icons, through the override below, which reads the new condition.
        for (const CityId city : AllCities()) DrawPickerCityIcon(city);
    }

    // Leaves out the box of a city that has no owner.
    void DrawPickerCityBox(CityId city) const override {
        if (!IsCityUnowned(city)) CityPickerWindow::DrawPickerCityBox(city);
    }

    void DrawPickerCityIcon(CityId city) const override {
        if (!condition_) {
            CityPickerWindow::DrawPickerCityIcon(city);
            return;
        }
        const CityCondition& condition = ListCityConditions()[*condition_];
        // The blank icon covers what was there before, an owner's icon or the last condition's
        // badge. It also stands alone where the condition does not hold.
        DrawCityIcon(Context(), city, CityIcon::kBlank);
        if (GetCityAttribute(city, condition.attribute) != 0) {
            DrawSheetPicture(Context(), GetCityMapPoint(city), condition.badge, DrawOperation::kTransparent);
        }
    }

    /// Which of `ListCityConditions` the icons show in place of the owners.
    std::optional<std::size_t> condition_;
    IconButton* condition_button_ = nullptr;
    const InformationList* wanted_list_ = nullptr;
};

/// Shows the window of every city that is clicked, until the player asks for a list or leaves.
const InformationList* RunCityListPicker(bool scroll_cursors) {
    const HotAreaCursorScope cursor(scroll_cursors);
    const CityList cities = CollectAllCities();
    SelectionList rows(cities.size(), 1);
    // The map is given `cities` and `rows`, and the callback below reads them too, so they are
    // declared first and destroyed after it.
    InformationMap map(cities, rows);
    const ShownWindow shown(map);
    // The marked row gives the city at the same position in `cities`; front() relies on a row
    // being marked whenever this is called.
    map.Browse([&] { ShowCityInfo(rows.Marked(cities).front()); });
    return map.WantedList();
}

}  // namespace

void RunInformationCommand(bool scroll_cursors) {
    // The map is already gone when the list opens, and the list's help context ends before the
    // next map is shown. A null pointer, left by the cancel button, ends the loop.
    while (const InformationList* list = RunCityListPicker(scroll_cursors)) {
        const HelpContextScope help(list->help_context);
        list->browse();
    }
}

}  // namespace tessaral
