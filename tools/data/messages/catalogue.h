// Everything that the sources define, by name and by number, across all files.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "tools/data/messages/syntax.h"

namespace tessaral::tools::messages {

/// Refers to the messages, ranges and shorthands added, which must outlive it. A clash is a `SourceError`.
class Catalogue {
public:
    void Add(const MessageDefinition& message);
    void Add(const RangeDefinition& range);
    void Add(const Shorthand& shorthand);
    void Add(const NameDefinition& name);
    /// Takes `constexpr Type kName{1}` and the enumerators of `enum class Type` from the text of a C++ header.
    void Add(const Import& import, const std::string& header_text);

    /// Each gives null when there is none.
    const MessageDefinition* FindMessage(const std::string& name) const;
    const MessageDefinition* FindMessage(int number) const;
    const Shorthand* FindShorthand(const std::string& name) const;
    /// A name of the wanted type is preferred to a namesake of another.
    const NameDefinition* FindName(const std::string& name, Type wanted) const;

private:
    void ClaimConstant(const std::string& name, Location where);

    std::map<std::string, Location> constants_;  ///< Messages and ranges share one C++ namespace.
    std::map<std::string, const MessageDefinition*> messages_by_name_;
    std::map<int, const MessageDefinition*> messages_by_number_;
    std::map<std::string, const Shorthand*> shorthands_;
    std::map<std::pair<std::string, Type>, NameDefinition> names_;
    std::map<int, Location> event_bits_;
};

}  // namespace tessaral::tools::messages
