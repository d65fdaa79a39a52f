// The sound step of the data compiler.

#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "tools/command_line/command_line.h"
#include "tools/data/sound/audio_files.h"
#include "tools/data/sound/effects.h"
#include "tools/data/sound/piece.h"

namespace {

constexpr const char* kUsage = R"(usage: compile_sound piece ENSEMBLE SCORE OGG
       compile_sound effects RECIPES FOLDER
piece plays SCORE on the instruments of ENSEMBLE into OGG; effects makes each of RECIPES a .wav file in FOLDER.
)";

}  // namespace

// The try block spans the whole body, so a std::exception from any step ends as a message and
// status 1.
int main(int argc, char** argv) try {
    using namespace tessaral::tools::sound;
    tessaral::tools::CommandLine line(argc, argv, kUsage);
    // The counts include the command's own name: 3 for effects, 4 for piece.
    if (!line.Read(3, 4)) return line.Status();
    const std::vector<std::string>& arguments = line.Arguments();
    if (arguments.size() == 4 && arguments[0] == "piece") {
        WriteOgg(arguments[3], RenderPiece(arguments[1], arguments[2]));
    } else if (arguments.size() == 3 && arguments[0] == "effects") {
        // All effects are rendered before the loop starts, so a faulty recipe stops the run before
        // any file is written.
        for (const auto& [name, samples] : RenderEffects(arguments[1])) {
            WriteWave(arguments[2] + "/" + name + ".wav", samples);
        }
    } else {
        return line.Refuse();
    }
    return 0;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
