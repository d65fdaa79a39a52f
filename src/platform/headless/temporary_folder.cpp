/*
 * Creates a uniquely named folder and deletes it with its contents on destruction.
 */
#include "platform/headless/temporary_folder.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace tessaral::platform {

TemporaryFolder::TemporaryFolder() : path_(std::filesystem::temp_directory_path() / "tessaral-XXXXXX") {
    // mkdtemp writes the unique name over the six X's in path_ itself.
    if (mkdtemp(path_.data()) == nullptr) throw std::runtime_error("cannot create " + path_);
}

TemporaryFolder::~TemporaryFolder() {
    // Taking an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace tessaral::platform
