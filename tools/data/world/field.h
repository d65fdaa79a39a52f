// A value of a TOML source that knows where it stands, so that whatever is wrong with it is told with file and line.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <toml++/toml.h>

#include "tools/data/common/data_error.h"

namespace tessaral::tools {

/// Every accessor throws DataError when the value is not what it asks for.
class Field {
public:
    static Field ReadFile(const std::filesystem::path& path);

    SourcePlace place() const;
    [[noreturn]] void Fail(const std::string& reason) const;

    int Number(int min, int max) const;
    bool Flag() const;
    std::string Text() const;
    std::string Big5Text(std::size_t max_bytes) const;
    /// The words of a text, separated by blanks.
    std::vector<std::string> Words() const;

    std::vector<Field> Items() const;
    std::vector<Field> Items(std::size_t count) const;

    Field operator[](std::string_view key) const;
    std::optional<Field> Find(std::string_view key) const;
    std::vector<std::pair<std::string, Field>> Entries() const;
    /// Catches the misspelt key, which would otherwise pass for an optional one left out.
    void AllowOnly(std::initializer_list<std::string_view> keys) const;

    // An optional key that is missing reads as false or empty.
    bool FlagOf(std::string_view key) const;
    std::vector<Field> ItemsOf(std::string_view key) const;
    std::vector<std::pair<std::string, Field>> EntriesOf(std::string_view key) const;

private:
    Field(std::shared_ptr<const toml::table> file, const toml::node& node) : file_(std::move(file)), node_(&node) {}

    const toml::table& Table() const;

    std::shared_ptr<const toml::table> file_;
    const toml::node* node_;
};

}  // namespace tessaral::tools
