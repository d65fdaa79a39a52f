/*
 * Tells one process whether another is running, and nudges it, through datagram sockets bound to
 * agreed names. The holder binds its socket and polls it for one-byte calls. A caller sends from
 * an unbound socket, and takes delivery itself as proof that the name is held.
 */
#include "platform/desktop/beacon.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>

namespace tessaral::platform {
namespace {

int OpenSocket() { return socket(AF_UNIX, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0); }

sockaddr_un AddressOf(std::string_view name) {
    const char* display = std::getenv("DISPLAY");
    // For user 1000, name idle-42 and display :0 this gives tessaral/1000/idle-42/:0.
    const std::string text =
        "tessaral/" + std::to_string(getuid()) + '/' + std::string(name) + '/' + (display != nullptr ? display : "");
    sockaddr_un address{.sun_family = AF_UNIX};
    // The leading zero byte keeps the name out of the file system.
    text.copy(address.sun_path + 1, sizeof address.sun_path - 1);
    return address;
}

const sockaddr* Generic(const sockaddr_un& address) { return reinterpret_cast<const sockaddr*>(&address); }

}  // namespace

Beacon::Beacon(std::string_view name) : socket_(OpenSocket()) {
    const sockaddr_un address = AddressOf(name);
    // When the name is taken, bind fails and the socket stays unnamed, so TakeCall finds nothing.
    static_cast<void>(bind(socket_, Generic(address), sizeof address));
}

Beacon::~Beacon() { close(socket_); }

bool Beacon::TakeCall() const {
    char call = 0;
    return recv(socket_, &call, sizeof call, 0) > 0;
}

bool CallBeacon(std::string_view name) {
    const int caller = OpenSocket();
    const sockaddr_un address = AddressOf(name);
    const char call = 0;
    // A holder that is behind with its calls is there all the same.
    const bool is_held = sendto(caller, &call, sizeof call, 0, Generic(address), sizeof address) > 0 || errno == EAGAIN;
    // Only after errno has been read, since close may change it.
    close(caller);
    return is_held;
}

}  // namespace tessaral::platform
