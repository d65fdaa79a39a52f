/*
 * Owns the command panel and the corner window, swaps one for the other, and runs the modal loop
 * that yields the player's choice. Both are built together, on first use at the latest, and live
 * until DestroyMainScreenPanels. The panels end the loop with a number, which RunMainScreen turns
 * into a city, a command or a cancel.
 */
#include "ui/main_screen/main_screen.h"

#include <memory>

#include "core/state/preferences.h"
#include "ui/main_screen/command_panel.h"
#include "ui/main_screen/edge_scroll.h"
#include "ui/main_screen/status_panel.h"
#include "ui/map/map_animation.h"
#include "ui/map/map_picture.h"
#include "ui/windows/drag_outline.h"

namespace tessaral {
namespace {

constexpr int kCollapseStep = 16;

struct Panels {
    CommandPanel command;
    CornerButtonWindow corner;
};

std::unique_ptr<Panels> panels;

Panels& GetPanels() {
    if (!panels) BuildMainScreenPanels();
    return *panels;
}

/// The outline first becomes a square, then shrinks toward its top right corner. Gives where it ends.
Rect AnimateCommandPanelCollapse(Rect outline) {
    // The width starts to shrink once both sides are equal, so the height must come down to the
    // width in whole steps of 16. From 64 by 96 the outline goes to 64 by 80, 64 by 64, 48 by 48
    // and 32 by 32, with its right edge fixed.
    while (outline.w > CornerButtonWindow::kSide) {
        ToggleOutline(outline);
        WaitStep();
        ToggleOutline(outline);
        if (outline.w == outline.h) {
            outline.x += kCollapseStep;
            outline.w -= kCollapseStep;
        }
        outline.h -= kCollapseStep;
    }
    return outline;
}

}  // namespace

void BuildMainScreenPanels() {
    panels = std::make_unique<Panels>();
    ForgetStatusPanel();
}

void DestroyMainScreenPanels() { panels.reset(); }

void LoadMainWindowData() {
    LoadMapPicture();
    LoadMapAnimations();
    LoadCommandPanelPicture();
}

MainScreenChoice RunMainScreen() {
    const HotAreaCursorScope cursor(true);
    const std::optional<int> code = RunModalLoop();
    if (!code) return MainScreenCancel{};
    // City numbers must stay below 256. Code 291 is a command: 35 / 16 gives group 2, and 291 % 16
    // gives item 3.
    if (*code < kFirstCommandCode) return CityId{*code};
    return CommandOfCode(*code);
}

void ShowCommandPanel() {
    const ScreenUpdateBatch batch;
    GetPanels().corner.Hide();
    if (IsStatusPanelOnMap()) EraseStatusPanel();
    GetPanels().command.Show();
}

void HideCommandPanel() {
    GetPanels().command.Hide();
    GetPanels().corner.Hide();
}

// Looks at the pointer directly, so that asking does not build the panels.
bool IsCommandPanelShown() { return panels && panels->command.IsShown(); }

void CollapseCommandPanel() {
    const Rect corner = AnimateCommandPanelCollapse(GetPanels().command.ScreenRect());
    // The batch opens after the animation, so it covers just the swap of the windows.
    const ScreenUpdateBatch batch;
    HideCommandPanel();
    GetPanels().corner.SetOrigin(corner.Position());
    GetPanels().corner.Show();
}

void DrawForceStatus() {
    if (IsCommandPanelShown()) GetPanels().command.DrawForceStatus();
}

void FlashOfficialsStrip() {
    if (!IsCommandPanelShown()) return;
    // The ruler stays lit at the end, until the strip is next drawn.
    for (const Courtiers lit : {~Only(Courtier::kAdviser), Only(Courtier::kRuler)}) {
        GetPanels().command.LightCourtiers(lit);
        WaitMessageSpeed(1);
    }
}

}  // namespace tessaral
