/*
 * Gets the game's directory out of its uninstall entry in the registry, and joins paths.
 */
#include "launcher/installation.h"

namespace tessaral {

std::optional<std::string> FindInstallDirectory(const platform::System& system) {
    constexpr std::size_t kLongestEntry = 259;
    const std::optional<platform::RegistryValue> value = system.ReadRegistry(kUninstallKey, "UninstallString");
    const std::string* entry = value ? std::get_if<std::string>(&*value) : nullptr;
    if (entry == nullptr || entry->size() > kLongestEntry) return std::nullopt;

    const std::size_t star = entry->find('*');
    if (star == std::string::npos) return std::nullopt;
    // Searches backwards from the star, so separators after it do not count: C:\Games\*D:\x gives
    // C:\Games.
    const std::size_t separator = entry->rfind('\\', star);
    if (separator == std::string::npos) return std::nullopt;
    return entry->substr(0, separator);
}

std::string JoinPath(std::string path, std::string_view name) {
    // Adds no second separator, and none to an empty path, which would make the name absolute.
    if (!path.empty() && path.back() != '\\') path += '\\';
    path += name;
    return path;
}

}  // namespace tessaral
