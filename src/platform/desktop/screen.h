// The connection to the desktop, and the whole number by which all our pixels are enlarged on it.
#pragma once

#include <vector>

#include "platform/display.h"

namespace tessaral::platform {

class ScaledWindow;

class Screen {
public:
    Screen();
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;
    ~Screen();

    bool IsAvailable() const { return available_; }
    int Scale() const { return scale_; }
    const DisplayMetrics& Metrics() const { return metrics_; }

    /// Between our coordinates on the primary monitor and the desktop's own.
    Point ToDesktop(Point point) const;
    Point FromDesktop(Point point) const;

    /// The open windows, oldest first; each enters and removes itself.
    std::vector<ScaledWindow*> windows;

private:
    void Measure();

    bool available_ = false;
    int scale_ = 1;
    Point origin_;
    DisplayMetrics metrics_;
};

}  // namespace tessaral::platform
