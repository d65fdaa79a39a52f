// What a player does on the game's screens, as steps of the headless host's script. Each step looks at the screen
// only when its turn comes, so a whole visit can be written down before the game starts:
//
//     ScreenSteps steps(host.input);
//     steps.ClickMenuRow(0);
//     steps.ClickButton("可"_big5);
#pragma once

#include <functional>
#include <string_view>

#include "battle/state/grid.h"
#include "framework/base/geometry.h"
#include "framework/views/view.h"
#include "platform/headless/scripted_input.h"
#include "ui/main_screen/main_command.h"

namespace tessaral {

class ScreenSteps {
public:
    explicit ScreenSteps(platform::ScriptedInput& input) : input_(input) {}

    /// At a point of the front window.
    void ClickInWindow(Point point);
    void DragInWindow(Point from, Point to);
    /// In the middle of the front window's control with this id, or this Big5 caption.
    void ClickControl(int id);
    void ClickButton(std::string_view caption);
    /// Of the open list menu, counted from the first row in view.
    void ClickMenuRow(int row);
    /// Of the open table, likewise; -1 is the header.
    void ClickRow(int row) { ClickInWindow(RowPoint(row)); }
    static Point RowPoint(int row);
    void ClickOk();
    /// Clears the open number pad, types the number and presses OK.
    void EnterNumber(int number);
    void RightClick() { input_.RightClick({1, 1}); }

    /// On the battlefield: as a player would, scrolls to the cell and drags the front window off it, then clicks it.
    void ClickCell(Cell cell);

    /// Turns down whatever asks until the main screen waits for a command.
    void AwaitPlayersTurn();
    /// Opens the command's group on the panel, and chooses the item if the group has a menu.
    void GiveCommand(MainCommand command);

    /// Throws when no window is shown.
    static View& FrontWindow();
    /// Whether a window is shown and its front one has a visible button with this Big5 caption.
    static bool FrontHasButton(std::string_view caption);

private:
    void ClickChild(const std::function<bool(const Element&)>& is_wanted);

    platform::ScriptedInput& input_;
};

}  // namespace tessaral
