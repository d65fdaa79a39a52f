// A menu of text rows, which scrolls when there are more than it may show. Each call gives the row on which the button
// was released, or nothing when the menu was cancelled, or is empty and could never be left.
#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "framework/base/geometry.h"

namespace tessaral {

struct ListMenuOptions {
    /// By a right click, or a click outside the menu.
    bool cancellable = true;
    int row_limit = 10;
    /// Of the rows, in pixels.
    int minimum_width = 0;
    /// On the surface; centred when not given.
    std::optional<Point> position;
};

std::optional<int> ShowListMenu(std::span<const std::string> items, const ListMenuOptions& options = {});
std::optional<int> ShowListMenu(std::span<const std::string_view> items, const ListMenuOptions& options = {});
/// `ShowListMenu({"可"_big5, "否"_big5})`
std::optional<int> ShowListMenu(std::initializer_list<std::string_view> items, const ListMenuOptions& options = {});
std::optional<int> ShowListMenuFromCallback(int count, const std::function<std::string(int row)>& text_of_row,
                                            const ListMenuOptions& options = {});

}  // namespace tessaral
