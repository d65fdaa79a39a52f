// The map view, the effects and the windows, on each size of screen.
#include "tests/support/battle/battle_screen_test.h"

#include <gmock/gmock.h>

#include <functional>
#include <set>
#include <string>

#include "battle/art/info_bar_sheet.h"
#include "battle/presenter/highlights.h"
#include "battle/view/battle_pictures.h"
#include "battle/view/windows/map_hover.h"
#include "battle/view/windows/screen_battle_input.h"
#include "core/records/game_state.h"
#include "framework/images/image_forms.h"
#include "framework/text/big5.h"
#include "ui/screen/screen_layout.h"

namespace tessaral {
namespace {

using namespace std::chrono_literals;

class OpenBattleTest : public BattleScreenTest, public testing::WithParamInterface<Point> {
protected:
    static constexpr Cell kGuardCell{4, 3};
    static constexpr Cell kRaiderCell{5, 3};
    static constexpr Cell kEmptyCell{2, 2};

    OpenBattleTest() : BattleScreenTest(GetParam()) {
        SetUnitArrivalDelay(AddUnit(Side::kAttacker, kNoCell), 2);
        OpenScreen();
    }

    void Keep(const std::string& name) { SaveFrame("battle_" + name + "_" + std::to_string(GetParam().y)); }

