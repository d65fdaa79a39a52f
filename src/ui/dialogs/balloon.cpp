/*
 * Draws a white balloon out of two filled bars, four rounded corners and a tail, then writes the
 * text over it in ink. Both public functions size the body from the measured text, set it beside
 * the tail according to the speaker's side, and leave the painting to one shared routine. The
 * corner pictures and the loop that places them depend on the same order.
 */
#include "ui/dialogs/balloon.h"

#include <algorithm>

#include "framework/text/text_layout.h"

namespace tessaral {
namespace {

constexpr int kCornerSize = 8;
constexpr int kLeastLines = 2;
constexpr Point kTextOffset{8, 6};
constexpr Point kTailSize{16, 8};
constexpr int kTailDrop = 20;
/// How far right of the anchor a tail that points right ends.
constexpr int kRightTailOverhang = 8;

// clang-format off
/// Pointing left, pointing right.
constexpr PixelGrid<8> kTails{
    "..............## ##..............",
    "............#### ####............",
    "........######## ########........",
    "..############## ##############..",
    "........######## ########........",
    "............#### ####............",
    "..............## ##..............",
    "................ ................",
};

/// Top left, top right, bottom left, bottom right.
constexpr PixelGrid<8> kCorners{
    ".....### ###..... ######## ########",
    "...##### #####... ######## ########",
    "..###### ######.. ######## ########",
    ".####### #######. .####### #######.",
    ".####### #######. .####### #######.",
    "######## ######## ..###### ######..",
    "######## ######## ...##### #####...",
    "######## ######## .....### ###.....",
};
// clang-format on

constexpr auto kLeftTailArt = MonoFromGrid<16>(kTails, 0);
// Column 16 of the grid is the blank between the two tails, so the second starts at 17.
constexpr auto kRightTailArt = MonoFromGrid<16>(kTails, 17);
// The corners are 8 columns wide with a blank between them, hence steps of 9. Their order must
// stay that of the loop in DrawBalloon.
constexpr std::array kCornerArt{MonoFromGrid<8>(kCorners, 0), MonoFromGrid<8>(kCorners, 9),
                                MonoFromGrid<8>(kCorners, 18), MonoFromGrid<8>(kCorners, 27)};

/// The body for a text, with its left edge at 0.
Rect BodyFor(std::string_view text, int two_line_top) {
    // A third line raises the top by one line height and adds the same to the height, so the
    // bottom edge stays where a two-line balloon has it. A shorter text still gets two lines.
    const TextExtent extent = MeasureText(text);
    const int lines = std::max(extent.lines, kLeastLines);
    return {0, two_line_top - (lines - kLeastLines) * kDefaultLineHeight,
            extent.columns * kNarrowGlyphWidth + 2 * kCornerSize, lines * kDefaultLineHeight + kCornerSize};
}

void DrawBalloon(DrawContext context, const Rect& body, Point tail, ByteSpan tail_art, std::string_view text) {
    const ScreenUpdateBatch batch;
    const Rect inner = InsetRect(body, kCornerSize);
    // The two bars cross and leave four 8 x 8 squares bare at the corners, which the corner
    // pictures then fill.
    context.FillRect({inner.x, body.y, inner.w, body.h}, colour::kWhite);
    context.FillRect({body.x, inner.y, body.w, inner.h}, colour::kWhite);
    auto corner = kCornerArt.begin();
    // Rows outside and columns inside: this visits top left, top right, bottom left and bottom
    // right, as kCornerArt lists them.
    for (const int y : {body.y, inner.Bottom()}) {
        for (const int x : {body.x, inner.Right()}) {
            context.DrawMonoImage({x, y, kCornerSize, kCornerSize}, *corner++, colour::kWhite);
        }
    }
    context.DrawMonoImage(RectFromPoints(tail, kTailSize), tail_art, colour::kWhite);

    context.SetWindowTextDefaults();
    context.SetTextColours(colour::kInk, colour::kWhite);
    context.DrawTextAt(body.Position() + kTextOffset, text);
}

}  // namespace

void DrawTextBalloonLeft(const DrawContext& context, Point anchor, std::string_view text) {
    Rect body = BodyFor(text, anchor.y);
    // The tail fills the 16 pixels between the anchor and the body.
    body.x = anchor.x + kTailSize.x;
    DrawBalloon(context, body, {anchor.x, anchor.y + kTailDrop}, kLeftTailArt, text);
}

void DrawTextBalloonRight(const DrawContext& context, Point anchor, std::string_view text) {
    // With the anchor at x 100, the tail covers 92 to 108 and the body ends at 92.
    const Point tail{anchor.x + kRightTailOverhang - kTailSize.x, anchor.y + kTailDrop};
    Rect body = BodyFor(text, anchor.y);
    body.x = tail.x - body.w;
    DrawBalloon(context, body, tail, kRightTailArt, text);
}

}  // namespace tessaral
