// The registry's values, and their form in a settings file: one a line, a number or a text in quotes.
//
//     HKEY_CURRENT_USER\Software\Maker\Product\Count=7
//     HKEY_CURRENT_USER\Software\Maker\Product\Name="text"
#pragma once

#include <map>

#include "platform/system.h"

namespace tessaral::platform {

class Registry {
public:
    /// Lines of any other form are passed over; of two lines for one value the later holds.
    static Registry Parse(const std::string& text);
    std::string ToText() const;

    std::optional<RegistryValue> Read(std::string_view key, std::string_view name) const;
    void Write(std::string_view key, std::string_view name, const RegistryValue& value);

private:
    std::map<std::string, RegistryValue> values_;
};

}  // namespace tessaral::platform
