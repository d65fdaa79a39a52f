/*
 * Plays the council scene on a real screen with scripted input and compares frames to see what the
 * seats, the map and the speeches draw. The tests queue pointer moves, clicks and checks first;
 * ChooseRulerObjective at the end then plays the scene and works through that queue. Frames
 * captured by one queued step are the reference for later ones, so the order of the queue matters.
 */
#include "calendar/objectives/council.h"
#include "calendar/objectives/ruler_objectives.h"
#include "core/records/force.h"
#include "core/records/turn.h"
#include "framework/text/big5.h"
#include "tests/support/ui/map_screen_test.h"
#include "ui/scenes/animation_player.h"
#include "ui/screen/screen_layout.h"

namespace tessaral {
namespace {

class CouncilOnScreen : public MapScreenTest {
protected:
    // The seat positions are read from the scene's own actor rectangles, moved 16 right and 24
    // down to land inside the figure. A second surface size therefore needs no new coordinates.
    explicit CouncilOnScreen(Point surface = kUsualScreen) : MapScreenTest(surface) {
        SetCurrentForce(kNoForce);
        SetCurrentRuler(kNoOfficer);
        const AnimationPlayer scene(Scene::kCouncil, SkipMode::kToNextEvent);
        for (int slot = 0; slot < kCouncilSlots; ++slot)
            places_[slot] = scene.GetActorRect(slot).Position() + Point{16, 24};
    }

    void PointAt(int slot) { input.MoveTo({places_[slot].x, places_[slot].y}); }
    void ClickOn(int slot) { input.Click({places_[slot].x, places_[slot].y}); }
    void PointAway() { input.MoveTo({2, 470}); }

private:
    std::array<Point, kCouncilSlots> places_;
};

TEST_F(CouncilOnScreen, ThePlayerLooksAroundConsultsTheMapAndAdoptsAProposal) {
    // The advisers are picked up front so that the queued checks know which seats are filled.
    const Council council = PickAdvisors(force).value();
    Bytes hall;
    input.Then([&] { SaveFrame("council_call"); });
    ClickButton("可"_big5);
    PointAway();
    input.Then([&] { hall = ScreenPixels(); });
    for (int slot = 0; slot < kCouncilSlots; ++slot) {
        PointAt(slot);
        // The slot is captured by value because the step runs after the loop has ended; the hall
        // picture is captured by reference because an earlier step fills it.
        input.Then([&, slot] {
            SaveFrame("council_" + std::to_string(slot));
            EXPECT_EQ(ScreenPixels() != hall, council[slot].IsFilled()) << slot;
        });
    }

    ClickOn(kAdviserSlot);
    // While the adviser's map is open the force is the current one; the right click must bring
    // back the same hall picture.
    input.Then([&] { EXPECT_EQ(CurrentForce(), force); });
    RightClick();
    PointAway();
    input.Then([&] { EXPECT_TRUE(ScreenPixels() == hall); });

    ClickOn(kRulerSlot);
    // Refusing the ruler's question keeps the council in session, so an office can still be asked.
    ClickButton("否"_big5);
    ClickOn(SlotOfOffice(Office::kMilitary));
    input.Then([&] { SaveFrame("council_question"); });
    ClickButton("可"_big5);

    EXPECT_TRUE(ChooseRulerObjective(force));
    EXPECT_EQ(GetForceObjective(force).kind, ObjectiveKind::kOwnCity);
    EXPECT_EQ(CurrentForce(), kNoForce);
    EXPECT_TRUE(ShowsMapAroundWindows());
}

TEST_F(CouncilOnScreen, TheRulerMayAdjournIt) {
    ClickButton("可"_big5);
    ClickOn(kRulerSlot);
    ClickButton("可"_big5);
    EXPECT_TRUE(ChooseRulerObjective(force));
    // Adjourning still counts as a completed choice, but leaves the force without an objective.
    EXPECT_EQ(GetForceObjective(force).kind, ObjectiveKind::kNone);
}

class WideCouncil : public CouncilOnScreen {
protected:
    WideCouncil() : CouncilOnScreen(kWideScreen) {}

    /// The top left corner of what differs from `before`.
    static Point FirstChangedCorner(const Bytes& before) {
        const Bytes after = ScreenPixels();
        const int width = GetSurfaceSize().x;
        // Starts at the far corner, so an unchanged screen yields the surface size. Smallest x and
        // y are taken apart: changes at (5, 9) and (8, 2) give (5, 2).
        Point corner{width, GetSurfaceSize().y};
        for (std::size_t i = 0; i < after.size(); ++i) {
            if (after[i] == before[i]) continue;
            corner = MinPoint(corner, Point{static_cast<int>(i) % width, static_cast<int>(i) / width});
        }
        return corner;
    }
};

TEST_F(WideCouncil, SpeechesStandByTheHallInTheMiddleOfTheScreen) {
    const Council council = PickAdvisors(force).value();
    // Searches from the last slot down for a filled seat whose speech appears on the left.
    int left_speaker = kCouncilSlots - 1;
    while (!council[left_speaker].IsFilled()) --left_speaker;
    ASSERT_GE(left_speaker, SlotOfOffice(Office::kPlots));

    const Point origin = GetPlayArea().Position();
    // With an origin of zero, a speech placed relative to the screen instead of the play area
    // would go unnoticed.
    ASSERT_NE(origin, Point{});
    Bytes hall;
    ClickButton("可"_big5);
    PointAway();
    input.Then([&] { hall = ScreenPixels(); });
    for (const auto& [slot, corner] : {std::pair{kAdviserSlot, origin + Point{272, 0}}, {left_speaker, origin}}) {
        PointAt(slot);
        input.Then([&, slot = slot, corner = corner] { EXPECT_EQ(FirstChangedCorner(hall), corner) << slot; });
        // Clears the speech, so the next comparison with the bare hall finds only the next
        // speaker's.
        PointAway();
    }
    ClickOn(kRulerSlot);
    ClickButton("可"_big5);
    EXPECT_TRUE(ChooseRulerObjective(force));
}

}  // namespace
}  // namespace tessaral
