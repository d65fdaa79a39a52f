/*
 * Drives views on the headless host with scripted input and checks who is in front, who gets each
 * event and what ends up on the screen. A test view paints itself in the colour of its own number,
 * so one pixel tells which view is on top at that point. It also records the events it receives,
 * which shows their order. Input is only queued by the script calls; it reaches the views when
 * PlayScript runs the event loop.
 */
#include <gmock/gmock.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "framework/base/random.h"
#include "framework/graphics/color_mode.h"
#include "framework/graphics/draw_shapes.h"
#include "framework/graphics/draw_state.h"
#include "framework/graphics/surface.h"
#include "framework/views/button.h"
#include "framework/views/event_loop.h"
#include "framework/views/view_list.h"
#include "tests/support/headless_test.h"

namespace tessaral {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Fills itself with the colour of its number, and notes what it is told.
struct TestView : View {
    TestView(int number, const Rect& place, ViewBehaviour behaviour = {}) { SetViewGeometry(number, behaviour, place); }

    void DrawContent() override {
        SetDrawColors(DrawOperation::kCopy, Id());
        // The box is far larger than the view, so only the clipping keeps the colour inside it.
        FillBoxRect({-1000, -1000, 1000, 1000});
    }
    bool OnKey(EventRecord& /*event*/) override { return takes_keys; }
    bool OnRightButton(EventRecord& /*event*/) override { return takes_keys; }
    void OnTick(EventRecord& /*event*/) override {
        ++ticks;
        if (on_tick) on_tick();
    }
    void Receive(EventRecord& event) override {
        received.push_back(event.type);
        last = event;
    }
    // Hands over the record and empties it, so the next check sees only what came after this one.
    std::vector<EventType> TakeReceived() { return std::exchange(received, {}); }

    bool takes_keys = false;
    int ticks = 0;
    std::function<void()> on_tick;
    std::vector<EventType> received;
    EventRecord last;
};

struct TestButton : Button {
    using Button::Button;
    using Button::IsCovered;
    void DrawFace(bool pressed) override { faces += pressed ? 'v' : '^'; }

    std::string faces;
};

class Views : public HeadlessTest {
protected:
    void PlayScript() {
        // The empty last step keeps the script unfinished for another 300 ms, which leaves time
        // for the events of the last input to be delivered.
        input.Linger(std::chrono::milliseconds(300)).Then([] {});
        while (!input.IsScriptDone()) WaitEvent();
    }

    // Turns the pixel back into a colour number, which is the number of the view that painted it,
    // or 0 for bare background.
    static int ColorAt(Point point) { return GetSurfacePixel(point) - kFirstColorPixel; }