    const OfficerId guard = AddUnit(Side::kDefender, kGuardCell);
    const OfficerId raider = AddUnit(Side::kAttacker, kRaiderCell);
    const OfficerId archer = AddUnit(Side::kAttacker, {7, 4}, 4000);
    const OfficerId straggler = AddUnit(Side::kAttacker, {20, 22});
    BattleDisplay& screen = BattleScreen();
    BattleInput& orders = BattleOrders();
};

TEST_P(OpenBattleTest, ScrollingShowsWhatAFullRedrawWouldAndStopsAtTheBorder) {
    SetWeather(Weather::kHeavyRain);
    screen.RedrawInfoBarForDay();
    const Point cells = map.Context().Clip().Size() / kCellPixels;
    screen.CenterMapOnCell({24, 23});
    EXPECT_EQ(map.Origin(), (Cell{kMapColumns - cells.x, kMapRows - cells.y}));
    EXPECT_EQ(map.GetEdgeScrollDirection(GetParam() - Point{4, 4}), ScrollDirection::kNone);
    Keep("heavy_rain");
    EXPECT_TRUE(IsScreenUpToDate());

    // Holding the button in the top left corner, with a window open.
    input.MoveTo({4, 4}).Press().Then([&] { EXPECT_EQ(map.Origin(), (Cell{0, 0})); }).Release();
    RightClick();
    EXPECT_EQ(orders.PickMapCell("?"), std::nullopt);
    EXPECT_TRUE(IsScreenUpToDate());
    EXPECT_EQ(map.ScreenToCell({40, kInfoBarHeight}), kNoCell);
    EXPECT_EQ(map.ScreenToCell({40, kInfoBarHeight + 1}), (Cell{1, 0}));
}

TEST_P(OpenBattleTest, TheEdgesScrollFromTheInfoBarAndTheOuterSixteenPixelsOfTheView) {
    screen.CenterMapOnCell({12, 12});
    const Rect view = map.Context().Clip();
    const int bottom_zone = view.Bottom() - 16;
    const int right_zone = view.Right() - 16;
    const int middle = view.y + view.h / 2;
    const struct {
        Point point;
        ScrollDirection direction;
    } kCases[] = {
        {{320, kInfoBarHeight - 1}, ScrollDirection::kUp},
        {{320, kInfoBarHeight}, ScrollDirection::kNone},
        {{320, bottom_zone - 1}, ScrollDirection::kNone},
        {{320, bottom_zone}, ScrollDirection::kDown},
        {{15, middle}, ScrollDirection::kLeft},
        {{16, middle}, ScrollDirection::kNone},
        {{right_zone - 1, middle}, ScrollDirection::kNone},
        {{right_zone, middle}, ScrollDirection::kRight},
        {{8, 8}, ScrollDirection::kUp | ScrollDirection::kLeft},
        {{right_zone, bottom_zone}, ScrollDirection::kDown | ScrollDirection::kRight},
        // The outermost pixels are where a pointer that has left the window rests.
        {{0, middle}, ScrollDirection::kNone},
        {{320, 0}, ScrollDirection::kNone},
    };
    for (const auto& [point, direction] : kCases) {
        // The wide screen's view is the whole map across.
        const ScrollDirection expected = view.w == kMapColumns * kCellPixels
                                             ? Without(direction, ScrollDirection::kLeft | ScrollDirection::kRight)
                                             : direction;
        EXPECT_EQ(map.GetEdgeScrollDirection(point), expected) << point.x << ", " << point.y;
    }
}

TEST_P(OpenBattleTest, AClashSitsAcrossTheBorderOfTheTwoCells) {
    const OfficerId below = AddUnit(Side::kAttacker, kGuardCell + kStepSouth);
    PutUnitOnGrid(below);
    map.Redraw();
    const Rect guard_cell = map.CellScreenRect(kGuardCell);
    for (const auto& [other, border] :
         {std::pair{raider, RectAtOrigin(guard_cell, {16, 0})}, std::pair{below, RectAtOrigin(guard_cell, {0, 16})}}) {
        const Bytes before = ScreenPixels();
        Rect changed;
        input.After(200ms, [&] {
            const Bytes during = ScreenPixels();
            const int width = GetSurfaceSize().x;
            for (std::size_t index = 0; index < during.size(); ++index) {
                const Point point{static_cast<int>(index) % width, static_cast<int>(index) / width};
                if (during[index] != before[index]) changed = UniteRects(changed, RectFromPoints(point, {1, 1}));
            }
        });
        screen.AnimateBetweenUnits(guard, other);
        EXPECT_FALSE(changed.IsEmpty());
        EXPECT_EQ(IntersectRects(changed, border), changed);
    }
}

TEST_P(OpenBattleTest, ARangeIsShownDryAndTheRestDim) {
    SetWeather(Weather::kRain);
    SetCellBurning({8, 2}, true);
    SetDepotPosition({7, 5});
    SetUnitConfused(archer);
    ShowMovementRange(guard, 12);
    HighlightUnits(std::array{raider});
    Keep("range");
    for (const Cell cell : kAllCells) {
        EXPECT_EQ(map.LookOf(cell).out_of_reach, !IsCellInMoveRange(cell));
        EXPECT_EQ(map.LookOf(cell).weather, IsCellInMoveRange(cell) ? Weather::kClear : Weather::kRain);
    }
    ClearHighlights();
    HideMovementRange();
    Keep("rain");
    EXPECT_FALSE(map.LookOf(kEmptyCell).out_of_reach);
}

TEST_P(OpenBattleTest, TheBarShowsAnIconForEachDayOnWhichSomebodyArrivesSizedByHisStrength) {
    // A unit counts a tenth of its soldiers and one; the raiders of the fixture's first unit come in two days.
    const struct {
        Side side;
        int days;
        int soldiers;
    } kArrivals[] = {
        {Side::kDefender, 1, 19980},
        {Side::kDefender, 3, 19990},
        {Side::kAttacker, 4, 20000},
        {Side::kAttacker, 4, 20000},
    };
    for (const auto& arrival : kArrivals)
        SetUnitArrivalDelay(AddUnit(arrival.side, kNoCell, arrival.soldiers), arrival.days);
    screen.DrawAllReinforcementIcons();
    Keep("arrivals");

    constexpr SheetPicture kBar = kInfoBarSheet["bar"];
    constexpr SheetPicture kAttackersComing = kInfoBarSheet["attackers_coming"];
    constexpr SheetPicture kDefendersComing = kInfoBarSheet["defenders_coming"];
    const ByteSpan sheet = GetBattlePictures().info_bar;
    const int bar_left = Is800Wide() ? 80 : 0;
    // The colours that a picture would leave at `place`, drawn from `from` within it.
    const auto shows = [&](const SheetPicture& picture, Point from, Point place, bool see_through) {
        const Bytes colours = PlanarImageToColors(picture.In(sheet), {picture.width, picture.height});
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 16; ++x) {
                const int expected = colours[(from.y + y) * picture.width + from.x + x];
                if (see_through && expected == kInfoBarIconKeyColour) continue;
                if (ColourAt(place + Point{x, y}) != expected) return false;
            }
        }
        return true;
    };
    // The icon's size for days 1 to 5; -1 for none.
    const struct {
        Camp camp;
        std::array<int, 5> sizes;
    } kExpected[] = {{Camp::kAttackers, {-1, 0, -1, 2, -1}}, {Camp::kDefenders, {0, -1, 1, -1, -1}}};
    for (const auto& [camp, sizes] : kExpected) {
        const SheetPicture icons = camp == Camp::kAttackers ? kAttackersComing : kDefendersComing;
        const int row = camp == Camp::kAttackers ? 6 : 26;
        for (int day = 1; day <= 5; ++day) {
            SCOPED_TRACE(testing::Message() << ToNumber(camp) << " in " << day);
            const Point field{472 + 16 * (day - 1), row};
            const int size = sizes[day - 1];
            EXPECT_TRUE(size < 0 ? shows(kBar, field, field + Point{bar_left, 0}, false)
                                 : shows(icons.At(size), {}, field + Point{bar_left, 0}, true));
        }
    }
}

