/*
 * Feeds small drawings to the picture kit and compares the result pixel by pixel, as rows of
 * hexadecimal digits. Most tests share one sample kit, made of a grid file and an SVG file, and
 * draw from it with a line of markup, by name or through a sheet layout. Fault tests load and
 * render broken sources and look for the file and line in the message. The last tests place
 * pictures in the bytes of a sheet and combine finished images.
 */
#include "tools/data/picture/picture_kit.h"

#include <gmock/gmock.h>

#include <set>

#include "tools/data/picture/compose.h"
#include "tools/data/picture/lettering.h"
#include "tools/data/picture/sheet.h"

namespace tessaral::tools {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// The rows in hexadecimal digits, with a blank after each.
std::string Rows(const Image& image) {
    std::string rows;
    for (int y = 0; y < image.Height(); ++y) {
        // The string covers colours 0 to 15, with a dot for clear, so images with higher colours
        // must not come here.
        for (int x = 0; x < image.Width(); ++x) rows += ".123456789ABCDEF"[image.At(x, y)];
        rows += ' ';
    }
    return rows;
}

// The banner in the SVG file uses the flag of the grid file, so names are shared between files.
// The flag's cloth colour is left to the key, which lets the user of the drawing dye it: blue by
// default here, red where a case asks for it.
PictureKit SampleKit() {
    PictureKit kit;
    kit.AddText("small.grid",
                "// a comment\n"
                "key c = cloth\n"
                "picture flag\n"
                "#cc\n"
                "#..\n"
                "picture stripe\n"
                "rrw\n");
    kit.AddText("shapes.svg", R"(<svg fill="green" colours="cloth=blue">
        <rect id="block" width="2" height="2"/>
        <use id="banner" href="#flag"/>
        <svg id="framed" width="2" height="1"><rect width="9" height="9" fill="tan"/></svg>
    </svg>)");
    return kit;
}

// The digits are 8 ink, 9 blue, A red, B tan, C green and F white. In the mirrored banner x
// becomes 4 - x, so the row 8AA lands on columns 3 to 1 and reads .AA8. The checked red/white fill
// follows the pixels of the result, not the scaled shape, or scale(2) would give AAFF. A halo
// touches the four direct neighbours but not the diagonal ones, which leaves the corners clear.
TEST(PictureKit, DrawsExactPixels) {
    const struct {
        const char* markup;
        const char* rows;
    } cases[] = {
        {"<use href='#block' x='1'/>", ".CC. .CC. "},
        {"<use href='#block' fill='red'/>", "AA.. AA.. "},
        {"<use href='#banner'/>", "899. 8... "},
        {"<use href='#banner' colours='cloth=red' transform='translate(4 0) scale(-1 1)'/>", ".AA8 ...8 "},
        {"<use href='#framed' x='1' y='1'/>", ".... .BB. "},
        {"<rect width='2' height='1' fill='red/white' transform='scale(2)'/>", "AFAF FAFA "},
        {"<rect width='4' height='2' fill='rows(3, columns(ink, white))'/>", "3333 8F8F "},
        {"<rect width='4' height='1' fill='tile(stripe)'/>", "AAFA .... "},
        {"<rect width='4' height='2'/><rect width='1' height='1' fill='clear'/>", ".888 8888 "},
        {"<rect width='1' height='1' repeat='2' step='translate(2 1)'/>", "8... ..8. "},
        {"<rect x='1' width='1' height='1' fill='red' halo='white'/>", "FAF. .F.. "},
        {"<rect x='1' width='3' height='1' fill='red' clip-path='url(#block)'/>", ".A.. .... "},
    };
    const PictureKit kit = SampleKit();
    for (const auto& [markup, rows] : cases) EXPECT_EQ(Rows(kit.RenderMarkup(markup, 4, 2)), rows) << markup;
}

TEST(PictureKit, CurvesClipsAndBrushWritingNeverBlend) {
    const Image image = SampleKit().RenderMarkup(
        R"svg(<defs><circle id="unused" r="1"/></defs>
        <circle cx="20.3" cy="20" r="17" fill="red" stroke="ink" stroke-width="1.3"/>
        <g transform="rotate(17) scale(9.1)"><rect width="9" height="9" fill="blue" clip-path="url(#block)"/></g>
        <use href="#framed" transform="rotate(31) scale(4.3)"/><use href="#framed" x="20.4" y="30.3"/>
        <caption x="4" y="4" size="30" fill="white" stroke="ink">漢</caption>)svg",
        40, 40);
    // The set is sorted, so the colours must be listed in ascending order. Any mixed shade at an
    // edge would add a further element. Green is missing although the block is green, because a
    // clip path lends its shape and not its colour.
    EXPECT_THAT(std::set(image.Pixels().begin(), image.Pixels().end()),
                ElementsAre(kClear, colour::kInk, colour::kBlue, colour::kRed, colour::kTan, colour::kWhite));
}