    TestView back{1, {0, 0, 100, 100}};
    TestView front{2, {50, 50, 100, 100}};
};

TEST_F(Views, TheFrontChangesHandsWithEventsAndDrawing) {
    using enum EventType;
    back.Show();
    front.Show();
    EXPECT_THAT(back.TakeReceived(), ElementsAre(kActivated, kDrawn, kDeactivated));
    // Showing a view that is already shown brings it to the front and draws it again.
    back.Show();
    EXPECT_THAT(back.TakeReceived(), ElementsAre(kActivated, kDrawn));
    EXPECT_EQ(ColorAt({60, 60}), 1);

    front.TakeReceived();
    back.Hide();
    // On hiding, the uncovered view is drawn before it is activated, the reverse of the order on
    // showing.
    EXPECT_THAT(front.TakeReceived(), ElementsAre(kDrawn, kActivated));
    EXPECT_EQ(ColorAt({60, 60}), 2);
    EXPECT_EQ(ColorAt({10, 10}), 0);
}

TEST_F(Views, RepaintingSparesWhatIsCoveredOrRestoresItself) {
    TestView hidden(3, {60, 60, 10, 10});
    TestView window(4, {300, 0, 10, 10}, {.restores_background = true});
    for (TestView* view : {&back, &hidden, &front, &window}) view->Show();
    hidden.TakeReceived();
    // The hidden view lies wholly under the front one, so it is not asked to draw even though the
    // whole screen is repainted.
    RepaintRect(GetScreenRect());
    EXPECT_THAT(hidden.TakeReceived(), IsEmpty());

    window.Hide();
    // Hide leaves the pixels of such a view alone, since restoring them is its own job. This one
    // does not, so its colour stays.
    EXPECT_EQ(ColorAt({300, 0}), 4);
}

TEST_F(Views, OrdinaryViewsGoBehindThoseThatStayInFront) {
    TestView panel(3, {40, 40, 30, 30}, {.stays_in_front = true});
    for (TestView* view : {&panel, &back, &front, &back}) view->Show();
    // The list runs from front to back. Showing back a second time lifts it above front, but not
    // above the panel.
    EXPECT_THAT(GetShownViews(), ElementsAre(&panel, &back, &front));
    EXPECT_TRUE(panel.IsActive());
    EXPECT_EQ(ColorAt({60, 60}), 3);
    // This point is outside the panel, which ends at 70, but inside both other views.
    EXPECT_EQ(ColorAt({80, 80}), 1);
    // Drawing narrows the clip rectangle for each view and has to leave it at the full screen
    // again.
    EXPECT_EQ(GetClipRect(), GetScreenRect());
}

TEST_F(Views, AClickRaisesItsViewAndCarriesThePointInIt) {
    front.Show();
    back.Show();
    input.Click({120, 130});
    PlayScript();
    EXPECT_TRUE(front.IsActive());
    EXPECT_EQ(front.last.type, EventType::kLeftButton);
    EXPECT_EQ(front.last.id, kViewIdBase | 2);
    // The view starts at 50, 50, so the screen point 120, 130 becomes 70, 80.
    EXPECT_EQ(front.last.point, (Point{70, 80}));
}

TEST_F(Views, OnlyTicksPassAModalView) {
    back.takes_keys = true;
    back.Show();
    front.Show();
    input.Type("a");
    PlayScript();
    // The front view declined the key, so it was passed on to the view behind.
    EXPECT_EQ(back.last.id, 'a');

    back.TakeReceived();
    back.ticks = 0;
    front.SetBehaviour({.modal = true});
    // Both clicks hit only the view behind, and the key would reach it as before, yet the modal
    // view stops all three.
    input.Click({10, 10}).RightClick({10, 10}).Type("b");
    PlayScript();
    EXPECT_THAT(back.TakeReceived(), IsEmpty());
    EXPECT_GT(back.ticks, 0);
}

TEST_F(Views, AChildViewHasItsOwnCoordinatesInsideItsParent) {
    TestView child(3, {90, 10, 30, 30});
    front.AddChild(child);
    front.Show();
    // The child spans x = 140 to 169 on the screen, but its parent ends at 149 and cuts it off
    // there.
    EXPECT_EQ(ColorAt({149, 60}), 3);
    EXPECT_EQ(ColorAt({150, 60}), 0);

    front.SetOrigin({200, 200});
    // The parent's move carries the child along to 290, 210, so the click is at 1, 2 inside it.
    input.Click({291, 212});
    PlayScript();
    EXPECT_EQ(child.last.point, (Point{1, 2}));
    // The parent hears of its child's click under the child's number.
    EXPECT_EQ(front.last.id, child.Id());
}

TEST_F(Views, AButtonIsClickedByATapOrAReleaseInside) {
    TestButton neighbour(8, {30, 10, 20, 20});
    TestButton button(7, {10, 10, 20, 20});
    front.AddChild(neighbour);
    front.AddChild(button);
    front.Show();
    const platform::Point inside{65, 65};
    const platform::Point on_neighbour{85, 65};
    // Plays the queued input and returns whose number the parent heard last, with the faces drawn
    // meanwhile: v for pressed, ^ for released.
    const auto result = [&] {
        button.faces.clear();
        PlayScript();
        return std::pair(front.last.id, button.faces);
    };

    input.Click(inside);
    EXPECT_THAT(result(), testing::Pair(7, "v^"));
    input.Drag(inside, on_neighbour);
    // Leaving the button lifts it, and a release elsewhere clicks neither button, so the last
    // event carries the parent's own number.
    EXPECT_THAT(result(), testing::Pair(front.Id(), "v^"));
    // Coming back with the button still held presses the face again, and the release then counts
    // as a click.
    input.MoveTo(inside).Press().MoveTo(on_neighbour).MoveTo(inside).Release();
    EXPECT_THAT(result(), testing::Pair(7, "v^v^"));

    EXPECT_FALSE(button.IsCovered());
    back.Show();
    EXPECT_TRUE(button.IsCovered());
}

TEST_F(Views, ListsSurviveRemovalAndDestruction) {
    Element first;
    Element last;
    front.AddChild(first);
    {
        Element middle;
        front.AddChild(middle);
        front.AddChild(last);
    }
    EXPECT_THAT(front.Children(), ElementsAre(&first, &last));

    auto doomed = std::make_unique<TestView>(3, Rect{0, 0, 5, 5});
    for (TestView* view : {&back, doomed.get(), &front}) view->Show();
    // The tick handler removes the view being served and destroys the next one in line. The round
    // must still reach the last view, and exactly once.
    front.on_tick = [&] {
        front.Hide();
        doomed.reset();
    };
    WaitEvent();
    EXPECT_THAT(GetShownViews(), ElementsAre(&back));
    EXPECT_TRUE(back.IsActive());
    EXPECT_EQ(back.ticks, 1);
}

TEST_F(Views, EveryPollDrawsOneRandomNumber) {
    SetRandomSeed(1);
    PollEvent();
    // This is the second number after seed 1, because the poll has taken the first. Replays from a
    // seed depend on that count.
    EXPECT_EQ(NextRandom(), 5758);
}

}  // namespace
}  // namespace tessaral
