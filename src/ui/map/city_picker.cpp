/*
 * Lets the player mark the rows of a selection by clicking cities on the country map. The
 * constructor works out once which row each city stands for, and hit testing, redrawing and icons
 * all go through that table. The marks themselves stay in the rows, which the base window shares,
 * so each icon is drawn from the current state.
 */
#include "ui/map/city_picker.h"

#include "core/records/city.h"
#include "core/records/turn.h"
#include "core/rules/relations.h"
#include "framework/base/run_state.h"
#include "ui/map/country_map.h"
#include "ui/windows/movable_window.h"

namespace tessaral {
namespace {

constexpr Point kFirstButtonPosition{312, 8};
constexpr int kButtonHeight = 20;
constexpr Rect kColourBox{-2, -2, 24, 24};
constexpr int kOwnCityColour = colour::kBlue;
constexpr int kAlliedCityColour = colour::kSlate;

// Shared by all pickers, so a new one opens where the last was dragged to.
RunState<RememberedPlace> remembered_place;

/// For each city, the row whose entry of the list is `key_of(city)`.
template <typename List, typename KeyOf>
auto FindCityRows(const List& list, const SelectionList& rows, KeyOf key_of) {
    std::array<std::optional<int>, kCityCount> city_rows;
    for (const CityId city : AllCities()) {
        for (int row = 0; row < rows.Count(); ++row) {
            // A city without a match keeps an empty entry and is drawn blank. Several cities may
            // get the same row: if a force in row 2 owns three cities, all three hold 2. The order
            // of the rows must not change afterwards, as the table is not worked out again.
            if (list[rows[row].entry] == key_of(city)) city_rows[city.index()] = row;
        }
    }
    return city_rows;
}

}  // namespace

CityPickerWindow::CityPickerWindow(const CityList& cities, SelectionList& rows, const SelectionMode& mode)
    : CityPickerWindow(FindCityRows(cities, rows, std::identity()), rows, mode) {}

CityPickerWindow::CityPickerWindow(const ForceList& forces, SelectionList& rows, const SelectionMode& mode)
    : CityPickerWindow(FindCityRows(forces, rows, GetCityOwner), rows, mode) {}

CityPickerWindow::CityPickerWindow(const CityRows& city_rows, SelectionList& rows, const SelectionMode& mode)
    : SelectionWindow(remembered_place->For(kCountryMapSize), false, rows, mode), city_rows_(city_rows) {
    int placed = 0;
    for (BitmapButton* button : std::array<BitmapButton*, 3>{&OkButton(), &CancelButton(), &MoreButton()}) {
        // The count advances for shown buttons alone, so a hidden one leaves no gap. With the
        // cancel button hidden, the other two stand at heights 8 and 28.
        if (button->IsShown()) button->SetPosition(ButtonPosition(placed++));
    }
}

Point CityPickerWindow::ButtonPosition(int index) { return kFirstButtonPosition + Point{0, kButtonHeight * index}; }

void CityPickerWindow::OnTick(EventRecord& event) {
    // Windows in front still let ticks through, and must not be drawn over.
    if (!IsActive()) return;
    const CityId city = FindCityAtMapPoint(event.point);
    // The banner is drawn again just when the pointer reaches another city or leaves one, not on
    // every tick.
    if (city == banner_city_) return;
    banner_city_ = city;
    DrawCityBanner(Context(), city);
}

std::optional<int> CityPickerWindow::RowAt(Point point) const {
    const CityId city = FindCityAtMapPoint(point);
    // The test for no city must come before its index is used. A city that is not on offer also
    // gives no row.
    return IsNoCity(city) ? std::nullopt : city_rows_[city.index()];
}

void CityPickerWindow::RedrawRow(int row) {
    const ScreenUpdateBatch batch;
    for (const CityId city : AllCities()) {
        // A row can stand for all the cities of a force, so the search goes on after the first
        // match. The boxes depend on owners, not on marks, and can stay.
        if (city_rows_[city.index()] == row) DrawPickerCityIcon(city);
    }
}

void CityPickerWindow::OnFreeAreaClick(Point point) {
    // Blank cities count as free area too, so the window can be dragged by them.
    if (RowAt(point)) {
        SelectionWindow::OnFreeAreaClick(point);
    } else {
        remembered_place->Drag(*this);
    }
}

void CityPickerWindow::DrawContent() {
    DrawWholeMapPicture(Context());
    for (const CityId city : AllCities()) {
        // The box is a filled square, so it has to come before the icon that lies on it.
        DrawPickerCityBox(city);
        DrawPickerCityIcon(city);
    }
}

/// With every city on offer the boxes point out friends; otherwise they tell the owners, of the blank cities too.
void CityPickerWindow::DrawPickerCityBox(CityId city) const {
    const Rect box = RectAtOrigin(kColourBox, GetCityMapPoint(city));
    const ForceId owner = GetCityOwner(city);
    // A full list of cities with a force in turn leaves the cities of other, unallied forces
    // without a box. A shorter list, or no force in turn, gives each city its owner's colour.
    if (Rows().Count() != kCityCount || IsNoForce(CurrentForce())) {
        FillWithForceColour(Context(), box, owner);
    } else if (owner == CurrentForce()) {
        Context().FillRect(box, kOwnCityColour);
    } else if (AreForcesAllied(owner, CurrentForce())) {
        Context().FillRect(box, kAlliedCityColour);
    }
}

void CityPickerWindow::DrawPickerCityIcon(CityId city) const {
    const std::optional<int> row = city_rows_[city.index()];
    if (!row) {
        DrawCityIcon(Context(), city, CityIcon::kBlank);
        return;
    }
    DrawCityFlag(Context(), city);
    DrawCityIcon(Context(), city, Rows()[*row].marked ? CityIcon::kMarked : CityIcon::kUnmarked);
}

}  // namespace tessaral
