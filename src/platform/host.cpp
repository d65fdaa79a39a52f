/*
 * Hosts form a chain in which each restores its predecessor, so they must be destroyed in the
 * reverse order of their making.
 */
#include "platform/host.h"

#include "platform/headless/headless_host.h"

namespace tessaral::platform {
namespace {

Host* current_host = nullptr;

}  // namespace

Host::Host() : previous_(current_host) { current_host = this; }

Host::~Host() { current_host = previous_; }

Host& GetHost() {
    if (current_host != nullptr) return *current_host;
    // Its constructor makes it the current host, so later calls return above.
    static HeadlessHost stand_in;
    return stand_in;
}

}  // namespace tessaral::platform
