// The choice of cities and of forces, which the player may make in a table or on the map.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "ui/map/city_picker.h"
#include "ui/tables/table_window.h"

namespace tessaral {

/// There is one for cities and one for forces; each remembers its form and its table from one choice to the next.
template <typename IdType>
class TableOrMap {
public:
    using List = std::vector<IdType>;

    IdType ChooseOne(const List& list, TableSetup setup) {
        setup.mode.single = true;
        const std::optional<List> chosen = Choose(list, SelectionList(list.size(), 1), std::move(setup));
        return chosen ? chosen->front() : IdType{};
    }

    std::optional<List> ChooseSeveral(const List& list, int limit, TableSetup setup) {
        SelectionList rows(list.size(), limit);
        if (HasAny(setup.mode.flags, TableFlag::kReopen | TableFlag::kKeepMarks)) {
            for (int row = 0; row < rows.Count(); ++row) {
                rows.SetMark(row, std::find(last_chosen_.begin(), last_chosen_.end(), list[row]) != last_chosen_.end());
            }
        }
        return Choose(list, std::move(rows), std::move(setup));
    }

    void Browse(const List& list, TableSetup setup, const std::function<void(IdType)>& on_pick) {
        setup.mode.single = true;
        SelectionList rows(list.size(), 1);
        RunEitherForm(list, rows, std::move(setup), [&](SelectionWindow& window) {
            return window.Browse([&] { on_pick(rows.Marked(list).front()); });
        });
    }

private:
    std::optional<List> Choose(const List& list, SelectionList rows, TableSetup setup) {
        if (RunEitherForm(list, rows, std::move(setup), &SelectionWindow::Run) == SelectionEnd::kCancelled) {
            return std::nullopt;
        }
        last_chosen_ = rows.Marked(list);
        return last_chosen_;
    }

    SelectionEnd RunEitherForm(const List& list, SelectionList& rows, TableSetup setup,
                               const std::function<SelectionEnd(SelectionWindow&)>& run) {
        setup.mode.more_button = true;
        for (;; on_map_ = !on_map_) {
            std::unique_ptr<SelectionWindow> window;
            if (on_map_) {
                window = std::make_unique<CityPickerWindow>(list, rows, setup.mode);
            } else {
                window = std::make_unique<TableWindow>(setup, rows, table_state_);
                // Coming back from the map, the player finds the table as he left it.
                setup.mode.flags |= TableFlag::kReopen;
            }
            const SelectionEnd end = run(*window);
            window->Hide();
            if (end != SelectionEnd::kMore) return end;
        }
    }

    TableState table_state_;
    bool on_map_ = false;
    List last_chosen_;
};

}  // namespace tessaral
