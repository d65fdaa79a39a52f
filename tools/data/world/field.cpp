/*
 * Gives checked access to a parsed TOML file, where any mismatch throws a DataError with the place
 * of the offending node. A field pairs a node with shared ownership of the whole file, and fields
 * made from it share the same file. So a field stays valid after the one it came from is gone.
 * Lookups by key go through Table and Find, and the typed readers check the kind of a node before
 * they take its value.
 */
#include "tools/data/world/field.h"

#include <algorithm>
#include <iterator>
#include <sstream>

#include "framework/text/big5.h"
#include "tools/data/common/files.h"

namespace tessaral::tools {

namespace {

SourcePlace PlaceOf(const toml::source_region& region) {
    // A region without a path gets an empty one.
    return {region.path ? *region.path : "", static_cast<int>(region.begin.line)};
}

}  // namespace

Field Field::ReadFile(const std::filesystem::path& path) {
    try {
        const auto file = std::make_shared<const toml::table>(toml::parse(ReadTextFile(path), path.string()));
        // The first part owns the table, the second refers to its root.
        return {file, *file};
    } catch (const toml::parse_error& error) {
        throw DataError(PlaceOf(error.source()), std::string(error.description()));
    }
}

SourcePlace Field::place() const { return PlaceOf(node_->source()); }

void Field::Fail(const std::string& reason) const { throw DataError(place(), reason); }

int Field::Number(int min, int max) const {
    const auto* number = node_->as_integer();
    // The range is checked on the wide integer of the TOML library, before the cast could cut it
    // short. A number with a decimal point is no integer and fails too.
    if (!number || number->get() < min || number->get() > max) {
        Fail("expected a number from " + std::to_string(min) + " to " + std::to_string(max));
    }
    return static_cast<int>(number->get());
}

bool Field::Flag() const {
    if (!node_->is_boolean()) Fail("expected true or false");
    return node_->as_boolean()->get();
}

std::string Field::Text() const {
    if (!node_->is_string()) Fail("expected a text");
    return node_->as_string()->get();
}

std::string Field::Big5Text(std::size_t max_bytes) const {
    const auto text = ToBig5(Text());
    if (!text) Fail(Text() + " has a character that Big5 lacks");
    // The limit counts bytes after conversion. A Chinese character takes two in Big5, so a limit
    // of 4 admits two of them.
    if (text->size() > max_bytes) Fail(Text() + " is longer than " + std::to_string(max_bytes) + " bytes");
    return *text;
}

std::vector<std::string> Field::Words() const {
    std::istringstream text(Text());
    // Splits at any run of white space; a blank text gives an empty list.
    return {std::istream_iterator<std::string>(text), {}};
}

std::vector<Field> Field::Items() const {
    if (!node_->is_array()) Fail("expected a list");
    std::vector<Field> items;
    for (const toml::node& item : *node_->as_array()) items.push_back({file_, item});
    return items;
}

std::vector<Field> Field::Items(std::size_t count) const {
    auto items = Items();
    if (items.size() != count) Fail("expected a list of " + std::to_string(count));
    return items;
}

const toml::table& Field::Table() const {
    if (!node_->is_table()) Fail("expected a table");
    return *node_->as_table();
}

Field Field::operator[](std::string_view key) const {
    const auto field = Find(key);
    // The error stands at the table, as the missing key has no line.
    if (!field) Fail("`" + std::string(key) + "` is missing");
    return *field;
}

std::optional<Field> Field::Find(std::string_view key) const {
    const toml::node* node = Table().get(key);
    // Only a missing key gives an empty result; a field that isn't a table has already failed in
    // Table.
    if (!node) return std::nullopt;
    return Field(file_, *node);
}

std::vector<std::pair<std::string, Field>> Field::Entries() const {
    std::vector<std::pair<std::string, Field>> entries;
    for (const auto& [key, node] : Table()) entries.emplace_back(key.str(), Field(file_, node));
    // A table forgets the order in which it was written.
    std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
        // Sorting by position restores the order of the file for callers that depend on it.
        return a.second.node_->source().begin < b.second.node_->source().begin;
    });
    return entries;
}

void Field::AllowOnly(std::initializer_list<std::string_view> keys) const {
    for (const auto& [key, field] : Entries()) {
        // Entries come in file order, so the error names the first unknown key in the file, at its
        // own line.
        if (std::find(keys.begin(), keys.end(), key) == keys.end()) field.Fail("unknown key `" + key + "`");
    }
}

// A missing key counts as false, but one that is present must hold true or false.
bool Field::FlagOf(std::string_view key) const { return Find(key) && (*this)[key].Flag(); }

std::vector<Field> Field::ItemsOf(std::string_view key) const {
    // A missing list counts as an empty one; a value of another kind still fails in Items.
    if (!Find(key)) return {};
    return (*this)[key].Items();
}

std::vector<std::pair<std::string, Field>> Field::EntriesOf(std::string_view key) const {
    // Likewise, a missing table has no entries, while a value that isn't a table fails.
    if (!Find(key)) return {};
    return (*this)[key].Entries();
}

}  // namespace tessaral::tools
