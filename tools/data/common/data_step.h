// The main function of a step that is run as `TOOL DATA_FOLDER GAME_FOLDER`.
#pragma once

#include <filesystem>

namespace tessaral::tools {

struct DataFolders {
    std::filesystem::path data;
    std::filesystem::path game;
};

/// Runs `step`, prints what it throws, and gives the program's exit status.
int RunDataStep(int argc, char** argv, void (*step)(const DataFolders&));

}  // namespace tessaral::tools
