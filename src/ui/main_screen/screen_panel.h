// What the command panel and the corner window share. They lie directly on the map, so they save nothing of what is
// under them; and they see every click of the main screen, so they also deal with those on the map.
#pragma once

#include <functional>

#include "core/records/ids.h"
#include "framework/views/view.h"
#include "ui/drawing/draw_context.h"
#include "ui/main_screen/main_command.h"

namespace tessaral {

/// The main screen's modal loop ends with the number of a city, or with one of these codes.
inline constexpr int kFirstCommandCode = 0x100;
inline constexpr int kCodesPerGroup = 16;

constexpr int CommandCode(MainCommand command) {
    return kFirstCommandCode + kCodesPerGroup * ToNumber(command.group) + command.item;
}
constexpr MainCommand CommandOfCode(int code) {
    return {static_cast<CommandGroup>((code - kFirstCommandCode) / kCodesPerGroup), code % kCodesPerGroup};
}

class ScreenPanel : public View {
public:
    /// The button that puts the panel away or brings it back.
    static constexpr int kCollapseButtonId = 513;

    explicit ScreenPanel(const Rect& place);

    /// Draws it anew even when it is shown already.
    void Show() override;
    void Hide() override;

    bool OnLeftButton(EventRecord& event) override;
    bool OnRightButton(EventRecord& event) override;
    void Receive(EventRecord& event) override;
    void OnTick(EventRecord& event) override;

protected:
    /// Covers the panel where it is now.
    DrawContext Context() const;

    virtual void OnCommand(int /*id*/) {}
    virtual void OnFreeAreaClick(Point /*point*/) { DragScreenPanel(); }

private:
    void DragScreenPanel();
};

/// Runs `action` with the bare map on the screen; then puts the shown panel and the status panel back.
void WithPanelsOffTheMap(const std::function<void()>& action);

}  // namespace tessaral