TEST_P(OpenBattleTest, EveryEffectShowsSomethingAndLeavesNoTrace) {
    using Effect = std::function<void(OfficerId)>;
    std::vector<Effect> effects{
        [&](OfficerId unit) { screen.AnimateBetweenUnits(raider, unit); },
        [&](OfficerId unit) { screen.AnimateHitOnUnits(unit, std::array{raider}); },
        [&](OfficerId unit) { screen.AnimateUnitHit(unit); },
        [&](OfficerId unit) { screen.AnimateArrowVolley(unit, archer, false); },
        [&](OfficerId unit) { screen.ShowTroopsPopups(std::array{unit}); },
        [&](OfficerId unit) { screen.PlayTargetCellAnimation(raider, GetUnitPosition(unit)); },
        [&](OfficerId unit) { screen.FlashUnitCellThrice(unit); },
        [&](OfficerId unit) { screen.FlashUnit(unit); },
    };
    for (int kind = 0; kind <= ToNumber(GroupEffect::kCriticalBlow); ++kind) {
        effects.push_back([&, kind](OfficerId unit) { screen.PlayGroupEffect(GroupEffect(kind), std::array{unit}); });
    }
    for (int kind = 0; kind <= ToNumber(UnitAnimation::kSorcery); ++kind) {
        effects.push_back([&, kind](OfficerId unit) { screen.PlayUnitAnimation(UnitAnimation(kind), unit); });
    }
    for (int kind = 0; kind <= ToNumber(MapFigure::kMeteor); ++kind) {
        effects.push_back([&, kind](OfficerId unit) {
            screen.PlayMapFigure(MapFigure(kind), GetUnitPosition(unit));
            // The hermit's star waits for the caller's redraw.
            if (MapFigure(kind) == MapFigure::kPentagram) screen.RedrawBattleMap();
        });
    }

    const Bytes before = ScreenPixels();
    for (std::size_t index = 0; index < effects.size(); ++index) {
        SCOPED_TRACE(index);
        EXPECT_EQ(TimeOf([&] { effects[index](straggler); }), 0ms) << "out of view";
        const platform::Time length = TimeOf([&] { effects[index](guard); });
        bool seen = false;
        input.After(length * 4 / 9, [&] {
            seen = ScreenPixels() != before;
            Keep("effect" + std::to_string(index));
        });
        effects[index](guard);
        EXPECT_TRUE(seen);
        EXPECT_TRUE(ScreenPixels() == before);
    }
}

TEST_P(OpenBattleTest, ArrowsFlyAsWhiteLinesWhetherTheyBurnOrNot) {
    const Bytes before = ScreenPixels();
    const int width = GetSurfaceSize().x;
    for (const bool fire : {false, true}) {
        SCOPED_TRACE(fire);
        std::set<int> colours;
        for (int moment = 1; moment < 50; ++moment) {
            input.After(moment * 20ms, [&] {
                const Bytes now = ScreenPixels();
                for (std::size_t index = 0; index < now.size(); ++index) {
                    if (now[index] == before[index]) continue;
                    colours.insert(ColourAt({static_cast<int>(index) % width, static_cast<int>(index) / width}));
                }
            });
        }
        screen.AnimateArrowVolley(archer, guard, fire);
        EXPECT_THAT(colours, testing::ElementsAre(colour::kWhite));
    }
}

