// A name by which our processes find one another. It is a socket that has no file, so it vanishes with its process
// however that ends. Names are private to one user on one display.
#pragma once

#include <string_view>

namespace tessaral::platform {

class Beacon {
public:
    /// If another process holds the name already, it keeps it.
    explicit Beacon(std::string_view name);
    Beacon(const Beacon&) = delete;
    Beacon& operator=(const Beacon&) = delete;
    ~Beacon();

    /// Whether somebody has called since the last time.
    bool TakeCall() const;

private:
    int socket_;
};

/// False when no process holds the name.
bool CallBeacon(std::string_view name);

}  // namespace tessaral::platform
