/*
 * Holds the tables that say which figure pictures exist, what shape they have and which of them a
 * scene loads. kSetsOfLooks decides which cells there are, and ListCells puts them in the
 * archive's order, so that a cell's position in the list is its entry number. GetSpriteGroup
 * filters that same list by the rows of kGroupRows. A change to kSetsOfLooks therefore moves the
 * numbers of all cells behind it.
 */
#include "ui/scenes/sprite_sets.h"

#include <algorithm>
#include <array>
#include <initializer_list>

namespace tessaral {
namespace {

/// One number, or all from `first` to `last`.
struct Run {
    // Implicit, so that the tables can mix bare numbers with runs. {14, 17} as Numbers means just
    // those two, while Run{14, 17} also takes in 15 and 16.
    constexpr Run(int only) : first(only), last(only) {}  // NOLINT(google-explicit-constructor)
    constexpr Run(int from, int to) : first(from), last(to) {}

    int first;
    int last;
};

class Numbers {
public:
    constexpr Numbers(std::initializer_list<Run> runs) {
        for (const Run& run : runs) {
            // Both ends belong to the run. In a constexpr table a number beyond the array fails to
            // compile.
            for (int number = run.first; number <= run.last; ++number) members_[number] = true;
        }
    }

    // The range check lets callers pass set numbers straight from a scene's data.
    constexpr bool Has(int number) const { return number >= 0 && number < kSpriteSetCount && members_[number]; }

private:
    std::array<bool, kSpriteSetCount> members_{};
};

struct SpecialSets {
    Numbers sets;
    SpriteSet shape;
};

// Only the sets that differ from the default of 32 x 48 pixels and 4 frames. Set 37 has 3 frames,
// so its frame numbers 0 to 2 are as stored and 3 to 5 mirrored.
constexpr SpecialSets kSpecialSets[] = {
    {{2, 20, 27, 28, 48}, {kFigureSize, 8}},
    {{34}, {kFigureSize, 7}},
    {{35, 38, 39, 42, 52}, {kFigureSize, 2}},
    {{36, 54}, {kFigureSize, 5}},
    {{37}, {{64, 48}, 3}},
    {{41, 51}, {kFigureSize, 1}},
    {{53}, {{40, 48}, 2}},
    {{55}, {{40, 48}, 11}},
    {{57}, {{48, 32}, 5}},
    {{60}, {kFigureSize, 6}},
    {{62}, {{48, 48}, 16}},
    {{63, 64}, {{48, 48}, 10}},
    {{65}, {kFigureSize, 3}},
};

// Indexed by look. Set 0 is in all ten rows and fills entries 0 to 9; set 1 is in the first six
// and fills 10 to 15, so set 2 begins at 16.
constexpr std::array<Numbers, kLookCount> kSetsOfLooks = {{
    {Run{0, 21}, Run{24, 26}, 30, 32, Run{34, 43}, 58, 59},
    {Run{0, 19}, Run{38, 43}, 60},
    {Run{0, 4}, Run{13, 16}, Run{21, 29}, 31, 33, Run{43, 45}},
    {Run{0, 4}, Run{13, 16}, Run{21, 23}, Run{25, 29}, 31, 33, Run{43, 45}},
    {Run{0, 4}, Run{13, 16}, Run{21, 23}, Run{25, 29}, 31, 33, Run{43, 45}},
    {Run{0, 12}, Run{15, 17}, Run{38, 45}},
    {0, Run{46, 50}},
    {0, 43, Run{51, 57}, 65},
    {0, 13, Run{61, 64}},
    {0},
}};

constexpr Numbers kOfficers{0, 1};
constexpr Numbers kOfficersAndSoldier{0, 1, 5};
constexpr Numbers kCommoners{2, 3, 4};
constexpr Numbers kOfficersAndCommoners{Run{0, 4}};
constexpr Numbers kWarriorAndCommoners{0, 2, 3, 4};
// The first six looks only; rows that need look 6, 7 or 8 give it by number.
constexpr Numbers kEverybody{Run{0, 5}};

/// Each of the sets in each of the looks.
struct GroupRow {
    int group;
    Numbers sets;
    Numbers looks;
};

// Rows with the same group add up. Group 0 has 1 x 3, 4 x 6 and 2 x 2 cells, 31 in all. A pair
// counts only if kSetsOfLooks has it too.
constexpr GroupRow kGroupRows[] = {
    {0, {0}, kOfficersAndSoldier},
    {0, {Run{1, 4}}, kEverybody},
    {0, {14, 17}, kOfficers},

    {1, {0, 5, 6, 8, 9, 11, 12, 15}, kOfficersAndSoldier},
    {1, {18, 19}, kOfficers},
    {1, {65}, {7}},

    {2, {Run{0, 4}, 12, 16, 43}, kOfficersAndSoldier},
    {2, {13, 14}, kOfficers},

    {3, {Run{0, 4}, Run{12, 16}}, kOfficers},
    {3, {25}, {0}},

    {4, {0, Run{5, 12}, 15}, kOfficersAndSoldier},
    {4, {13, 14}, kOfficers},
    {4, {65}, {7}},

    {5, {0, 2, 13, 14}, kOfficers},
    {5, {20}, {0}},
    {5, {22, 23, 43, 44, 45}, kCommoners},

    {6, {0, 1, 12, 13, 25, 26}, {0}},
    {6, {46, 47}, {6}},

    {7, {0, 2, 3, 13}, kOfficersAndCommoners},
    {7, {21}, kWarriorAndCommoners},

    {8, {0}, kWarriorAndCommoners},
    {8, {Run{1, 4}, 29, 31, 33}, kCommoners},
    {8, {30, 32}, {0}},

    {9, {0}, kWarriorAndCommoners},
    {9, {29}, kCommoners},
    {9, {Run{34, 37}}, {0}},

    {10, {Run{38, 42}}, kOfficersAndSoldier},

    {11, {0, 3, 4}, kOfficersAndSoldier},
    {11, {21, 22, 23, 44, 45}, kCommoners},
    {11, {43}, kEverybody},
    {11, {46, 47, 48}, {6}},

    {12, {0}, {0, 1, 8}},
    {12, {13, 61, 63, 64}, {8}},
    {12, {25, 58, 59}, {0}},
    {12, {Run{51, 57}, 65}, {7}},
    {12, {60}, {1}},

    {13, {0, 2, 3, 4}, kOfficersAndCommoners},
    {13, {1}, kOfficers},
    {13, {13, 16}, kCommoners},

    {14, {Run{0, 4}, 12}, kOfficersAndSoldier},
    {14, {51, 52, 53, 54, 56}, {7}},
};

std::vector<SpriteCell> ListCells() {
    std::vector<SpriteCell> cells;
    // Sets outside and looks inside: this nesting is the order of the archive, and swapping the
    // loops would give nearly every cell another entry.
    for (int set = 0; set < kSpriteSetCount; ++set) {
        for (int look = 0; look < kLookCount; ++look) {
            if (kSetsOfLooks[look].Has(set)) cells.push_back({set, look});
        }
    }
    return cells;
}

}  // namespace

SpriteSet GetSpriteSet(int set) {
    for (const SpecialSets& special : kSpecialSets) {
        if (special.sets.Has(set)) return special.shape;
    }
    // Any number not in the table, even one outside the range of sets, gets the default shape.
    return {};
}

const std::vector<SpriteCell>& AllSpriteCells() {
    // Built at the first call and kept, so the reference stays valid while the program runs
    // normally.
    static const std::vector<SpriteCell> cells = ListCells();
    return cells;
}

std::optional<int> FindCellNumber(SpriteCell cell) {
    const std::vector<SpriteCell>& cells = AllSpriteCells();
    const auto found = std::find(cells.begin(), cells.end(), cell);
    if (found == cells.end()) return std::nullopt;
    // The distance from the start of the list is the entry number.
    return static_cast<int>(found - cells.begin());
}

std::vector<SpriteCell> GetSpriteGroup(int group) {
    std::vector<SpriteCell> cells;
    for (const SpriteCell& cell : AllSpriteCells()) {
        const auto has_cell = [&](const GroupRow& row) {
            return row.group == group && row.sets.Has(cell.set) && row.looks.Has(cell.look);
        };
        // Asking once for each cell, and not for each row, keeps a cell from being listed twice
        // when rows overlap.
        if (std::any_of(std::begin(kGroupRows), std::end(kGroupRows), has_cell)) cells.push_back(cell);
    }
    return cells;
}

}  // namespace tessaral
