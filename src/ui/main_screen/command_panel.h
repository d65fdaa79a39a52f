// The panel with the state of the force in turn and the buttons of its commands, and the small window that it shrinks
// into. Other layers reach them through main_screen.h.
#pragma once

#include <deque>

#include "ui/main_screen/audience_hall.h"
#include "ui/main_screen/command_group_popup.h"
#include "ui/main_screen/screen_panel.h"
#include "ui/widgets/picture_buttons.h"

namespace tessaral {

/// Until then the panel's background is black.
void LoadCommandPanelPicture();

class CommandPanel final : public ScreenPanel {
public:
    /// At the right of the screen.
    CommandPanel();

    void Hide() override;
    void DrawContent() override;

    void DrawForceStatus() const;
    void LightCourtiers(Courtiers lit) const;

private:
    void OnCommand(int id) override;
    void OnFreeAreaClick(Point point) override;
    void SelectCommandGroup(CommandGroup group);

    std::deque<BitmapButton> buttons_;
    CommandGroupPopup popup_;
};

class CornerButtonWindow final : public ScreenPanel {
public:
    static constexpr int kSide = 32;

    CornerButtonWindow();

    void DrawContent() override;

private:
    BitmapButton button_;
};

}  // namespace tessaral
