// What the launcher needs of the operating system: its version, the registry, other programs and their windows.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace tessaral::platform {

struct SystemVersion {
    enum class Family { kWin32s, kWindows, kNt };

    Family family = Family::kNt;
    int major = 4;
    int minor = 0;
};

using RegistryValue = std::variant<std::uint32_t, std::string>;

using ProcessId = int;

/// Paths may be separated by '\' as well as '/', and a program's name may end in ".exe".
class System {
public:
    virtual ~System() = default;

    virtual SystemVersion Version() const = 0;
    virtual std::optional<std::string> CurrentDirectory() const = 0;
    virtual std::string SystemDirectory() const = 0;

    /// `key` is a whole path such as "HKEY_CURRENT_USER\Software\Maker\Product".
    virtual std::optional<RegistryValue> ReadRegistry(std::string_view key, std::string_view name) const = 0;
    virtual bool WriteRegistry(std::string_view key, std::string_view name, const RegistryValue& value) = 0;

    /// Starts a program without arguments and without a shell. A relative `path` is taken from the current directory.
    virtual std::optional<ProcessId> StartProgram(const std::string& path, const std::string& working_directory) = 0;
    /// Returns when the program first waits for input, or has ended.
    virtual void WaitForInputIdle(ProcessId process) = 0;

    /// Restores another process's window of that class and brings it to the front; false when there is none.
    virtual bool RaiseWindow(std::string_view window_class) = 0;
};

}  // namespace tessaral::platform