TEST_P(OpenBattleTest, TheRingsCryAtEveryPauseAndOnlyTheStarNeitherSoundsNorWaitsToBeSeen) {
    const struct {
        MapFigure figure;
        std::size_t cries;
        bool waits_for_reader;
    } kCases[] = {
        {MapFigure::kPentagram, 0, false},
        {MapFigure::kWaterRing, 8, true},
        {MapFigure::kSweepRing, 8, true},
        {MapFigure::kMeteor, 1, true},
    };
    for (const auto& [figure, cries, waits_for_reader] : kCases) {
        SCOPED_TRACE(ToNumber(figure));
        const auto play = [&] {
            screen.PlayMapFigure(figure, kGuardCell);
            screen.RedrawBattleMap();
        };
        SetMessageSpeed(1);
        const platform::Time brisk = TimeOf(play);
        host.audio.effects.clear();
        SetMessageSpeed(5);
        const platform::Time slow = TimeOf(play);
        ASSERT_EQ(host.audio.effects.size(), cries);
        for (const platform::Playback& cry : host.audio.effects) {
            EXPECT_THAT(cry.file, testing::HasSubstr(GetSoundEffectFile(SoundEffect::kSpellCast)));
        }
        // Steps differ by a millisecond as they fall, a pause for the reader by far more.
        EXPECT_EQ(slow - brisk > 100ms, waits_for_reader);
    }
}

TEST_P(OpenBattleTest, HeavenGlaresFiveTimesEachBluerAndGivesTheColoursBack) {
    const platform::Palette& shown = host.display.frame.GetPalette();
    const platform::Palette before = shown;
    std::vector<int> blues;
    for (int moment = 1; moment < 80; ++moment) {
        input.After(moment * 8ms, [&] {
            const auto changed = std::mismatch(shown.begin(), shown.end(), before.begin()).first;
            if (changed == shown.end()) return;
            EXPECT_EQ(changed->red, 240);
            EXPECT_EQ(changed->green, 240);
            if (blues.empty() || blues.back() != changed->blue) blues.push_back(changed->blue);
        });
    }
    screen.FlashBattleColours();
    EXPECT_EQ(blues, (std::vector{48, 96, 144, 192, 240}));
    EXPECT_TRUE(shown == before);
}

TEST_P(OpenBattleTest, AKeyHurriesAnAnimation) {
    const auto play = [&] { screen.PlayUnitAnimation(UnitAnimation::kChangeWeather, guard); };
    EXPECT_GT(TimeOf(play), 3s);
    input.After(100ms, [&] { input.PostCharacter(' '); });
    EXPECT_LT(TimeOf(play), 700ms);
}

TEST_P(OpenBattleTest, HoveringAndWavingBannersLeaveNoTrace) {
    SetUnitPosition(straggler, {2, map.Context().Clip().h / kCellPixels - 1});
    PutUnitOnGrid(straggler);
    map.Redraw();
    input.MoveTo(MiddleOf(kGuardCell)).Linger(600ms).Then([&] {
        Keep("popup");
        EXPECT_EQ(map.BannerPhase(), 1);
    });
    input.MoveTo(MiddleOf(GetUnitPosition(straggler))).Linger(100ms).Then([&] { Keep("low_popup"); });
    input.MoveTo(MiddleOf(kEmptyCell)).Linger(100ms).Then([&] {
        EXPECT_EQ(ColourAt(map.CellScreenRect(kEmptyCell).Position()), colour::kWhite);
    });
    input.Click(MiddleOf(kEmptyCell));
    EXPECT_EQ(orders.PickMapCell("請下令。"_big5), kEmptyCell);
    EXPECT_TRUE(IsScreenUpToDate());
}