TEST(PictureKit, CaptionsAreTheGamesGlyphs) {
    // The two glyphs are 16 and 8 pixels wide, so centring them on 12 makes them start at 0, where
    // Caption puts them.
    const Image image = PictureKit().RenderMarkup("<caption x='12' anchor='middle' fill='red'>金1</caption>", 24, 16);
    EXPECT_EQ(image, Caption("金1", colour::kRed));
    // Without this, two blank images would pass the comparison above.
    EXPECT_NE(image, Image(24, 16));
}

// Lines count from 1 within the text given. A name used twice is reported at its second place and
// points to the first.
TEST(PictureKit, FaultsNameFileAndLine) {
    const struct {
        const char* file;
        const char* text;
        const char* error;
    } cases[] = {
        {"a.svg", "<svg>\n<rect id='p' fill='#ff0000'/></svg>", "a.svg:2: error: \"#ff0000\" is no colour"},
        {"a.svg", "<svg>\n<rect id='p' fill='16'/></svg>", "a.svg:2: error: \"16\" is no colour"},
        {"a.svg", "<svg><g id='p'>\n\n<use href='#q'/></g></svg>", "a.svg:3: error: no drawing is called \"q\""},
        {"a.svg", "<svg>\n<use id='p' href='#p'/></svg>", "a.svg:2: error: \"p\" uses itself"},
        {"a.svg", "<svg>\n<g id='p' opacity='.5'/></svg>", "a.svg:2: error: opacity"},
        {"a.svg", "<svg><g id='p'/>\n<g id='p'/></svg>", "a.svg:2: error: \"p\" is already the name of a.svg:1"},
        {"a.svg", "<svg>\n<g></svg>", "a.svg:2: error:"},
        {"a.svg", "<svg>\n<caption id='p'>𠀀</caption></svg>", "a.svg:2: error: the font lacks"},
        {"a.grid", "picture p\n##\n###", "a.grid:3: error: this row has 3 pixels"},
        {"a.grid", "picture p\n#?", "a.grid:2: error: no key gives the letter ?"},
    };
    for (const auto& fault : cases) {
        // Loading and rendering both belong inside the lambda, since a fault may show in either
        // step.
        const auto render = [&] {
            PictureKit kit;
            kit.AddText(fault.file, fault.text);
            kit.Render("p", 4, 4);
        };
        EXPECT_THAT(render, ThrowsMessage<DataError>(HasSubstr(fault.error)));
    }
}

TEST(Sheet, PlacesDrawnAndComposedPictures) {
    // The stripe packs its pixels A, A, F into two bytes from offset 1. The dot stands for two
    // pictures two bytes apart, at 3 and 5, which are looked up as dot_0 and dot_1. Bytes that no
    // picture covers stay 0.
    const SheetPicture pictures[] = {{"stripe", 1, 3, 1, PictureForm::kPacked},
                                     {"dot", 3, 1, 1, PictureForm::kBytes, 2, 2}};
    EXPECT_THAT(BuildSheet({7, pictures}, SampleKit(), {{"dot_0", Image(1, 1, 200)}, {"dot_1", Image(1, 1, 201)}}),
                ElementsAre(0, 0xAA, 0xF0, 200, 0, 201, 0));
}

// The block at 0 reaches byte 7, where the stripe begins, and the stripe at 13 needs more than the
// three bytes left of 16. A grid picture has a size of its own, which the layout must match. The
// block is drawn at the size asked for, so its third column is clear, and colour 0 does not fit
// the three-plane form.
TEST(Sheet, RefusesWhatDoesNotFit) {
    const struct {
        std::vector<SheetPicture> pictures;
        const char* error;
    } cases[] = {
        {{{"stripe", 7, 3, 1}, {"block", 0, 2, 2}},
         "small.grid:6: error: in the layout, \"stripe\" overlaps \"block\""},
        {{{"stripe", 13, 3, 1}}, "\"stripe\" lies outside the sheet"},
        {{{"stripe", 0, 8, 1}}, "small.grid:6: error: \"stripe\" is 3 x 1, but the layout wants 8 x 1"},
        {{{"block", 0, 3, 1, PictureForm::kPlanar3}}, "shapes.svg:2: error: pixel (2, 0) has colour 0"},
        {{{"absent", 0, 1, 1}}, "no drawing is called \"absent\""},
    };
    for (const auto& fault : cases) {
        EXPECT_THAT(
            [&] {
                BuildSheet({16, fault.pictures}, SampleKit());
            },
            ThrowsMessage<DataError>(HasSubstr(fault.error)));
    }
}

TEST(Compose, OutlinesTurnsAndOverlaysAtTheEdge) {
    const Image flag = SampleKit().Render("flag", {.colours = "cloth=red"});
    // The left column, read from the bottom up, becomes the top row.
    EXPECT_EQ(Rows(TurnedClockwise(flag)), "88 .A .A ");
    Image ground(4, 3);
    // At y = -1 the flag's upper row falls off the ground, and of the lower row the one inked
    // pixel lands at (2, 0). The outline then has no row above to go to.
    Overlay(ground, flag, 2, -1);
    EXPECT_EQ(Rows(Outlined(ground, colour::kWhite)), ".F8F ..F. .... ");
}

}  // namespace
}  // namespace tessaral::tools
