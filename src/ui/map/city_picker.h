// The map form of choosing cities or forces: the player marks them on the picture of the whole country. Commands reach
// it through the selections of ui/tables/.
#pragma once

#include <array>
#include <optional>

#include "core/records/ids.h"
#include "ui/tables/selection_window.h"

namespace tessaral {

/// The rows index the list, and must outlive the window.
class CityPickerWindow : public SelectionWindow {
public:
    CityPickerWindow(const CityList& cities, SelectionList& rows, const SelectionMode& mode);
    /// Every city of a listed force stands for that force.
    CityPickerWindow(const ForceList& forces, SelectionList& rows, const SelectionMode& mode);

    void OnTick(EventRecord& event) override;
    void DrawContent() override;

protected:
    /// The places of the buttons, from the top.
    static Point ButtonPosition(int index);

    /// The frame around a city, and what it encloses.
    virtual void DrawPickerCityBox(CityId city) const;
    virtual void DrawPickerCityIcon(CityId city) const;

private:
    /// For each city, the row that it stands for.
    using CityRows = std::array<std::optional<int>, kCityCount>;

    CityPickerWindow(const CityRows& city_rows, SelectionList& rows, const SelectionMode& mode);

    std::optional<int> RowAt(Point point) const override;
    void RedrawRow(int row) override;
    void OnFreeAreaClick(Point point) override;
    /// A drag goes from city to city across the land between them.
    bool LeavingTheRowsCounts() const override { return false; }

    CityRows city_rows_;
    CityId banner_city_;
};

}  // namespace tessaral
