#include "ui/tables/table_or_map.h"

namespace tessaral {

// STUB: the city picker is not built yet, so the table stands in for it. Derive `CityPickerWindow` from
// `SelectionWindow`, return it from these two, and drop the test for null in `RunEitherForm`.

std::unique_ptr<SelectionWindow> MakeMapSelection(const CityList&, SelectionList&, const SelectionMode&) {
    return nullptr;
}

std::unique_ptr<SelectionWindow> MakeMapSelection(const ForceList&, SelectionList&, const SelectionMode&) {
    return nullptr;
}

}  // namespace tessaral
