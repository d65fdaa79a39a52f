/*
 * Checks the half-open rectangles, where x + width is already outside, and their conversion to
 * corners that are inside.
 */
#include "framework/base/geometry.h"

#include <gtest/gtest.h>

namespace tessaral {
namespace {

TEST(Geometry, RectanglesThatOnlyTouchHaveNothingInCommon) {
    const Rect square{0, 0, 10, 10};
    EXPECT_EQ(IntersectRects(square, {5, 5, 10, 10}), (Rect{5, 5, 5, 5}));
    EXPECT_EQ(IntersectRects(square, {9, 9, 1, 1}), (Rect{9, 9, 1, 1}));
    EXPECT_EQ(IntersectRects(square, {10, 0, 5, 5}), Rect{});
    EXPECT_EQ(IntersectRects(square, {0, 0, 0, 5}), Rect{});
}

TEST(Geometry, OnlyTheStrictTestLeavesOutTheBorder) {
    const Rect square{0, 0, 10, 10};
    EXPECT_TRUE(RectContainsPoint({9, 9}, square));
    EXPECT_FALSE(RectContainsPoint({10, 9}, square));
    // The strict test drops the outermost pixels, here column 9, the last of the square.
    EXPECT_FALSE(RectContainsPointStrict({9, 5}, square));
    EXPECT_TRUE(RectContainsPointStrict({8, 1}, square));
}

TEST(Geometry, CornersAreOrderedForAnySize) {
    // A size of zero still covers one column. A width of -3 reaches from 5 to 5 - 3 - 1 = 1, and
    // the corners are then exchanged.
    EXPECT_EQ(RectToCorners({5, 5, 0, 3}), (CornerRect{5, 5, 5, 7}));
    EXPECT_EQ(RectToCorners({5, 5, -3, 2}), (CornerRect{1, 5, 5, 6}));
}

}  // namespace
}  // namespace tessaral
