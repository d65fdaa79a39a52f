// The machine that the program runs on, as one interface with two back ends: desktop/ and headless/.
// All texts and paths of this layer are UTF-8.
#pragma once

#include "platform/audio.h"
#include "platform/dialogs.h"
#include "platform/display.h"
#include "platform/events.h"
#include "platform/system.h"
#include "platform/video.h"

namespace tessaral::platform {

/// A host is the current one from its construction to its destruction.
class Host {
public:
    Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;
    virtual ~Host();

    virtual Display& GetDisplay() = 0;
    virtual EventSource& GetEvents() = 0;
    virtual Audio& GetAudio() = 0;
    virtual Video& GetVideo() = 0;
    virtual Dialogs& GetDialogs() = 0;
    virtual System& GetSystem() = 0;

private:
    Host* previous_;
};

/// The newest living host. Where none was made (tools, tests of the rules) a plain headless one stands in.
Host& GetHost();

}  // namespace tessaral::platform
