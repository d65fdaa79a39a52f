// The row of picture buttons with the items of one group of commands. It runs in the main screen's own modal loop,
// and ends it with the chosen command.
#pragma once

#include <optional>

#include "ui/main_screen/main_command.h"
#include "ui/screen/help_context.h"
#include "ui/windows/base_window.h"

namespace tessaral {

class CommandGroupPopup final : public BaseWindow {
public:
    CommandGroupPopup();

    /// Where the player last dragged it.
    void Open(CommandGroup group);
    void Hide() override;

    bool OnLeftButton(EventRecord& event) override;
    bool OnRightButton(EventRecord& event) override;
    void Receive(EventRecord& event) override;
    void DrawContent() override;

private:
    CommandGroup group_ = CommandGroup::kPersonnel;
    Point anchor_{320, 100};
    std::optional<HelpContextScope> help_;
};

}  // namespace tessaral
