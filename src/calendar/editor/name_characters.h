// The characters that a name can be composed of, grouped by their number of strokes, and the name being composed.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tessaral {

inline constexpr int kNameGroupCount = 20;
inline constexpr int kNameLength = 4;
inline constexpr int kBig5CharacterBytes = 2;

std::string_view GetNameGroupLabel(int group);
/// Two Big5 bytes for each character of the group: the common ones, then the rare ones.
std::string ListNameGroupCharacters(int group);

class NameField {
public:
    /// The cursor stands after the last character, or on it when the name is full.
    explicit NameField(std::string name);

    const std::string& Text() const { return text_; }
    /// kNameLength once the last place has been filled.
    int Cursor() const { return cursor_; }

    void EnterNameCharacter(std::string_view character);
    void DeleteNameCharacter();

private:
    int Length() const { return static_cast<int>(text_.size()) / kBig5CharacterBytes; }

    std::string text_;
    int cursor_;
};

}  // namespace tessaral