TEST_P(OpenBattleTest, AUnitsPopUpStepsAsideFromAWindowItWouldHide) {
    // Just right of the middle, where the pop-up usually opens to the left, over a window in the middle.
    const Point cells = map.Context().Clip().Size() / kCellPixels;
    const Cell cell{map.Origin().x + cells.x / 2 + 1, map.Origin().y + cells.y / 2};
    SetUnitPosition(straggler, cell);
    PutUnitOnGrid(straggler);
    map.Redraw();
    const auto clear_of = [](const Rect& a, const Rect& b) { return IntersectRects(a, b).IsEmpty(); };
    MapHover hover;
    hover.MoveTo(cell);
    const Rect usual = hover.Covered();
    hover.Hide();

    hover.MoveTo(cell, usual);
    EXPECT_TRUE(clear_of(hover.Covered(), usual));
    EXPECT_TRUE(clear_of(hover.Covered(), map.CellScreenRect(cell)));
    EXPECT_EQ(IntersectRects(hover.Covered(), GetGameArea()), hover.Covered());
    hover.Hide();

    // Where every side hides as much, it keeps its usual place.
    hover.MoveTo(cell, GetGameArea());
    EXPECT_EQ(hover.Covered(), usual);
    hover.Hide();
    EXPECT_TRUE(IsScreenUpToDate());
}

TEST_P(OpenBattleTest, EachWindowTakesOnlyItsOwnAnswers) {
    const std::vector<BattleIcon> icons(11, BattleIcon::kCharge);
    ClickCell(kEmptyCell);
    EXPECT_EQ(orders.WaitForIconMenuChoice(icons).cell, kEmptyCell);

    ClickCell(kEmptyCell);
    RightClick();
    input.Then([&] {
        Keep("icons");
        EXPECT_EQ(FrontWindow().GetRect().Size(), (Point{344, 84}));
    });
    ClickControl(kFirstBattleChoiceId + 10);
    EXPECT_EQ(orders.PickFromIconMenu(icons, Cancelling::kRefused), 10);

    RightClick();
    EXPECT_EQ(orders.PickFromIconMenu(icons, Cancelling::kAllowed), std::nullopt);

    const std::array rows{"部隊一覽"_big5, "委任"_big5, "全部隊撤退命令"_big5};
    input.Then([] { EXPECT_EQ(FrontWindow().GetRect().w, 8 * 14 + 8) << "rows as wide as the longest text"; });
    ClickMenuRow(1);
    EXPECT_EQ(orders.PickFromListMenu(rows), 1);
    ClickCell(kEmptyCell);
    EXPECT_EQ(orders.PickFromListMenu(rows), std::nullopt);
    RightClick();
    EXPECT_EQ(orders.PickFromListMenu(rows), std::nullopt);
    RightClick();
    EXPECT_EQ(orders.PickDirection(guard), std::nullopt);

    // Opened in the top corner, the picker's north lies on the info bar, where a click would otherwise scroll.
    screen.CenterMapOnCell({12, 12});
    input.PostMove({2, 2});
    input.Click({400, 200}).Then([&] { Keep("direction"); });
    ClickInWindow({64, 36});
    EXPECT_EQ(orders.PickDirection(guard), Facing::kNorth);
    EXPECT_TRUE(IsScreenUpToDate());
}

TEST_P(OpenBattleTest, EscapeOrBothButtonsInterruptADelegatedTurn) {
    input.PostCharacter('x');
    EXPECT_FALSE(orders.WasInterruptRequested());
    input.PostCharacter('\x1B');
    EXPECT_TRUE(orders.WasInterruptRequested());
    input.After(200ms, [&] {
        input.PostButton(platform::Button::kLeft, true);
        input.PostButton(platform::Button::kRight, true);
    });
    input.Release().Release(platform::Button::kRight);
    EXPECT_TRUE(orders.WasInterruptRequested());
}

INSTANTIATE_TEST_SUITE_P(Screens, OpenBattleTest, testing::Values(kSmallScreen, kUsualScreen, kWideScreen),
                         [](const auto& info) { return std::to_string(info.param.y) + "Lines"; });

}  // namespace
}  // namespace tessaral
