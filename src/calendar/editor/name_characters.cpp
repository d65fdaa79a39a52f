/*
 * Builds the character lists of the name picker from ranges of Big5 codes and keeps the name while
 * it is typed. A group's list is its common run, its rare run and then the characters moved into
 * it, with invalid codes, second copies and moved characters left out of the runs. NameField cuts
 * its text at the cursor before it adds a character, so the cursor never stands beyond the text.
 */
#include "calendar/editor/name_characters.h"

#include <algorithm>
#include <array>

#include "framework/text/big5.h"

namespace tessaral {
namespace {

/// Big5 orders its characters by strokes twice over: first the common ones, then the rare ones.
struct NameGroup {
    std::string_view label;
    int first_common;
    int last_common;
    // The defaults make an empty run, as 1 is already past 0, for a group that has no rare
    // characters.
    int first_rare = 1;
    int last_rare = 0;
};

constexpr std::array<NameGroup, kNameGroupCount> kNameGroups = {{
    {"英文數字"_big5, 0xA2AF, 0xA343},
    {"四劃內"_big5, 0xA440, 0xA4FD, 0xC940, 0xC962},
    {"五劃"_big5, 0xA4FE, 0xA5DF, 0xC963, 0xC9AA},
    {"六劃"_big5, 0xA5E0, 0xA6E9, 0xC9AB, 0xCA59},
    {"七劃"_big5, 0xA6EA, 0xA8C2, 0xCA5A, 0xCBB0},
    {"八劃"_big5, 0xA8C3, 0xAB44, 0xCBB1, 0xCDDC},
    {"九劃"_big5, 0xAB45, 0xADBB, 0xCDDD, 0xD0C7},
    {"十劃"_big5, 0xADBC, 0xB0AD, 0xD0C8, 0xD44A},
    {"十一劃"_big5, 0xB0AE, 0xB3C2, 0xD44B, 0xD850},
    {"十二劃"_big5, 0xB3C3, 0xB6C2, 0xD851, 0xDCB0},
    {"十三劃"_big5, 0xB6C3, 0xB9AB, 0xDCB1, 0xE0EF},
    {"十四劃"_big5, 0xB9AC, 0xBBF4, 0xE0F0, 0xE4E5},
    {"十五劃"_big5, 0xBBF5, 0xBEA6, 0xE4E6, 0xE8F3},
    {"十六劃"_big5, 0xBEA7, 0xC074, 0xE8F4, 0xECB8},
    {"十七劃"_big5, 0xC075, 0xC24E, 0xECB9, 0xEFB6},
    {"十八劃"_big5, 0xC24F, 0xC35E, 0xEFB7, 0xF1EA},
    {"十九劃"_big5, 0xC35F, 0xC454, 0xF1EB, 0xF3FC},
    {"二十劃"_big5, 0xC455, 0xC4D6, 0xF3FD, 0xF5BF},
    {"二十一劃"_big5, 0xC4D7, 0xC56A, 0xF5C0, 0xF6D5},
    {"其他國字"_big5, 0xC56B, 0xC6A1, 0xF6D6, 0xF9D5},
}};

/// Characters that Big5 files under the wrong number of strokes; each is shown at the end of its true group.
struct MovedCharacter {
    int code;
    // An index into kNameGroups, counted from 0.
    int group;
};

constexpr std::array<MovedCharacter, 16> kMovedCharacters = {{
    {0xACFE, 7},
    {0xBE52, 11},
    {0xC2CB, 14},
    {0xC456, 16},
    {0xC9BE, 2},
    {0xCAF7, 3},
    {0xD77A, 9},
    {0xEBF1, 12},
    {0xECDE, 13},
    {0xEEEB, 15},
    {0xF056, 14},
    {0xF0CB, 13},
    {0xF16B, 16},
    {0xF268, 17},
    {0xF4B5, 16},
    {0xF663, 17},
}};

/// Big5 holds two characters twice; these are the second copies.
constexpr std::array kDuplicateCodes = {0xC94A, 0xDDFC};

// A run passes through codes that are no characters wherever the trail byte leaves its two ranges:
// after 0xA4FE come 0xA4FF to 0xA53F, all skipped, and then 0xA540.
bool IsShownInPlace(int code) {
    const int trail = code & 0xFF;
    const bool is_character = (trail >= 0x40 && trail <= 0x7E) || (trail >= 0xA1 && trail <= 0xFE);
    return is_character && std::find(kDuplicateCodes.begin(), kDuplicateCodes.end(), code) == kDuplicateCodes.end() &&
           std::none_of(kMovedCharacters.begin(), kMovedCharacters.end(),
                        [code](const MovedCharacter& moved) { return moved.code == code; });
}

}  // namespace

std::string_view GetNameGroupLabel(int group) { return kNameGroups[group].label; }

std::string ListNameGroupCharacters(int group) {
    std::string characters;
    const auto append = [&characters](int code) {
        // Big5 puts the lead byte first: 0xA440 is stored as 0xA4, 0x40.
        characters += {static_cast<char>(code >> 8), static_cast<char>(code)};
    };
    const auto append_run = [&append](int first, int last) {
        for (int code = first; code <= last; ++code) {
            if (IsShownInPlace(code)) append(code);
        }
    };
    append_run(kNameGroups[group].first_common, kNameGroups[group].last_common);
    append_run(kNameGroups[group].first_rare, kNameGroups[group].last_rare);
    for (const MovedCharacter& moved : kMovedCharacters) {
        if (moved.group == group) append(moved.code);
    }
    return characters;
}

// Two characters put the cursor at 2, but a full four put it at 3, so the next character typed
// replaces the last.
NameField::NameField(std::string name) : text_(std::move(name)), cursor_(std::min(Length(), kNameLength - 1)) {}

void NameField::EnterNameCharacter(std::string_view character) {
    if (cursor_ == kNameLength) return;
    text_.resize(cursor_ * kBig5CharacterBytes);
    text_ += character;
    ++cursor_;
}

void NameField::DeleteNameCharacter() {
    // The text now ends at the cursor, and an empty name stays empty.
    cursor_ = std::max(Length() - 1, 0);
    text_.resize(cursor_ * kBig5CharacterBytes);
}

}  // namespace tessaral
