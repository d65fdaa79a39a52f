/*
 * Lists the items by name and turns the chosen row back into the item at that index.
 */
#include "ui/dialogs/treasure_menu.h"

#include "core/records/items.h"
#include "ui/dialogs/list_menu.h"

namespace tessaral {

ItemId PickTreasureFromList(const ItemList& items) {
    const std::optional<int> row =
        ShowListMenuFromCallback(static_cast<int>(items.size()), [&items](int i) { return GetItemName(items[i]); });
    return row ? items[*row] : kNoItem;
}

}  // namespace tessaral
