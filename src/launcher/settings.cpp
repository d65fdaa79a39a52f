/*
 * Reads and writes numbers under the user's settings key; a read can write too.
 */
#include "launcher/settings.h"

namespace tessaral {

std::uint32_t ReadSettingDword(platform::System& system, std::string_view name, std::uint32_t fallback) {
    const std::optional<platform::RegistryValue> value = system.ReadRegistry(kSettingsKey, name);
    if (value && std::holds_alternative<std::uint32_t>(*value)) return std::get<std::uint32_t>(*value);
    // Stores the fallback, so the next read can find it. A failed write is ignored: the caller
    // gets the fallback anyway.
    WriteSettingDword(system, name, fallback);
    return fallback;
}

bool WriteSettingDword(platform::System& system, std::string_view name, std::uint32_t value) {
    return system.WriteRegistry(kSettingsKey, name, value);
}

}  // namespace tessaral
