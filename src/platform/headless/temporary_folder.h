// A folder of one's own, for a game's files or a tool's output, that leaves nothing behind.
#pragma once

#include <string>

namespace tessaral::platform {

/// An empty folder that is removed, with all that is in it, at the end of the object's life.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

}  // namespace tessaral::platform
