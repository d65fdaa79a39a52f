#include "calendar/objectives/council.h"
#include "calendar/objectives/ruler_objectives.h"
#include "core/records/force.h"
#include "core/records/turn.h"
#include "framework/text/big5.h"
#include "tests/support/ui/map_screen_test.h"
#include "ui/scenes/animation_player.h"

namespace tessaral {
namespace {

class CouncilOnScreen : public MapScreenTest {
protected:
    CouncilOnScreen() {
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
    const Council council = PickAdvisors(force).value();
    Bytes hall;
    input.Then([&] { SaveFrame("council_call"); });
    ClickButton("可"_big5);
    PointAway();
    input.Then([&] { hall = ScreenPixels(); });
    for (int slot = 0; slot < kCouncilSlots; ++slot) {
        PointAt(slot);
        input.Then([&, slot] {
            SaveFrame("council_" + std::to_string(slot));
            EXPECT_EQ(ScreenPixels() != hall, council[slot].IsFilled()) << slot;
        });
    }

    ClickOn(kAdviserSlot);
    input.Then([&] { EXPECT_EQ(CurrentForce(), force); });
    RightClick();
    PointAway();
    input.Then([&] { EXPECT_TRUE(ScreenPixels() == hall); });

    ClickOn(kRulerSlot);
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
    EXPECT_EQ(GetForceObjective(force).kind, ObjectiveKind::kNone);
}

}  // namespace
}  // namespace tessaral
