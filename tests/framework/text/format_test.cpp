/*
 * Pins down Format, which works like printf but with 16-bit plain integers, a centring flag and
 * tolerance for bad formats, and the number reader TextToInt.
 */
#include "framework/text/format.h"

#include <gtest/gtest.h>

namespace tessaral {
namespace {

TEST(Format, Numbers) {
    const struct {
        const char* format;
        int value;
        const char* text;
    } cases[] = {
        {"%-5d|", 42, "42   |"}, {"%05d", -42, "-0042"},  {"%-05d|", 42, "42   |"}, {"%=5d|", 42, " 42  |"},
        {"%+d", 5, "+5"},        {"% d", 5, " 5"},        {"%+d", -5, "-5"},        {"%5.3u", 7, "  007"},
        {"%3u", 1234, "1234"},   {"%#x", 255, "0xff"},    {"%#06X", 255, "0X00FF"}, {"%#o", 8, "010"},
        {"%u", -1, "65535"},     {"%ld", 70000, "70000"}, {"%5c", 'A', "A"},        {"%d%%", 9, "9%"},
    };
    for (const auto& test : cases) EXPECT_EQ(Format(test.format, test.value), test.text) << test.format;
}

TEST(Format, Texts) {
    // Of the 5 spare columns 2 go to the left and 3 to the right.
    EXPECT_EQ(Format("%=*s|", 7, "ab"), "  ab   |");
    // A precision of zero sets no limit here, so the second text comes out whole.
    EXPECT_EQ(Format("%.2s %.0s", "abc", std::string("abc")), "ab abc");
    EXPECT_EQ(Format("%-4Fs|%04s", "ab", "ab"), "ab  |00ab");
}

TEST(Format, AFormatFromAFileCanDoNoHarm) {
    EXPECT_EQ(Format("[%s][%d][%s]", 1, "text"), "[][][]");
    // The unsupported conversion prints nothing and uses up no argument, so 3 is left for the next
    // one.
    EXPECT_EQ(Format("%n%d", 3), "3");
    EXPECT_EQ(Format("end%-5l"), "end");
    EXPECT_EQ(Format("%99999999999999999999d%*d", 1, 1 << 30, 2).size(), kMaxFormattedLength);
}

TEST(Format, ReadsNumbersWithoutValidating) {
    EXPECT_EQ(TextToInt("-12"), -12);
    EXPECT_EQ(TextToInt("012"), 10);
    EXPECT_EQ(TextToInt("0x1F"), 31);
    // Letters count as hexadecimal digits even in base ten: 15 * 10 + 15.
    EXPECT_EQ(TextToInt("ff"), 165);
}

}  // namespace
}  // namespace tessaral
