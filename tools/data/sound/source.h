// Reading the TOML sources of music and effects, with errors that name file and line.
#pragma once

#include <toml++/toml.h>

#include <stdexcept>
#include <string>

#include "tools/data/sound/instruments.h"

namespace tessaral::tools::sound {

// Reads TOML sources and stops at the first fault with a std::runtime_error that gives path, line
// and reason. FailAt builds that message for the other functions. Callers load a table with
// ReadSource and then fetch nodes and values by key; references they get point into that table, so
// it must outlive them.
[[noreturn]] inline void FailAt(const toml::source_region& where, const std::string& reason) {
    throw std::runtime_error((where.path ? *where.path : "") + ":" + std::to_string(where.begin.line) +
                             ": error: " + reason);
}

inline toml::table ReadSource(const std::string& path) {
    try {
        return toml::parse_file(path);
    } catch (const toml::parse_error& error) {
        // Gives syntax errors the same form as faults found later in the values.
        FailAt(error.source(), std::string(error.description()));
    }
}

/// The node as a toml::table or toml::array.
template <typename Kind>
const Kind& As(const toml::node& node) {
    const Kind* value = node.as<Kind>();
    if (value == nullptr) FailAt(node.source(), "this is the wrong kind of value");
    return *value;
}

inline const toml::node& Required(const toml::table& table, std::string_view key) {
    const toml::node* node = table.get(key);
    // A missing key has no place of its own, so the error names that of the table.
    if (node == nullptr) FailAt(table.source(), "'" + std::string(key) + "' is missing");
    return *node;
}

template <typename Value>
Value RequiredValue(const toml::table& table, std::string_view key) {
    const toml::node& node = Required(table, key);
    const std::optional<Value> value = node.value<Value>();
    // Here the key exists, so the error can point at the value itself.
    if (!value) FailAt(node.source(), "'" + std::string(key) + "' has the wrong kind of value");
    return *value;
}

/// Plays the instrument that the source names at `where`.
inline Samples PlayNamed(const toml::node& where, const std::string& instrument, const Tone& tone, Noise& noise) {
    std::optional<Samples> sound = PlayInstrument(instrument, tone, noise);
    // An empty result means that the name is unknown; `where` serves only to place the error.
    if (!sound) FailAt(where.source(), "there is no instrument '" + instrument + "'");
    return std::move(*sound);
}

}  // namespace tessaral::tools::sound
