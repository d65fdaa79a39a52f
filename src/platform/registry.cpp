/*
 * Keeps all values in one map, under key and name joined by a backslash, and converts that map to
 * lines of text and back. The lines come out sorted by path, since the map is.
 */
#include "platform/registry.h"

#include <charconv>
#include <sstream>

namespace tessaral::platform {
namespace {

std::string ValuePath(std::string_view key, std::string_view name) {
    return std::string(key) + '\\' + std::string(name);
}

std::optional<RegistryValue> ParseValue(std::string_view text) {
    // The length check keeps a single quote mark from serving as both ends; two marks alone give
    // an empty text.
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"') {
        // Quote marks inside are kept as they are, with no escapes: "a"b" gives a"b.
        return std::string(text.substr(1, text.size() - 2));
    }
    std::uint32_t number = 0;
    const char* end = text.data() + text.size();
    const std::from_chars_result result = std::from_chars(text.data(), end, number);
    // The number must fill the whole text and fit 32 bits, so an empty text, 7x, -1 and 4294967296
    // are all refused.
    if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
    return number;
}

}  // namespace

Registry Registry::Parse(const std::string& text) {
    Registry registry;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        // Only the first equals sign divides the line, so a text may contain others.
        const std::size_t equals = line.find('=');
        if (equals == std::string::npos) continue;
        // A line whose value cannot be read leaves an earlier value for the same path in place.
        if (const auto value = ParseValue(line.substr(equals + 1))) registry.values_[line.substr(0, equals)] = *value;
    }
    return registry;
}

std::string Registry::ToText() const {
    std::string text;
    for (const auto& [path, value] : values_) {
        const auto* number = std::get_if<std::uint32_t>(&value);
        text += path + '=' + (number ? std::to_string(*number) : '"' + std::get<std::string>(value) + '"') + '\n';
    }
    return text;
}

std::optional<RegistryValue> Registry::Read(std::string_view key, std::string_view name) const {
    const auto found = values_.find(ValuePath(key, name));
    if (found == values_.end()) return std::nullopt;
    return found->second;
}

void Registry::Write(std::string_view key, std::string_view name, const RegistryValue& value) {
    values_[ValuePath(key, name)] = value;
}

}  // namespace tessaral::platform
