/*
 * Keeps the 256 colours in `color_table` and sends a copy to the display after each change. The
 * held range blackens entries in that copy alone, which is how hidden colours survive. The
 * component shift is applied when triplets are read and undone when they are made from the table,
 * so a fade blends in the caller's own units. A fade is a series of `SetPaletteEntries` calls with
 * a wait after each.
 */
#include "framework/graphics/palette.h"

#include <algorithm>
#include <array>

#include "framework/base/run_state.h"
#include "framework/graphics/color_mode.h"
#include "framework/timing/clock.h"
#include "platform/host.h"

namespace tessaral {
namespace {

using platform::Color;
using platform::kPaletteSize;
using platform::Palette;

constexpr int kFirstGameEntry = 10;
constexpr int kEndOfGameEntries = 246;
constexpr int kEndOf16Colors = 32;
constexpr int kNibbleShift = 4;

// clang-format off
constexpr std::array<Color, kFirstGameEntry> kLowSystemColors = {{
    {0, 0, 0},     {128, 0, 0},   {0, 128, 0},     {128, 128, 0},   {0, 0, 128},
    {128, 0, 128}, {0, 128, 128}, {192, 192, 192}, {192, 220, 192}, {166, 202, 240},
}};
constexpr std::array<Color, kPaletteSize - kEndOfGameEntries> kHighSystemColors = {{
    {255, 251, 240}, {160, 160, 164}, {128, 128, 128}, {255, 0, 0},   {0, 255, 0},
    {255, 255, 0},   {0, 0, 255},     {255, 0, 255},   {0, 255, 255}, {255, 255, 255},
}};
constexpr std::array<Color, 16> kInitial16Colors = {{
    {0, 0, 0},       {0, 0, 160},   {160, 0, 0},   {160, 0, 160},
    {0, 160, 0},     {0, 160, 160}, {160, 160, 0}, {160, 160, 160},
    {128, 128, 128}, {0, 0, 255},   {255, 0, 0},   {255, 0, 255},
    {0, 255, 0},     {0, 255, 255}, {255, 255, 0}, {255, 255, 255},
}};
// clang-format on

/// Groups of eight entries of rising brightness: a grey, then the mixtures of blue, red and green.
constexpr Color RampColor(int entry) {
    // Entry 35 is 32 + 3, so its blue and red are 35 | 7 = 39 and its green is 0. Entry 40 has
    // mixture 0 and becomes the grey 40, 40, 40.
    constexpr int kBlue = 1;
    constexpr int kRed = 2;
    constexpr int kGreen = 4;
    constexpr int kWhite = kBlue | kRed | kGreen;
    const int mixture = entry & kWhite;
    const auto level = [&](int component) {
        if (mixture == 0) return static_cast<std::uint8_t>(entry);
        return static_cast<std::uint8_t>((mixture & component) != 0 ? entry | kWhite : 0);
    };
    return {level(kRed), level(kGreen), level(kBlue)};
}

constexpr Palette InitialColors() {
    Palette colors;
    // The ramp has to come first: it fills the whole table, and the three fixed sets then
    // overwrite entries 0..9, 16..31 and 246..255.
    for (int entry = 0; entry < kPaletteSize; ++entry) colors[entry] = RampColor(entry);
    std::copy(kLowSystemColors.begin(), kLowSystemColors.end(), colors.begin());
    std::copy(kInitial16Colors.begin(), kInitial16Colors.end(), colors.begin() + kFirstColorPixel);
    std::copy(kHighSystemColors.begin(), kHighSystemColors.end(), colors.begin() + kEndOfGameEntries);
    return colors;
}

RunState<Palette> color_table{InitialColors()};
RunState<int> component_shift{kNibbleShift};
/// The entries that show the game's colours.
RunState<int> first_held{0};
RunState<int> end_of_held{kPaletteSize};

int EntryOfIndex(int index) { return GetColorMode() == ColorMode::k256Colors ? index : index + kFirstColorPixel; }

/// `count` cut to the triplets that there are, and to the last entry that the game may change.
int UsableCount(int first, int count, ByteSpan triplets) {
    // A negative index selects nothing. Otherwise the room before entry 246 is a limit too: index
    // 240 leaves 6 entries in the 256-colour mode, and index 0 leaves 230 outside it.
    if (first < 0) return 0;
    const int available = static_cast<int>(triplets.size() / kBytesPerTriplet);
    return std::max(0, std::min({count, available, kEndOfGameEntries - EntryOfIndex(first)}));
}

void ShowColors() {
    Palette shown = *color_table;
    // The loop skips the system's entries, so they keep their colours whatever range is held.
    for (int entry = kFirstGameEntry; entry < kEndOfGameEntries; ++entry) {
        if (entry < *first_held || entry >= *end_of_held) shown[entry] = {};
    }
    platform::GetHost().GetDisplay().SetPalette(shown);
}

// Gives back what `SetPaletteEntries` would read, in the same component order and width. With
// 4-bit components the low four bits are lost, so 192 comes out as 12.
Bytes CurrentTriplets(int first, int count) {
    ByteWriter triplets;
    for (int index = first; index < first + count; ++index) {
        const Color color = (*color_table)[EntryOfIndex(index)];
        for (const int component : {color.blue, color.red, color.green})
            triplets.WriteU8(component >> *component_shift);
    }
    return triplets.Take();
}

}  // namespace

void SetPaletteComponentWidth(ComponentWidth width) {
    *component_shift = width == ComponentWidth::k4Bits ? kNibbleShift : 0;
}

void SetPaletteEntries(int first, int count, ByteSpan triplets) {
    // When nothing is usable, `end` equals the first entry and no triplet is read, but the palette
    // is still shown.
    const int end = EntryOfIndex(first) + UsableCount(first, count, triplets);
    ByteReader reader(triplets);
    const auto read_component = [&reader] { return static_cast<std::uint8_t>(reader.ReadU8() << *component_shift); };
    for (int entry = EntryOfIndex(first); entry < end; ++entry) {
        Color color;
        // Separate statements fix the order of the reads. They are made for system entries too,
        // which keep their colours, so that the following triplets stay in step.
        color.blue = read_component();
        color.red = read_component();
        color.green = read_component();
        if (entry >= kFirstGameEntry) (*color_table)[entry] = color;
    }
    ShowColors();
}

// Every step blends from the start colours and not from the step before, so rounding does not add
// up and the last step gives the target exactly. From 0 to 15 in 4 steps the values are 3, 7, 11
// and 15. With no steps the palette stays as it is.
void FadePaletteToTable(int first, int count, ByteSpan triplets, int steps, int wait) {
    // Cutting the count first keeps `start` no longer than `triplets`, which the blend indexes in
    // parallel.
    count = UsableCount(first, count, triplets);
    const Bytes start = CurrentTriplets(first, count);
    Bytes blend(start.size());
    for (int step = 1; step <= steps; ++step) {
        for (std::size_t i = 0; i < blend.size(); ++i) {
            blend[i] = static_cast<std::uint8_t>((triplets[i] * step + start[i] * (steps - step)) / steps);
        }
        SetPaletteEntries(first, count, blend);
        Delay60(wait);
    }
}

// Outside the 256-colour mode the range ends at entry 32 at the latest, so index 0 with a count of
// 16 or more holds entries 16..31.
void SetPaletteRange(int first, int count) {
    *first_held = EntryOfIndex(first);
    *end_of_held =
        std::min(*first_held + count, GetColorMode() == ColorMode::k256Colors ? kPaletteSize : kEndOf16Colors);
    ShowColors();
}

void BuildColorTable() {
    *color_table = InitialColors();
    *first_held = 0;
    *end_of_held = kPaletteSize;
    ShowColors();
}

const Palette& GetColorTable() { return *color_table; }

}  // namespace tessaral
