// The main function of a step that is run as `TOOL DATA_FOLDER GAME_FOLDER`.
#pragma once

#include <filesystem>
#include <string_view>

namespace tessaral::tools {

struct DataFolders {
    std::filesystem::path data;
    std::filesystem::path game;
};

/// Runs `step`, prints what it throws, and gives the program's exit status. `output` names the second folder in the
/// usage.
int RunDataStep(int argc, char** argv, void (*step)(const DataFolders&), std::string_view output = "GAME_FOLDER");

}  // namespace tessaral::tools
